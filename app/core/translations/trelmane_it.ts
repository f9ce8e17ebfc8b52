<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>nav.claws</source>
        <translation>Artigli</translation>
    </message>
    <message>
        <source>nav.settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>nav.account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>claws.title</source>
        <translation>I miei artigli</translation>
    </message>
    <message>
        <source>claws.deploy</source>
        <translation>Distribuisci</translation>
    </message>
    <message>
        <source>claws.deployOpenClaw</source>
        <translation>Distribuisci OpenClaw</translation>
    </message>
    <message>
        <source>claws.testDeploy</source>
        <translation>Distribuzione di prova (Vultr)</translation>
    </message>
    <message>
        <source>claws.noClawsYet</source>
        <translation>Ancora nessun artiglio</translation>
    </message>
    <message>
        <source>claws.noClawsDesc</source>
        <translation>Distribuisci la tua prima istanza OpenClaw
e inizia a usare il tuo assistente IA privato</translation>
    </message>
    <message>
        <source>claws.failedToLoad</source>
        <translation>Impossibile caricare gli artigli</translation>
    </message>
    <message>
        <source>claws.retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>claws.failureUnreachable</source>
        <translation>Impossibile raggiungere il server. Controlla la connessione a Internet e riprova.</translation>
    </message>
    <message>
        <source>claws.failureTimedOut</source>
        <translation>Il server ha impiegato troppo tempo a rispondere. Riprova tra poco.</translation>
    </message>
    <message>
        <source>claws.failureSignIn</source>
        <translation>Il server non ha accettato il tuo accesso. Riprova; se continua a non funzionare, riavvia l'app.</translation>
    </message>
    <message>
        <source>claws.failureServer</source>
        <translation>Il server ha riscontrato un problema. Riprova tra qualche minuto.</translation>
    </message>
    <message>
        <source>claws.failureUnreadable</source>
        <translation>Non è stato possibile leggere la risposta del server. Riprova più tardi.</translation>
    </message>
    <message>
        <source>claws.failureRefused</source>
        <translation>Il server ha rifiutato la richiesta. Riprova più tardi.</translation>
    </message>
    <message>
        <source>claws.failureAccountService</source>
        <translation>Impossibile eseguire l'accesso: il servizio account non è raggiungibile. Controlla la connessione a Internet e riprova.</translation>
    </message>
    <message>
        <source>claws.failureKeyring</source>
        <translation>Impossibile leggere il tuo accesso: {reason}. Riprova.</translation>
    </message>
    <message>
        <source>claws.failureKeyringLocked</source>
        <translation>Il portachiavi è bloccato, quindi non è stato possibile leggere il tuo accesso. Sbloccalo e riprova.</translation>
    </message>
    <message>
        <source>claws.failureSignedOut</source>
        <translation>Sei uscito. Accedi dalla scheda Account per vedere i tuoi artigli.</translation>
    </message>
    <message>
        <source>claws.failureSignInRefused</source>
        <translation>Il servizio account non accetta più il tuo accesso. Accedi di nuovo con Google dalla scheda Account per vedere i tuoi artigli.</translation>
    </message>
    <message>
        <source>claws.failureGuestRefused</source>
        <translation>Il servizio account non accetta più l'accesso di questo ospite, quindi i suoi artigli non sono più raggiungibili. Riprova per continuare come nuovo ospite.</translation>
    </message>
    <message>
        <source>claws.deleteClaw</source>
        <translation>Elimina artiglio</translation>
    </message>
    <message>
        <source>claws.deleteConfirm</source>
        <translation>Vuoi davvero eliminare «{name}»? Questa azione non può essere annullata.</translation>
    </message>
    <message>
        <source>claws.cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>claws.delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>claws.deleting</source>
        <translation>Eliminazione di «{name}» in corso...</translation>
    </message>
    <message>
        <source>claws.deletedSuccess</source>
        <translation>Artiglio «{name}» eliminato correttamente</translation>
    </message>
    <message>
        <source>claws.deleteFailed</source>
        <translation>Impossibile eliminare «{name}»</translation>
    </message>
    <message>
        <source>claws.startFailed</source>
        <translation>Impossibile avviare "{name}"</translation>
    </message>
    <message>
        <source>claws.stopFailed</source>
        <translation>Impossibile arrestare "{name}"</translation>
    </message>
    <message>
        <source>claws.gcpDeleteNote</source>
        <translation>L'eliminazione delle risorse GCP può richiedere 1-2 minuti</translation>
    </message>
    <message>
        <source>claws.removingResources</source>
        <translation>Rimozione delle risorse cloud</translation>
    </message>
    <message>
        <source>account.title</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>account.guest</source>
        <translation>Ospite</translation>
    </message>
    <message>
        <source>account.guestAccount</source>
        <translation>Account ospite</translation>
    </message>
    <message>
        <source>account.linkGoogle</source>
        <translation>Collega account Google</translation>
    </message>
    <message>
        <source>account.signIn</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>account.signOut</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>account.signOutConfirm</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>account.signOutGuestConfirm</source>
        <translation>Hai effettuato l'accesso come ospite e un ospite non può accedere di nuovo: una volta uscito, gli artigli e le impostazioni di questo account ospite non saranno più raggiungibili. Collega prima un account Google per conservarli.</translation>
    </message>
    <message>
        <source>account.signingIn</source>
        <translation>Accesso in corso...</translation>
    </message>
    <message>
        <source>account.notSignedIn</source>
        <translation>Accesso non effettuato</translation>
    </message>
    <message>
        <source>account.keyringLocked</source>
        <translation>Impossibile leggere il tuo accesso: {reason}. Sbloccalo e riprova.</translation>
    </message>
    <message>
        <source>account.keyringFailed</source>
        <translation>Impossibile leggere il tuo accesso: {reason}. Riprova.</translation>
    </message>
    <message>
        <source>account.accountServiceAway</source>
        <translation>Impossibile eseguire l'accesso: il servizio account non è raggiungibile. Controlla la connessione a Internet e riprova.</translation>
    </message>
    <message>
        <source>account.refused</source>
        <translation>Il servizio account non accetta più il tuo accesso. Accedi di nuovo con Google per raggiungere i tuoi artigli e le tue impostazioni.</translation>
    </message>
    <message>
        <source>account.refusedGuest</source>
        <translation>Il servizio account non accetta più l'accesso di questo ospite, quindi i suoi artigli e le sue impostazioni non sono più raggiungibili. Continua come nuovo ospite oppure accedi con Google.</translation>
    </message>
    <message>
        <source>account.retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>account.newGuest</source>
        <translation>Continua come nuovo ospite</translation>
    </message>
    <message>
        <source>account.helpSupport</source>
        <translation>Guida e supporto</translation>
    </message>
    <message>
        <source>account.privacyPolicy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>account.termsOfService</source>
        <translation>Termini di servizio</translation>
    </message>
    <message>
        <source>config.title</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>config.save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>config.saved</source>
        <translation>Configurazione salvata correttamente</translation>
    </message>
    <message>
        <source>config.saveFailed</source>
        <translation>Salvataggio non riuscito: {error}</translation>
    </message>
    <message>
        <source>config.storeLocked</source>
        <translation>Il portachiavi è bloccato, quindi non è stato possibile leggere le credenziali salvate. Sbloccalo e riprova. Ciò che digiti nel frattempo verrà salvato non appena saranno lette.</translation>
    </message>
    <message>
        <source>config.storeUnreadable</source>
        <translation>Non è stato possibile leggere le credenziali salvate dal portachiavi di sistema. Riprova. Ciò che digiti nel frattempo verrà salvato non appena saranno lette.</translation>
    </message>
    <message>
        <source>config.cloudProviders</source>
        <translation>Provider cloud</translation>
    </message>
    <message>
        <source>config.cloudProvidersDesc</source>
        <translation>Configura i token API per ciascun provider cloud</translation>
    </message>
    <message>
        <source>card.configuringServer</source>
        <translation>Configurazione del server...</translation>
    </message>
    <message>
        <source>card.cancelDeploy</source>
        <translation>Annulla distribuzione</translation>
    </message>
    <message>
        <source>card.cancelling</source>
        <translation>Annullamento...</translation>
    </message>
    <message>
        <source>card.cancelDeployTitle</source>
        <translation>Annulla distribuzione</translation>
    </message>
    <message>
        <source>card.cancelDeployConfirm</source>
        <translation>Vuoi davvero annullare la distribuzione in corso? L'istanza del server verrà eliminata.</translation>
    </message>
    <message>
        <source>card.continueDeploy</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>card.confirmCancel</source>
        <translation>Conferma annullamento</translation>
    </message>
    <message>
        <source>card.deployTime</source>
        <translation>Tempo di distribuzione: {time}</translation>
    </message>
    <message>
        <source>card.min</source>
        <translation>{m} min {s} sec</translation>
    </message>
    <message>
        <source>card.sec</source>
        <translation>{s} sec</translation>
    </message>
    <message>
        <source>card.deployLogs</source>
        <translation>Log di distribuzione</translation>
    </message>
    <message>
        <source>card.viewAll</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>card.collectingLogs</source>
        <translation>Raccolta dei log...</translation>
    </message>
    <message>
        <source>card.deployLogDetails</source>
        <translation>Dettagli del log di distribuzione</translation>
    </message>
    <message>
        <source>card.stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>card.stopping</source>
        <translation>Arresto...</translation>
    </message>
    <message>
        <source>card.start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>card.starting</source>
        <translation>Avvio...</translation>
    </message>
    <message>
        <source>card.gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>provision.complete</source>
        <translation>Distribuzione completata!</translation>
    </message>
    <message>
        <source>provision.failed</source>
        <translation>Distribuzione non riuscita</translation>
    </message>
    <message>
        <source>provision.deploying</source>
        <translation>Distribuzione in corso...</translation>
    </message>
    <message>
        <source>provision.step.serverCreating</source>
        <translation>Creazione dell'istanza VPS</translation>
    </message>
    <message>
        <source>provision.step.serverBooting</source>
        <translation>Avvio del server</translation>
    </message>
    <message>
        <source>provision.step.installingNodejs</source>
        <translation>Installazione di Node.js 22</translation>
    </message>
    <message>
        <source>provision.step.installingOpenclaw</source>
        <translation>Installazione di OpenClaw</translation>
    </message>
    <message>
        <source>provision.step.configuringNginx</source>
        <translation>Configurazione di Nginx</translation>
    </message>
    <message>
        <source>provision.step.configuringFirewall</source>
        <translation>Configurazione del firewall</translation>
    </message>
    <message>
        <source>provision.step.startingGateway</source>
        <translation>Avvio del gateway OpenClaw</translation>
    </message>
    <message>
        <source>provision.step.ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>provision.step.failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>status.running</source>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <source>status.configuring</source>
        <translation>In configurazione</translation>
    </message>
    <message>
        <source>status.stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source>status.error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>status.unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>common.cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>common.confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>common.ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>common.loading</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>common.error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>common.success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>common.copied</source>
        <translation>Copiato: {url}</translation>
    </message>
    <message>
        <source>common.back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>common.close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>common.copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>common.show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>common.hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>language.label</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>aiConfig.keyNameHint</source>
        <translation>es.: Lavoro, Personale, Team</translation>
    </message>
    <message>
        <source>common.add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>common.save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>common.delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>common.tryAgain</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>common.notSaved</source>
        <translation>Non salvato: {reason}</translation>
    </message>
    <message>
        <source>common.keyringLocked</source>
        <translation>il portachiavi è bloccato</translation>
    </message>
    <message>
        <source>common.keyringFailed</source>
        <translation>il portachiavi di sistema ha segnalato un errore</translation>
    </message>
    <message>
        <source>common.settingsNotWritten</source>
        <translation>non è stato possibile scrivere le impostazioni su disco</translation>
    </message>
    <message>
        <source>aiConfig.title</source>
        <translation>Modelli IA</translation>
    </message>
    <message>
        <source>aiConfig.subtitle</source>
        <translation>Modelli linguistici</translation>
    </message>
    <message>
        <source>aiConfig.subtitleDesc</source>
        <translation>Configura i provider IA e seleziona i modelli per la tua istanza OpenClaw</translation>
    </message>
    <message>
        <source>aiConfig.defaultProvider</source>
        <translation>Provider predefinito</translation>
    </message>
    <message>
        <source>aiConfig.defaultProviderDesc</source>
        <translation>Seleziona il provider IA da usare come predefinito</translation>
    </message>
    <message>
        <source>aiConfig.configured</source>
        <translation>Configurato</translation>
    </message>
    <message>
        <source>aiConfig.active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>aiConfig.notConfigured</source>
        <translation>Fai clic per configurare i modelli IA</translation>
    </message>
    <message>
        <source>aiConfig.apiKey</source>
        <translation>Chiave API</translation>
    </message>
    <message>
        <source>aiConfig.endpoint</source>
        <translation>URL dell'endpoint</translation>
    </message>
    <message>
        <source>aiConfig.model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>aiConfig.customModel</source>
        <translation>Nome del modello personalizzato</translation>
    </message>
    <message>
        <source>aiConfig.customModelHint</source>
        <translation>ad es. my-fine-tuned-model</translation>
    </message>
    <message>
        <source>aiConfig.setDefault</source>
        <translation>Imposta come predefinito</translation>
    </message>
    <message>
        <source>aiConfig.clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>aiConfig.claudeDesc</source>
        <translation>Ragionamento e analisi avanzati</translation>
    </message>
    <message>
        <source>aiConfig.openaiDesc</source>
        <translation>IA multimodale versatile</translation>
    </message>
    <message>
        <source>aiConfig.geminiDesc</source>
        <translation>Il modello IA più recente di Google</translation>
    </message>
    <message>
        <source>aiConfig.localDesc</source>
        <translation>xAI Grok Code Fast</translation>
    </message>
    <message>
        <source>aiConfig.tapToSelect</source>
        <translation>Fai clic per selezionare il modello</translation>
    </message>
    <message>
        <source>aiConfig.custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>aiConfig.selectModel</source>
        <translation>Seleziona modello</translation>
    </message>
    <message>
        <source>aiConfig.useGlobal</source>
        <translation>Usa il predefinito globale</translation>
    </message>
    <message>
        <source>aiConfig.orChoose</source>
        <translation>oppure scegli per singola istanza</translation>
    </message>
    <message>
        <source>aiConfig.configureFirst</source>
        <translation>Configura prima un provider IA</translation>
    </message>
    <message>
        <source>aiConfig.apiKeys</source>
        <translation>Chiavi API</translation>
    </message>
    <message>
        <source>aiConfig.addKey</source>
        <translation>Aggiungi chiave</translation>
    </message>
    <message>
        <source>aiConfig.keyName</source>
        <translation>Nome della chiave</translation>
    </message>
    <message>
        <source>aiConfig.editKey</source>
        <translation>Modifica chiave</translation>
    </message>
    <message>
        <source>aiConfig.deleteKey</source>
        <translation>Elimina chiave</translation>
    </message>
    <message>
        <source>aiConfig.deleteKeyConfirm</source>
        <translation>Vuoi davvero eliminare «{name}»?</translation>
    </message>
    <message>
        <source>aiConfig.default</source>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>aiConfig.noKeysYet</source>
        <translation>Nessuna chiave API ancora configurata</translation>
    </message>
    <message>
        <source>aiConfig.storeLocked</source>
        <translation>Il portachiavi è bloccato, quindi non è stato possibile leggere le tue chiavi API. Sbloccalo e riprova.</translation>
    </message>
    <message>
        <source>aiConfig.storeUnreadable</source>
        <translation>Non è stato possibile leggere le tue chiavi API dal portachiavi di sistema. Riprova.</translation>
    </message>
    <message>
        <source>aiConfig.selectKey</source>
        <translation>Seleziona chiave API</translation>
    </message>
    <message>
        <source>aiConfig.applyToServer</source>
        <translation>Applica configurazione IA</translation>
    </message>
    <message>
        <source>aiConfig.syncing</source>
        <translation>Sincronizzazione...</translation>
    </message>
    <message>
        <source>aiConfig.syncSuccess</source>
        <translation>Configurazione IA applicata al server! Riavvio del gateway...</translation>
    </message>
    <message>
        <source>aiConfig.syncFailed</source>
        <translation>Sincronizzazione della configurazione IA non riuscita</translation>
    </message>
    <message>
        <source>aiConfig.modelNotTaken</source>
        <translation>"{name}" è in esecuzione ma non ha accettato il nuovo modello. La tua scelta resta salvata; inviala di nuovo quando la claw risponde.</translation>
    </message>
    <message>
        <source>chat.greeting</source>
        <translation>Come posso aiutarti
