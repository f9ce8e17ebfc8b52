<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>nav.claws</source>
        <translation>Claws</translation>
    </message>
    <message>
        <source>nav.settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>nav.account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>claws.title</source>
        <translation>Meine Claws</translation>
    </message>
    <message>
        <source>claws.deploy</source>
        <translation>Bereitstellen</translation>
    </message>
    <message>
        <source>claws.deployOpenClaw</source>
        <translation>OpenClaw bereitstellen</translation>
    </message>
    <message>
        <source>claws.testDeploy</source>
        <translation>Testbereitstellung (Vultr)</translation>
    </message>
    <message>
        <source>claws.noClawsYet</source>
        <translation>Noch keine Claws</translation>
    </message>
    <message>
        <source>claws.noClawsDesc</source>
        <translation>Stellen Sie Ihre erste OpenClaw-Instanz bereit
und nutzen Sie Ihren privaten KI-Assistenten</translation>
    </message>
    <message>
        <source>claws.failedToLoad</source>
        <translation>Claws konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>claws.retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>claws.failureUnreachable</source>
        <translation>Der Server ist nicht erreichbar. Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>claws.failureTimedOut</source>
        <translation>Der Server hat zu lange nicht geantwortet. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>claws.failureSignIn</source>
        <translation>Der Server hat Ihre Anmeldung nicht akzeptiert. Versuchen Sie es erneut; schlägt es weiter fehl, starten Sie die App neu.</translation>
    </message>
    <message>
        <source>claws.failureServer</source>
        <translation>Auf dem Server ist ein Problem aufgetreten. Versuchen Sie es in ein paar Minuten erneut.</translation>
    </message>
    <message>
        <source>claws.failureUnreadable</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>claws.failureRefused</source>
        <translation>Der Server hat die Anfrage abgelehnt. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>claws.failureAccountService</source>
        <translation>Sie konnten nicht angemeldet werden: Der Kontodienst ist nicht erreichbar. Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>claws.failureKeyring</source>
        <translation>Ihre Anmeldung konnte nicht gelesen werden: {reason}. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>claws.failureKeyringLocked</source>
        <translation>Ihr Schlüsselbund ist gesperrt, daher konnte Ihre Anmeldung nicht gelesen werden. Entsperren Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>claws.failureSignedOut</source>
        <translation>Sie sind abgemeldet. Melden Sie sich im Tab „Konto“ an, um Ihre Claws zu sehen.</translation>
    </message>
    <message>
        <source>claws.failureSignInRefused</source>
        <translation>Der Kontodienst akzeptiert Ihre Anmeldung nicht mehr. Melden Sie sich im Tab „Konto“ erneut mit Google an, um Ihre Claws zu sehen.</translation>
    </message>
    <message>
        <source>claws.failureGuestRefused</source>
        <translation>Der Kontodienst akzeptiert die Anmeldung dieses Gasts nicht mehr, daher sind seine Claws nicht mehr erreichbar. Versuchen Sie es erneut, um als neuer Gast fortzufahren.</translation>
    </message>
    <message>
        <source>claws.deleteClaw</source>
        <translation>Claw löschen</translation>
    </message>
    <message>
        <source>claws.deleteConfirm</source>
        <translation>Möchten Sie „{name}“ wirklich löschen? Diese Aktion kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>claws.cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>claws.delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>claws.deleting</source>
        <translation>„{name}“ wird gelöscht...</translation>
    </message>
    <message>
        <source>claws.deletedSuccess</source>
        <translation>„{name}“ wurde erfolgreich gelöscht</translation>
    </message>
    <message>
        <source>claws.deleteFailed</source>
        <translation>„{name}“ konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>claws.startFailed</source>
        <translation>„{name}“ konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>claws.stopFailed</source>
        <translation>„{name}“ konnte nicht gestoppt werden</translation>
    </message>
    <message>
        <source>claws.gcpDeleteNote</source>
        <translation>Das Löschen von GCP-Ressourcen kann 1–2 Minuten dauern</translation>
    </message>
    <message>
        <source>claws.removingResources</source>
        <translation>Cloud-Ressourcen werden entfernt</translation>
    </message>
    <message>
        <source>account.title</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>account.guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>account.guestAccount</source>
        <translation>Gastkonto</translation>
    </message>
    <message>
        <source>account.linkGoogle</source>
        <translation>Google-Konto verknüpfen</translation>
    </message>
    <message>
        <source>account.signIn</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>account.signOut</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>account.signOutConfirm</source>
        <translation>Möchten Sie sich wirklich abmelden?</translation>
    </message>
    <message>
        <source>account.signOutGuestConfirm</source>
        <translation>Sie sind als Gast angemeldet, und ein Gast kann sich nicht wieder anmelden: Nach dem Abmelden sind die Claws und Einstellungen dieses Gastkontos nicht mehr erreichbar. Verknüpfen Sie zuerst ein Google-Konto, um sie zu behalten.</translation>
    </message>
    <message>
        <source>account.signingIn</source>
        <translation>Anmeldung läuft...</translation>
    </message>
    <message>
        <source>account.notSignedIn</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>account.keyringLocked</source>
        <translation>Ihre Anmeldung konnte nicht gelesen werden: {reason}. Entsperren Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>account.keyringFailed</source>
        <translation>Ihre Anmeldung konnte nicht gelesen werden: {reason}. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>account.accountServiceAway</source>
        <translation>Sie konnten nicht angemeldet werden: Der Kontodienst ist nicht erreichbar. Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>account.refused</source>
        <translation>Der Kontodienst akzeptiert Ihre Anmeldung nicht mehr. Melden Sie sich erneut mit Google an, um Ihre Claws und Einstellungen zu erreichen.</translation>
    </message>
    <message>
        <source>account.refusedGuest</source>
        <translation>Der Kontodienst akzeptiert die Anmeldung dieses Gasts nicht mehr, daher sind seine Claws und Einstellungen nicht mehr erreichbar. Fahren Sie als neuer Gast fort oder melden Sie sich mit Google an.</translation>
    </message>
    <message>
        <source>account.retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>account.newGuest</source>
        <translation>Als neuer Gast fortfahren</translation>
    </message>
    <message>
        <source>account.helpSupport</source>
        <translation>Hilfe &amp; Support</translation>
    </message>
    <message>
        <source>account.privacyPolicy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>account.termsOfService</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>config.title</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>config.save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>config.saved</source>
        <translation>Konfiguration erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>config.saveFailed</source>
        <translation>Speichern fehlgeschlagen: {error}</translation>
    </message>
    <message>
        <source>config.storeLocked</source>
        <translation>Ihr Schlüsselbund ist gesperrt, daher konnten Ihre gespeicherten Zugangsdaten nicht gelesen werden. Entsperren Sie ihn und versuchen Sie es erneut. Was Sie in der Zwischenzeit eingeben, wird gespeichert, sobald sie gelesen wurden.</translation>
    </message>
    <message>
        <source>config.storeUnreadable</source>
        <translation>Ihre gespeicherten Zugangsdaten konnten nicht aus dem Schlüsselbund des Systems gelesen werden. Versuchen Sie es erneut. Was Sie in der Zwischenzeit eingeben, wird gespeichert, sobald sie gelesen wurden.</translation>
    </message>
    <message>
        <source>config.cloudProviders</source>
        <translation>Cloud-Anbieter</translation>
    </message>
    <message>
        <source>config.cloudProvidersDesc</source>
        <translation>Konfigurieren Sie API-Tokens für jeden Cloud-Anbieter</translation>
    </message>
    <message>
        <source>card.configuringServer</source>
        <translation>Server wird konfiguriert...</translation>
    </message>
    <message>
        <source>card.cancelDeploy</source>
        <translation>Bereitstellung abbrechen</translation>
    </message>
    <message>
        <source>card.cancelling</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>card.cancelDeployTitle</source>
        <translation>Bereitstellung abbrechen</translation>
    </message>
    <message>
        <source>card.cancelDeployConfirm</source>
        <translation>Möchten Sie die laufende Bereitstellung wirklich abbrechen? Die Serverinstanz wird gelöscht.</translation>
    </message>
    <message>
        <source>card.continueDeploy</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>card.confirmCancel</source>
        <translation>Abbruch bestätigen</translation>
    </message>
    <message>
        <source>card.deployTime</source>
        <translation>Bereitstellungsdauer: {time}</translation>
    </message>
    <message>
        <source>card.min</source>
        <translation>{m} Min {s} Sek</translation>
    </message>
    <message>
        <source>card.sec</source>
        <translation>{s} Sek</translation>
    </message>
    <message>
        <source>card.deployLogs</source>
        <translation>Bereitstellungsprotokolle</translation>
    </message>
    <message>
        <source>card.viewAll</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>card.collectingLogs</source>
        <translation>Protokolle werden gesammelt...</translation>
    </message>
    <message>
        <source>card.deployLogDetails</source>
        <translation>Details zum Bereitstellungsprotokoll</translation>
    </message>
    <message>
        <source>card.stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>card.stopping</source>
        <translation>Wird gestoppt...</translation>
    </message>
    <message>
        <source>card.start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>card.starting</source>
        <translation>Wird gestartet...</translation>
    </message>
    <message>
        <source>card.gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>provision.complete</source>
        <translation>Bereitstellung abgeschlossen!</translation>
    </message>
    <message>
        <source>provision.failed</source>
        <translation>Bereitstellung fehlgeschlagen</translation>
    </message>
    <message>
        <source>provision.deploying</source>
        <translation>Wird bereitgestellt...</translation>
    </message>
    <message>
        <source>provision.step.serverCreating</source>
        <translation>VPS-Instanz wird erstellt</translation>
    </message>
    <message>
        <source>provision.step.serverBooting</source>
        <translation>Server wird hochgefahren</translation>
    </message>
    <message>
        <source>provision.step.installingNodejs</source>
        <translation>Node.js 22 wird installiert</translation>
    </message>
    <message>
        <source>provision.step.installingOpenclaw</source>
        <translation>OpenClaw wird installiert</translation>
    </message>
    <message>
        <source>provision.step.configuringNginx</source>
        <translation>Nginx wird konfiguriert</translation>
    </message>
    <message>
        <source>provision.step.configuringFirewall</source>
        <translation>Firewall wird konfiguriert</translation>
    </message>
    <message>
        <source>provision.step.startingGateway</source>
        <translation>OpenClaw-Gateway wird gestartet</translation>
    </message>
    <message>
        <source>provision.step.ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>provision.step.failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>status.running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>status.configuring</source>
        <translation>Wird konfiguriert</translation>
    </message>
    <message>
        <source>status.stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>status.error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>status.unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>common.cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>common.confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>common.ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>common.loading</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>common.error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>common.success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>common.copied</source>
        <translation>Kopiert: {url}</translation>
    </message>
    <message>
        <source>common.back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>common.close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>common.copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>common.show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>common.hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>language.label</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>aiConfig.keyNameHint</source>
        <translation>z. B. Arbeit, Privat, Team</translation>
    </message>
    <message>
        <source>common.add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>common.save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>common.delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>common.tryAgain</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>common.notSaved</source>
        <translation>Nicht gespeichert: {reason}</translation>
    </message>
    <message>
        <source>common.keyringLocked</source>
        <translation>der Schlüsselbund ist gesperrt</translation>
    </message>
    <message>
        <source>common.keyringFailed</source>
        <translation>der Schlüsselbund des Systems hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>common.settingsNotWritten</source>
        <translation>die Einstellungen konnten nicht auf die Festplatte geschrieben werden</translation>
    </message>
    <message>
        <source>aiConfig.title</source>
        <translation>KI-Modelle</translation>
    </message>
    <message>
        <source>aiConfig.subtitle</source>
        <translation>Sprachmodelle</translation>
    </message>
    <message>
        <source>aiConfig.subtitleDesc</source>
        <translation>Konfigurieren Sie KI-Anbieter und wählen Sie Modelle für Ihre OpenClaw-Instanz aus</translation>
    </message>
    <message>
        <source>aiConfig.defaultProvider</source>
        <translation>Standardanbieter</translation>
    </message>
    <message>
        <source>aiConfig.defaultProviderDesc</source>
        <translation>Wählen Sie aus, welcher KI-Anbieter standardmäßig verwendet wird</translation>
    </message>
    <message>
        <source>aiConfig.configured</source>
        <translation>Konfiguriert</translation>
    </message>
    <message>
        <source>aiConfig.active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>aiConfig.notConfigured</source>
        <translation>Klicken, um KI-Modelle zu konfigurieren</translation>
    </message>
    <message>
        <source>aiConfig.apiKey</source>
        <translation>API-Schlüssel</translation>
    </message>
    <message>
        <source>aiConfig.endpoint</source>
        <translation>Endpunkt-URL</translation>
    </message>
    <message>
        <source>aiConfig.model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>aiConfig.customModel</source>
        <translation>Name des benutzerdefinierten Modells</translation>
    </message>
    <message>
        <source>aiConfig.customModelHint</source>
        <translation>z. B. my-fine-tuned-model</translation>
    </message>
    <message>
        <source>aiConfig.setDefault</source>
        <translation>Als Standard festlegen</translation>
    </message>
    <message>
        <source>aiConfig.clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>aiConfig.claudeDesc</source>
        <translation>Fortgeschrittenes Schlussfolgern und Analysieren</translation>
    </message>
    <message>
        <source>aiConfig.openaiDesc</source>
        <translation>Vielseitige multimodale KI</translation>
    </message>
    <message>
        <source>aiConfig.geminiDesc</source>
        <translation>Das neueste KI-Modell von Google</translation>
    </message>
    <message>
        <source>aiConfig.localDesc</source>
        <translation>xAI Grok Code Fast</translation>
    </message>
    <message>
        <source>aiConfig.tapToSelect</source>
        <translation>Klicken, um ein Modell auszuwählen</translation>
    </message>
    <message>
        <source>aiConfig.custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>aiConfig.selectModel</source>
        <translation>Modell auswählen</translation>
    </message>
    <message>
        <source>aiConfig.useGlobal</source>
        <translation>Globalen Standard verwenden</translation>
    </message>
    <message>
        <source>aiConfig.orChoose</source>
        <translation>oder pro Instanz auswählen</translation>
    </message>
    <message>
        <source>aiConfig.configureFirst</source>
        <translation>Bitte konfigurieren Sie zuerst einen KI-Anbieter</translation>
    </message>
    <message>
        <source>aiConfig.apiKeys</source>
        <translation>API-Schlüssel</translation>
    </message>
    <message>
        <source>aiConfig.addKey</source>
        <translation>Schlüssel hinzufügen</translation>
    </message>
    <message>
        <source>aiConfig.keyName</source>
        <translation>Schlüsselname</translation>
    </message>
    <message>
        <source>aiConfig.editKey</source>
        <translation>Schlüssel bearbeiten</translation>
    </message>
    <message>
        <source>aiConfig.deleteKey</source>
        <translation>Schlüssel löschen</translation>
    </message>
    <message>
        <source>aiConfig.deleteKeyConfirm</source>
        <translation>Möchten Sie „{name}“ wirklich löschen?</translation>
    </message>
    <message>
        <source>aiConfig.default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>aiConfig.noKeysYet</source>
        <translation>Noch keine API-Schlüssel konfiguriert</translation>
    </message>
    <message>
        <source>aiConfig.storeLocked</source>
        <translation>Ihr Schlüsselbund ist gesperrt, daher konnten Ihre API-Schlüssel nicht gelesen werden. Entsperren Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>aiConfig.storeUnreadable</source>
        <translation>Ihre API-Schlüssel konnten nicht aus dem Schlüsselbund des Systems gelesen werden. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>aiConfig.selectKey</source>
        <translation>API-Schlüssel auswählen</translation>
    </message>
    <message>
        <source>aiConfig.applyToServer</source>
        <translation>KI-Konfiguration anwenden</translation>
    </message>
    <message>
        <source>aiConfig.syncing</source>
        <translation>Wird synchronisiert...</translation>
    </message>
    <message>
        <source>aiConfig.syncSuccess</source>
        <translation>KI-Konfiguration auf den Server angewendet! Gateway wird neu gestartet...</translation>
    </message>
    <message>
        <source>aiConfig.syncFailed</source>
        <translation>KI-Konfiguration konnte nicht synchronisiert werden</translation>
    </message>
    <message>
        <source>aiConfig.modelNotTaken</source>
        <translation>„{name}“ läuft, hat das neue Modell aber nicht übernommen. Ihre Auswahl bleibt gespeichert; senden Sie sie erneut, sobald die Claw antwortet.</translation>
    </message>
    <message>
        <source>chat.greeting</source>
        <translation>Wie kann ich Ihnen