oggi?</translation>
    </message>
    <message>
        <source>chat.greetingSubtitle</source>
        <translation>Inizia una conversazione con il tuo assistente IA</translation>
    </message>
    <message>
        <source>chat.inputHint</source>
        <translation>Messaggio...</translation>
    </message>
    <message>
        <source>chat.newSession</source>
        <translation>Nuova sessione</translation>
    </message>
    <message>
        <source>chat.chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>chat.nativeChat</source>
        <translation>Chat nativa</translation>
    </message>
    <message>
        <source>chat.nativeChatDesc</source>
        <translation>Esperienza di chat nativa e veloce</translation>
    </message>
    <message>
        <source>chat.webView</source>
        <translation>Interfaccia di controllo web</translation>
    </message>
    <message>
        <source>chat.webViewDesc</source>
        <translation>Dashboard completa di OpenClaw nel browser</translation>
    </message>
    <message>
        <source>cloudStorage.title</source>
        <translation>Archiviazione cloud</translation>
    </message>
    <message>
        <source>cloudStorage.subtitle</source>
        <translation>Archiviazione di chat e contenuti multimediali</translation>
    </message>
    <message>
        <source>cloudStorage.subtitleDesc</source>
        <translation>Configura l'archiviazione cloud per il backup di cronologia chat, immagini, file e altri contenuti multimediali</translation>
    </message>
    <message>
        <source>cloudStorage.addRemote</source>
        <translation>Aggiungi archivio remoto</translation>
    </message>
    <message>
        <source>cloudStorage.editRemote</source>
        <translation>Modifica archivio remoto</translation>
    </message>
    <message>
        <source>cloudStorage.deleteRemote</source>
        <translation>Elimina archivio remoto</translation>
    </message>
    <message>
        <source>cloudStorage.deleteConfirm</source>
        <translation>Vuoi davvero eliminare «{name}»? Questa azione non può essere annullata.</translation>
    </message>
    <message>
        <source>cloudStorage.remoteName</source>
        <translation>Nome dell'archivio remoto</translation>
    </message>
    <message>
        <source>cloudStorage.selectProvider</source>
        <translation>Seleziona provider</translation>
    </message>
    <message>
        <source>cloudStorage.configured</source>
        <translation>archivi remoti configurati</translation>
    </message>
    <message>
        <source>cloudStorage.notConfigured</source>
        <translation>Backup di cronologia chat e contenuti multimediali</translation>
    </message>
    <message>
        <source>cloudStorage.notOnServer</source>
        <translation>Non ancora sul server</translation>
    </message>
    <message>
        <source>cloudStorage.sendAgain</source>
        <translation>Invia di nuovo</translation>
    </message>
    <message>
        <source>cloudStorage.sending</source>
        <translation>Invio...</translation>
    </message>
    <message>
        <source>cloudStorage.notSent</source>
        <translation>{name} è salvato su questo computer, ma non sul server: {reason}</translation>
    </message>
    <message>
        <source>cloudStorage.sent</source>
        <translation>{name} ora è sul server</translation>
    </message>
    <message>
        <source>cloudStorage.serverUnreachable</source>
        <translation>il server non è raggiungibile</translation>
    </message>
    <message>
        <source>cloudStorage.serverSignInRefused</source>
        <translation>il server non ha accettato il tuo accesso</translation>
    </message>
    <message>
        <source>cloudStorage.notSignedIn</source>
        <translation>non hai eseguito l'accesso</translation>
    </message>
    <message>
        <source>cloudStorage.serverFailed</source>
        <translation>il server ha avuto un problema, HTTP {status}</translation>
    </message>
    <message>
        <source>cloudStorage.serverRefused</source>
        <translation>il server l'ha rifiutato, HTTP {status}</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotes</source>
        <translation>Nessun archivio remoto configurato</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotesDesc</source>
        <translation>Aggiungi un archivio remoto cloud per eseguire automaticamente il backup di cronologia chat, immagini, file e altri contenuti multimediali</translation>
    </message>
    <message>
        <source>cloudStorage.storeLocked</source>
        <translation>Il portachiavi è bloccato, quindi non è stato possibile leggere i tuoi archivi remoti. Sbloccalo e riprova.</translation>
    </message>
    <message>
        <source>cloudStorage.storeUnreadable</source>
        <translation>Non è stato possibile leggere i tuoi archivi remoti dal portachiavi di sistema. Riprova.</translation>
    </message>
    <message>
        <source>cloudStorage.active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>cloudStorage.setActive</source>
        <translation>Imposta come attivo</translation>
    </message>
    <message>
        <source>cloudStorage.autoSync</source>
        <translation>Sincronizzazione automatica</translation>
    </message>
    <message>
        <source>cloudStorage.optional</source>
        <translation>facoltativo</translation>
    </message>
    <message>
        <source>cloudStorage.syncNow</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>cloudStorage.syncAgain</source>
        <translation>Sincronizza di nuovo</translation>
    </message>
    <message>
        <source>cloudStorage.syncing</source>
        <translation>Sincronizzazione...</translation>
    </message>
    <message>
        <source>cloudStorage.syncSuccess</source>
        <translation>Backup completato correttamente</translation>
    </message>
    <message>
        <source>cloudStorage.syncFailed</source>
        <translation>Backup non riuscito</translation>
    </message>
    <message>
        <source>cloudStorage.backupNotStarted</source>
        <translation>il server non ha avviato il backup</translation>
    </message>
    <message>
        <source>cloudStorage.backupNoReason</source>
        <translation>il server non ha indicato il motivo</translation>
    </message>
    <message>
        <source>cloudStorage.backupTimedOut</source>
        <translation>non è terminato in tempo</translation>
    </message>
    <message>
        <source>cloudStorage.replyUnreadable</source>
        <translation>non è stato possibile leggere la risposta del server</translation>
    </message>
    <message>
        <source>cloudStorage.remoteNotOnServer</source>
        <translation>questo archivio remoto non è ancora sul server ({reason})</translation>
    </message>
    <message>
        <source>cloudStorage.syncInProgress</source>
        <translation>Sincronizzazione del backup in corso... L'operazione potrebbe richiedere alcuni minuti.</translation>
    </message>
    <message>
        <source>cloudStorage.persistentStorage</source>
        <translation>Archiviazione cloud</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMount</source>
        <translation>Archiviazione persistente</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMountDesc</source>
        <translation>Monta l'archiviazione cloud direttamente sulla tua istanza. La cronologia chat viene conservata anche dopo riavvii e migrazioni.</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMountInfo</source>
        <translation>Usa il montaggio FUSE di rclone con cache VFS. Le scritture vengono memorizzate nella cache locale e sincronizzate con l'archiviazione cloud in modo asincrono.</translation>
    </message>
    <message>
        <source>cloudStorage.mountNow</source>
        <translation>Monta archiviazione</translation>
    </message>
    <message>
        <source>cloudStorage.mount</source>
        <translation>Monta</translation>
    </message>
    <message>
        <source>cloudStorage.mounting</source>
        <translation>Montaggio...</translation>
    </message>
    <message>
        <source>cloudStorage.unmount</source>
        <translation>Smonta</translation>
    </message>
    <message>
        <source>cloudStorage.unmounting</source>
        <translation>Smontaggio...</translation>
    </message>
    <message>
        <source>cloudStorage.mountSuccess</source>
        <translation>Archiviazione cloud montata correttamente</translation>
    </message>
    <message>
        <source>cloudStorage.mountFailed</source>
        <translation>Montaggio non riuscito</translation>
    </message>
    <message>
        <source>cloudStorage.mountNotConfirmed</source>
        <translation>il server non ha confermato il montaggio</translation>
    </message>
    <message>
        <source>cloudStorage.unmountSuccess</source>
        <translation>Archiviazione cloud smontata</translation>
    </message>
    <message>
        <source>cloudStorage.unmountFailed</source>
        <translation>Smontaggio non riuscito</translation>
    </message>
    <message>
        <source>cloudStorage.unmountTitle</source>
        <translation>Smonta archiviazione</translation>
    </message>
    <message>
        <source>cloudStorage.unmountConfirm</source>
        <translation>Vuoi davvero smontare l'archiviazione cloud? I tuoi dati resteranno nel cloud, ma non saranno accessibili da questa istanza.</translation>
    </message>
    <message>
        <source>cloudStorage.mounted</source>
        <translation>Montata</translation>
    </message>
    <message>
        <source>cloudStorage.notMounted</source>
        <translation>Non montata</translation>
    </message>
    <message>
        <source>cloudStorage.mountStatusMounted</source>
        <translation>Montata</translation>
    </message>
    <message>
        <source>cloudStorage.mountStatusNotMounted</source>
        <translation>Non montata</translation>
    </message>
    <message>
        <source>cloudStorage.selectMountRemote</source>
        <translation>Seleziona l'archivio da montare</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotesConfigured</source>
        <translation>Nessuna archiviazione cloud configurata. Aggiungi prima un archivio remoto.</translation>
    </message>
    <message>
        <source>cloudStorage.configure</source>
        <translation>Configura</translation>
    </message>
</context>
</TS>