heute helfen?</translation>
    </message>
    <message>
        <source>chat.greetingSubtitle</source>
        <translation>Beginnen Sie ein Gespräch mit Ihrem KI-Assistenten</translation>
    </message>
    <message>
        <source>chat.inputHint</source>
        <translation>Nachricht...</translation>
    </message>
    <message>
        <source>chat.newSession</source>
        <translation>Neue Sitzung</translation>
    </message>
    <message>
        <source>chat.chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>chat.nativeChat</source>
        <translation>Nativer Chat</translation>
    </message>
    <message>
        <source>chat.nativeChatDesc</source>
        <translation>Schnelles, natives Chat-Erlebnis</translation>
    </message>
    <message>
        <source>chat.webView</source>
        <translation>Web-Steuerungsoberfläche</translation>
    </message>
    <message>
        <source>chat.webViewDesc</source>
        <translation>Vollständiges OpenClaw-Dashboard im Browser</translation>
    </message>
    <message>
        <source>cloudStorage.title</source>
        <translation>Cloud-Speicher</translation>
    </message>
    <message>
        <source>cloudStorage.subtitle</source>
        <translation>Chat- und Medienspeicher</translation>
    </message>
    <message>
        <source>cloudStorage.subtitleDesc</source>
        <translation>Konfigurieren Sie Cloud-Speicher, um Chatverlauf, Bilder, Dateien und andere Medien zu sichern</translation>
    </message>
    <message>
        <source>cloudStorage.addRemote</source>
        <translation>Speicherziel hinzufügen</translation>
    </message>
    <message>
        <source>cloudStorage.editRemote</source>
        <translation>Speicherziel bearbeiten</translation>
    </message>
    <message>
        <source>cloudStorage.deleteRemote</source>
        <translation>Speicherziel löschen</translation>
    </message>
    <message>
        <source>cloudStorage.deleteConfirm</source>
        <translation>Möchten Sie „{name}“ wirklich löschen? Diese Aktion kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>cloudStorage.remoteName</source>
        <translation>Name des Speicherziels</translation>
    </message>
    <message>
        <source>cloudStorage.selectProvider</source>
        <translation>Anbieter auswählen</translation>
    </message>
    <message>
        <source>cloudStorage.configured</source>
        <translation>Speicherziel(e) konfiguriert</translation>
    </message>
    <message>
        <source>cloudStorage.notConfigured</source>
        <translation>Sicherung von Chatverlauf und Medien</translation>
    </message>
    <message>
        <source>cloudStorage.notOnServer</source>
        <translation>Noch nicht auf dem Server</translation>
    </message>
    <message>
        <source>cloudStorage.sendAgain</source>
        <translation>Erneut senden</translation>
    </message>
    <message>
        <source>cloudStorage.sending</source>
        <translation>Wird gesendet...</translation>
    </message>
    <message>
        <source>cloudStorage.notSent</source>
        <translation>{name} ist auf diesem Computer gespeichert, aber nicht auf dem Server: {reason}</translation>
    </message>
    <message>
        <source>cloudStorage.sent</source>
        <translation>{name} ist jetzt auf dem Server</translation>
    </message>
    <message>
        <source>cloudStorage.serverUnreachable</source>
        <translation>der Server war nicht erreichbar</translation>
    </message>
    <message>
        <source>cloudStorage.serverSignInRefused</source>
        <translation>der Server hat Ihre Anmeldung nicht akzeptiert</translation>
    </message>
    <message>
        <source>cloudStorage.notSignedIn</source>
        <translation>Sie sind nicht angemeldet</translation>
    </message>
    <message>
        <source>cloudStorage.serverFailed</source>
        <translation>auf dem Server ist ein Fehler aufgetreten, HTTP {status}</translation>
    </message>
    <message>
        <source>cloudStorage.serverRefused</source>
        <translation>der Server hat es abgelehnt, HTTP {status}</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotes</source>
        <translation>Keine Speicherziele konfiguriert</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotesDesc</source>
        <translation>Fügen Sie ein Cloud-Speicherziel hinzu, um Chatverlauf, Bilder, Dateien und andere Medien automatisch zu sichern</translation>
    </message>
    <message>
        <source>cloudStorage.storeLocked</source>
        <translation>Ihr Schlüsselbund ist gesperrt, daher konnten Ihre Speicherziele nicht gelesen werden. Entsperren Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>cloudStorage.storeUnreadable</source>
        <translation>Ihre Speicherziele konnten nicht aus dem Schlüsselbund des Systems gelesen werden. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>cloudStorage.active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>cloudStorage.setActive</source>
        <translation>Als aktiv festlegen</translation>
    </message>
    <message>
        <source>cloudStorage.autoSync</source>
        <translation>Automatische Synchronisierung</translation>
    </message>
    <message>
        <source>cloudStorage.optional</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>cloudStorage.syncNow</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>cloudStorage.syncAgain</source>
        <translation>Erneut synchronisieren</translation>
    </message>
    <message>
        <source>cloudStorage.syncing</source>
        <translation>Wird synchronisiert...</translation>
    </message>
    <message>
        <source>cloudStorage.syncSuccess</source>
        <translation>Sicherung erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>cloudStorage.syncFailed</source>
        <translation>Sicherung fehlgeschlagen</translation>
    </message>
    <message>
        <source>cloudStorage.backupNotStarted</source>
        <translation>der Server hat die Sicherung nicht gestartet</translation>
    </message>
    <message>
        <source>cloudStorage.backupNoReason</source>
        <translation>der Server hat keinen Grund genannt</translation>
    </message>
    <message>
        <source>cloudStorage.backupTimedOut</source>
        <translation>sie wurde nicht rechtzeitig abgeschlossen</translation>
    </message>
    <message>
        <source>cloudStorage.replyUnreadable</source>
        <translation>die Antwort des Servers konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>cloudStorage.remoteNotOnServer</source>
        <translation>dieses Speicherziel ist noch nicht auf dem Server ({reason})</translation>
    </message>
    <message>
        <source>cloudStorage.syncInProgress</source>
        <translation>Sicherung wird synchronisiert... Dies kann einige Minuten dauern.</translation>
    </message>
    <message>
        <source>cloudStorage.persistentStorage</source>
        <translation>Cloud-Speicher</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMount</source>
        <translation>Persistenter Speicher</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMountDesc</source>
        <translation>Hängen Sie Cloud-Speicher direkt in Ihre Instanz ein. Der Chatverlauf bleibt auch nach Neustarts und Migrationen erhalten.</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMountInfo</source>
        <translation>Hängt den Speicher mit rclone über FUSE und VFS-Cache ein. Schreibvorgänge werden lokal zwischengespeichert und asynchron mit dem Cloud-Speicher synchronisiert.</translation>
    </message>
    <message>
        <source>cloudStorage.mountNow</source>
        <translation>Speicher einhängen</translation>
    </message>
    <message>
        <source>cloudStorage.mount</source>
        <translation>Einhängen</translation>
    </message>
    <message>
        <source>cloudStorage.mounting</source>
        <translation>Wird eingehängt...</translation>
    </message>
    <message>
        <source>cloudStorage.unmount</source>
        <translation>Aushängen</translation>
    </message>
    <message>
        <source>cloudStorage.unmounting</source>
        <translation>Wird ausgehängt...</translation>
    </message>
    <message>
        <source>cloudStorage.mountSuccess</source>
        <translation>Cloud-Speicher erfolgreich eingehängt</translation>
    </message>
    <message>
        <source>cloudStorage.mountFailed</source>
        <translation>Einhängen fehlgeschlagen</translation>
    </message>
    <message>
        <source>cloudStorage.mountNotConfirmed</source>
        <translation>der Server hat das Einhängen nicht bestätigt</translation>
    </message>
    <message>
        <source>cloudStorage.unmountSuccess</source>
        <translation>Cloud-Speicher ausgehängt</translation>
    </message>
    <message>
        <source>cloudStorage.unmountFailed</source>
        <translation>Aushängen fehlgeschlagen</translation>
    </message>
    <message>
        <source>cloudStorage.unmountTitle</source>
        <translation>Speicher aushängen</translation>
    </message>
    <message>
        <source>cloudStorage.unmountConfirm</source>
        <translation>Möchten Sie den Cloud-Speicher wirklich aushängen? Ihre Daten bleiben in der Cloud erhalten, sind von dieser Instanz aus aber nicht mehr zugänglich.</translation>
    </message>
    <message>
        <source>cloudStorage.mounted</source>
        <translation>Eingehängt</translation>
    </message>
    <message>
        <source>cloudStorage.notMounted</source>
        <translation>Nicht eingehängt</translation>
    </message>
    <message>
        <source>cloudStorage.mountStatusMounted</source>
        <translation>Eingehängt</translation>
    </message>
    <message>
        <source>cloudStorage.mountStatusNotMounted</source>
        <translation>Nicht eingehängt</translation>
    </message>
    <message>
        <source>cloudStorage.selectMountRemote</source>
        <translation>Speicher zum Einhängen auswählen</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotesConfigured</source>
        <translation>Kein Cloud-Speicher konfiguriert. Bitte fügen Sie zuerst ein Speicherziel hinzu.</translation>
    </message>
    <message>
        <source>cloudStorage.configure</source>
        <translation>Konfigurieren</translation>
    </message>
</context>
</TS>
