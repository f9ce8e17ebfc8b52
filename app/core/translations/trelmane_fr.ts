<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>nav.claws</source>
        <translation>Claws</translation>
    </message>
    <message>
        <source>nav.settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>nav.account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>claws.title</source>
        <translation>Mes Claws</translation>
    </message>
    <message>
        <source>claws.deploy</source>
        <translation>Déployer</translation>
    </message>
    <message>
        <source>claws.deployOpenClaw</source>
        <translation>Déployer OpenClaw</translation>
    </message>
    <message>
        <source>claws.testDeploy</source>
        <translation>Déploiement de test (Vultr)</translation>
    </message>
    <message>
        <source>claws.noClawsYet</source>
        <translation>Aucun Claw pour le moment</translation>
    </message>
    <message>
        <source>claws.noClawsDesc</source>
        <translation>Déployez votre première instance OpenClaw
et commencez à utiliser votre assistant IA privé</translation>
    </message>
    <message>
        <source>claws.failedToLoad</source>
        <translation>Impossible de charger les Claws</translation>
    </message>
    <message>
        <source>claws.retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>claws.failureUnreachable</source>
        <translation>Impossible de joindre le serveur. Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>claws.failureTimedOut</source>
        <translation>Le serveur a mis trop de temps à répondre. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>claws.failureSignIn</source>
        <translation>Le serveur n'a pas accepté votre connexion. Réessayez ; si le problème persiste, redémarrez l'application.</translation>
    </message>
    <message>
        <source>claws.failureServer</source>
        <translation>Le serveur a rencontré un problème. Réessayez dans quelques minutes.</translation>
    </message>
    <message>
        <source>claws.failureUnreadable</source>
        <translation>La réponse du serveur n'a pas pu être lue. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>claws.failureRefused</source>
        <translation>Le serveur a refusé la requête. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>claws.failureAccountService</source>
        <translation>Impossible de vous connecter : le service de comptes est injoignable. Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>claws.failureKeyring</source>
        <translation>Votre connexion n'a pas pu être lue : {reason}. Réessayez.</translation>
    </message>
    <message>
        <source>claws.failureKeyringLocked</source>
        <translation>Votre trousseau est verrouillé : votre connexion n'a pas pu être lue. Déverrouillez-le et réessayez.</translation>
    </message>
    <message>
        <source>claws.failureSignedOut</source>
        <translation>Vous êtes déconnecté. Connectez-vous dans l'onglet Compte pour voir vos claws.</translation>
    </message>
    <message>
        <source>claws.failureSignInRefused</source>
        <translation>Le service de comptes n'accepte plus votre connexion. Reconnectez-vous avec Google dans l'onglet Compte pour voir vos claws.</translation>
    </message>
    <message>
        <source>claws.failureGuestRefused</source>
        <translation>Le service de comptes n'accepte plus la connexion de cet invité : ses claws ne sont plus accessibles. Réessayez pour continuer en tant que nouvel invité.</translation>
    </message>
    <message>
        <source>claws.deleteClaw</source>
        <translation>Supprimer le Claw</translation>
    </message>
    <message>
        <source>claws.deleteConfirm</source>
        <translation>Êtes-vous sûr de vouloir supprimer « {name} » ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>claws.cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>claws.delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>claws.deleting</source>
        <translation>Suppression de « {name} »...</translation>
    </message>
    <message>
        <source>claws.deletedSuccess</source>
        <translation>« {name} » a été supprimé avec succès</translation>
    </message>
    <message>
        <source>claws.deleteFailed</source>
        <translation>Échec de la suppression de « {name} »</translation>
    </message>
    <message>
        <source>claws.startFailed</source>
        <translation>Impossible de démarrer « {name} »</translation>
    </message>
    <message>
        <source>claws.stopFailed</source>
        <translation>Impossible d’arrêter « {name} »</translation>
    </message>
    <message>
        <source>claws.gcpDeleteNote</source>
        <translation>La suppression des ressources GCP peut prendre 1 à 2 minutes</translation>
    </message>
    <message>
        <source>claws.removingResources</source>
        <translation>Suppression des ressources cloud</translation>
    </message>
    <message>
        <source>account.title</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>account.guest</source>
        <translation>Invité</translation>
    </message>
    <message>
        <source>account.guestAccount</source>
        <translation>Compte invité</translation>
    </message>
    <message>
        <source>account.linkGoogle</source>
        <translation>Associer un compte Google</translation>
    </message>
    <message>
        <source>account.signIn</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>account.signOut</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>account.signOutConfirm</source>
        <translation>Êtes-vous sûr de vouloir vous déconnecter ?</translation>
    </message>
    <message>
        <source>account.signOutGuestConfirm</source>
        <translation>Vous êtes connecté en tant qu'invité, et un invité ne peut pas se reconnecter : une fois déconnecté, vous ne pourrez plus accéder aux claws et aux paramètres de ce compte invité. Associez d'abord un compte Google pour les conserver.</translation>
    </message>
    <message>
        <source>account.signingIn</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>account.notSignedIn</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>account.keyringLocked</source>
        <translation>Votre connexion n'a pas pu être lue : {reason}. Déverrouillez-le et réessayez.</translation>
    </message>
    <message>
        <source>account.keyringFailed</source>
        <translation>Votre connexion n'a pas pu être lue : {reason}. Réessayez.</translation>
    </message>
    <message>
        <source>account.accountServiceAway</source>
        <translation>Impossible de vous connecter : le service de comptes est injoignable. Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>account.refused</source>
        <translation>Le service de comptes n'accepte plus votre connexion. Reconnectez-vous avec Google pour retrouver vos claws et vos paramètres.</translation>
    </message>
    <message>
        <source>account.refusedGuest</source>
        <translation>Le service de comptes n'accepte plus la connexion de cet invité : ses claws et ses paramètres ne sont plus accessibles. Continuez en tant que nouvel invité ou connectez-vous avec Google.</translation>
    </message>
    <message>
        <source>account.retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>account.newGuest</source>
        <translation>Continuer comme nouvel invité</translation>
    </message>
    <message>
        <source>account.helpSupport</source>
        <translation>Aide et assistance</translation>
    </message>
    <message>
        <source>account.privacyPolicy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>account.termsOfService</source>
        <translation>Conditions d'utilisation</translation>
    </message>
    <message>
        <source>config.title</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>config.save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>config.saved</source>
        <translation>Configuration enregistrée avec succès</translation>
    </message>
    <message>
        <source>config.saveFailed</source>
        <translation>Échec de l'enregistrement : {error}</translation>
    </message>
    <message>
        <source>config.storeLocked</source>
        <translation>Votre trousseau est verrouillé : vos identifiants enregistrés n'ont pas pu être lus. Déverrouillez-le et réessayez. Ce que vous saisissez entre-temps sera enregistré une fois qu'ils auront été lus.</translation>
    </message>
    <message>
        <source>config.storeUnreadable</source>
        <translation>Vos identifiants enregistrés n'ont pas pu être lus depuis le trousseau du système. Réessayez. Ce que vous saisissez entre-temps sera enregistré une fois qu'ils auront été lus.</translation>
    </message>
    <message>
        <source>config.cloudProviders</source>
        <translation>Fournisseurs cloud</translation>
    </message>
    <message>
        <source>config.cloudProvidersDesc</source>
        <translation>Configurez les jetons API de chaque fournisseur cloud</translation>
    </message>
    <message>
        <source>card.configuringServer</source>
        <translation>Configuration du serveur...</translation>
    </message>
    <message>
        <source>card.cancelDeploy</source>
        <translation>Annuler le déploiement</translation>
    </message>
    <message>
        <source>card.cancelling</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>card.cancelDeployTitle</source>
        <translation>Annuler le déploiement</translation>
    </message>
    <message>
        <source>card.cancelDeployConfirm</source>
        <translation>Êtes-vous sûr de vouloir annuler le déploiement en cours ? L'instance serveur sera supprimée.</translation>
    </message>
    <message>
        <source>card.continueDeploy</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>card.confirmCancel</source>
        <translation>Confirmer l'annulation</translation>
    </message>
    <message>
        <source>card.deployTime</source>
        <translation>Durée du déploiement : {time}</translation>
    </message>
    <message>
        <source>card.min</source>
        <translation>{m} min {s} s</translation>
    </message>
    <message>
        <source>card.sec</source>
        <translation>{s} s</translation>
    </message>
    <message>
        <source>card.deployLogs</source>
        <translation>Journaux de déploiement</translation>
    </message>
    <message>
        <source>card.viewAll</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>card.collectingLogs</source>
        <translation>Collecte des journaux...</translation>
    </message>
    <message>
        <source>card.deployLogDetails</source>
        <translation>Détails du journal de déploiement</translation>
    </message>
    <message>
        <source>card.stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>card.stopping</source>
        <translation>Arrêt...</translation>
    </message>
    <message>
        <source>card.start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>card.starting</source>
        <translation>Démarrage...</translation>
    </message>
    <message>
        <source>card.gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>provision.complete</source>
        <translation>Déploiement terminé !</translation>
    </message>
    <message>
        <source>provision.failed</source>
        <translation>Échec du déploiement</translation>
    </message>
    <message>
        <source>provision.deploying</source>
        <translation>Déploiement en cours...</translation>
    </message>
    <message>
        <source>provision.step.serverCreating</source>
        <translation>Création de l'instance VPS</translation>
    </message>
    <message>
        <source>provision.step.serverBooting</source>
        <translation>Démarrage du serveur</translation>
    </message>
    <message>
        <source>provision.step.installingNodejs</source>
        <translation>Installation de Node.js 22</translation>
    </message>
    <message>
        <source>provision.step.installingOpenclaw</source>
        <translation>Installation d'OpenClaw</translation>
    </message>
    <message>
        <source>provision.step.configuringNginx</source>
        <translation>Configuration de Nginx</translation>
    </message>
    <message>
        <source>provision.step.configuringFirewall</source>
        <translation>Configuration du pare-feu</translation>
    </message>
    <message>
        <source>provision.step.startingGateway</source>
        <translation>Démarrage de la passerelle OpenClaw</translation>
    </message>
    <message>
        <source>provision.step.ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>provision.step.failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>status.running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>status.configuring</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>status.stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>status.error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>status.unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>common.cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>common.confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>common.ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>common.loading</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>common.error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>common.success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>common.copied</source>
        <translation>Copié : {url}</translation>
    </message>
    <message>
        <source>common.back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>common.close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>common.copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>common.show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>common.hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>language.label</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>aiConfig.keyNameHint</source>
        <translation>ex. : Travail, Personnel, Équipe</translation>
    </message>
    <message>
        <source>common.add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>common.save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>common.delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>common.tryAgain</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>common.notSaved</source>
        <translation>Non enregistré : {reason}</translation>
    </message>
    <message>
        <source>common.keyringLocked</source>
        <translation>le trousseau est verrouillé</translation>
    </message>
    <message>
        <source>common.keyringFailed</source>
        <translation>le trousseau du système a signalé une erreur</translation>
    </message>
    <message>
        <source>common.settingsNotWritten</source>
        <translation>les paramètres n'ont pas pu être écrits sur le disque</translation>
    </message>
    <message>
        <source>aiConfig.title</source>
        <translation>Modèles d'IA</translation>
    </message>
    <message>
        <source>aiConfig.subtitle</source>
        <translation>Modèles de langage</translation>
    </message>
    <message>
        <source>aiConfig.subtitleDesc</source>
        <translation>Configurez les fournisseurs d'IA et sélectionnez les modèles de votre instance OpenClaw</translation>
    </message>
    <message>
        <source>aiConfig.defaultProvider</source>
        <translation>Fournisseur par défaut</translation>
    </message>
    <message>
        <source>aiConfig.defaultProviderDesc</source>
        <translation>Sélectionnez le fournisseur d'IA à utiliser par défaut</translation>
    </message>
    <message>
        <source>aiConfig.configured</source>
        <translation>Configuré</translation>
    </message>
    <message>
        <source>aiConfig.active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>aiConfig.notConfigured</source>
        <translation>Cliquez pour configurer les modèles d'IA</translation>
    </message>
    <message>
        <source>aiConfig.apiKey</source>
        <translation>Clé API</translation>
    </message>
    <message>
        <source>aiConfig.endpoint</source>
        <translation>URL du point de terminaison</translation>
    </message>
    <message>
        <source>aiConfig.model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>aiConfig.customModel</source>
        <translation>Nom du modèle personnalisé</translation>
    </message>
    <message>
        <source>aiConfig.customModelHint</source>
        <translation>p. ex. my-fine-tuned-model</translation>
    </message>
    <message>
        <source>aiConfig.setDefault</source>
        <translation>Définir par défaut</translation>
    </message>
    <message>
        <source>aiConfig.clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>aiConfig.claudeDesc</source>
        <translation>Raisonnement et analyse avancés</translation>
    </message>
    <message>
        <source>aiConfig.openaiDesc</source>
        <translation>IA multimodale polyvalente</translation>
    </message>
    <message>
        <source>aiConfig.geminiDesc</source>
        <translation>Le dernier modèle d'IA de Google</translation>
    </message>
    <message>
        <source>aiConfig.localDesc</source>
        <translation>xAI Grok Code Fast</translation>
    </message>
    <message>
        <source>aiConfig.tapToSelect</source>
        <translation>Cliquez pour sélectionner un modèle</translation>
    </message>
    <message>
        <source>aiConfig.custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>aiConfig.selectModel</source>
        <translation>Sélectionner un modèle</translation>
    </message>
    <message>
        <source>aiConfig.useGlobal</source>
        <translation>Utiliser le paramètre global par défaut</translation>
    </message>
    <message>
        <source>aiConfig.orChoose</source>
        <translation>ou choisir par instance</translation>
    </message>
    <message>
        <source>aiConfig.configureFirst</source>
        <translation>Veuillez d'abord configurer un fournisseur d'IA</translation>
    </message>
    <message>
        <source>aiConfig.apiKeys</source>
        <translation>Clés API</translation>
    </message>
    <message>
        <source>aiConfig.addKey</source>
        <translation>Ajouter une clé</translation>
    </message>
    <message>
        <source>aiConfig.keyName</source>
        <translation>Nom de la clé</translation>
    </message>
    <message>
        <source>aiConfig.editKey</source>
        <translation>Modifier la clé</translation>
    </message>
    <message>
        <source>aiConfig.deleteKey</source>
        <translation>Supprimer la clé</translation>
    </message>
    <message>
        <source>aiConfig.deleteKeyConfirm</source>
        <translation>Êtes-vous sûr de vouloir supprimer « {name} » ?</translation>
    </message>
    <message>
        <source>aiConfig.default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>aiConfig.noKeysYet</source>
        <translation>Aucune clé API configurée pour le moment</translation>
    </message>
    <message>
        <source>aiConfig.storeLocked</source>
        <translation>Votre trousseau est verrouillé : vos clés API n'ont pas pu être lues. Déverrouillez-le et réessayez.</translation>
    </message>
    <message>
        <source>aiConfig.storeUnreadable</source>
        <translation>Vos clés API n'ont pas pu être lues depuis le trousseau du système. Réessayez.</translation>
    </message>
    <message>
        <source>aiConfig.selectKey</source>
        <translation>Sélectionner une clé API</translation>
    </message>
    <message>
        <source>aiConfig.applyToServer</source>
        <translation>Appliquer la configuration d'IA</translation>
    </message>
    <message>
        <source>aiConfig.syncing</source>
        <translation>Synchronisation...</translation>
    </message>
    <message>
        <source>aiConfig.syncSuccess</source>
        <translation>Configuration d'IA appliquée au serveur ! Redémarrage de la passerelle...</translation>
    </message>
    <message>
        <source>aiConfig.syncFailed</source>
        <translation>Échec de la synchronisation de la configuration d'IA</translation>
    </message>
    <message>
        <source>aiConfig.modelNotTaken</source>
        <translation>« {name} » fonctionne mais n’a pas accepté le nouveau modèle. Votre choix est conservé ; renvoyez-le quand la claw répond.</translation>
    </message>
    <message>
        <source>chat.greeting</source>
        <translation>Comment puis-je vous aider
aujourd'hui ?</translation>
    </message>
    <message>
        <source>chat.greetingSubtitle</source>
        <translation>Démarrez une conversation avec votre assistant IA</translation>
    </message>
    <message>
        <source>chat.inputHint</source>
        <translation>Message...</translation>
    </message>
    <message>
        <source>chat.newSession</source>
        <translation>Nouvelle session</translation>
    </message>
    <message>
        <source>chat.chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>chat.nativeChat</source>
        <translation>Discussion native</translation>
    </message>
    <message>
        <source>chat.nativeChatDesc</source>
        <translation>Expérience de discussion native et rapide</translation>
    </message>
    <message>
        <source>chat.webView</source>
        <translation>Interface de contrôle web</translation>
    </message>
    <message>
        <source>chat.webViewDesc</source>
        <translation>Tableau de bord OpenClaw complet dans le navigateur</translation>
    </message>
    <message>
        <source>cloudStorage.title</source>
        <translation>Stockage cloud</translation>
    </message>
    <message>
        <source>cloudStorage.subtitle</source>
        <translation>Stockage des discussions et des médias</translation>
    </message>
    <message>
        <source>cloudStorage.subtitleDesc</source>
        <translation>Configurez un stockage cloud pour sauvegarder l'historique des discussions, les images, les fichiers et autres médias</translation>
    </message>
    <message>
        <source>cloudStorage.addRemote</source>
        <translation>Ajouter un stockage distant</translation>
    </message>
    <message>
        <source>cloudStorage.editRemote</source>
        <translation>Modifier le stockage distant</translation>
    </message>
    <message>
        <source>cloudStorage.deleteRemote</source>
        <translation>Supprimer le stockage distant</translation>
    </message>
    <message>
        <source>cloudStorage.deleteConfirm</source>
        <translation>Êtes-vous sûr de vouloir supprimer « {name} » ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>cloudStorage.remoteName</source>
        <translation>Nom du stockage distant</translation>
    </message>
    <message>
        <source>cloudStorage.selectProvider</source>
        <translation>Sélectionner un fournisseur</translation>
    </message>
    <message>
        <source>cloudStorage.configured</source>
        <translation>stockage(s) distant(s) configuré(s)</translation>
    </message>
    <message>
        <source>cloudStorage.notConfigured</source>
        <translation>Sauvegarde de l'historique des discussions et des médias</translation>
    </message>
    <message>
        <source>cloudStorage.notOnServer</source>
        <translation>Pas encore sur le serveur</translation>
    </message>
    <message>
        <source>cloudStorage.sendAgain</source>
        <translation>Renvoyer</translation>
    </message>
    <message>
        <source>cloudStorage.sending</source>
        <translation>Envoi...</translation>
    </message>
    <message>
        <source>cloudStorage.notSent</source>
        <translation>{name} est conservé sur cet ordinateur, mais pas sur le serveur : {reason}</translation>
    </message>
    <message>
        <source>cloudStorage.sent</source>
        <translation>{name} est maintenant sur le serveur</translation>
    </message>
    <message>
        <source>cloudStorage.serverUnreachable</source>
        <translation>le serveur est injoignable</translation>
    </message>
    <message>
        <source>cloudStorage.serverSignInRefused</source>
        <translation>le serveur n'a pas accepté votre connexion</translation>
    </message>
    <message>
        <source>cloudStorage.notSignedIn</source>
        <translation>vous n'êtes pas connecté</translation>
    </message>
    <message>
        <source>cloudStorage.serverFailed</source>
        <translation>le serveur a rencontré un problème, HTTP {status}</translation>
    </message>
    <message>
        <source>cloudStorage.serverRefused</source>
        <translation>le serveur l'a refusé, HTTP {status}</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotes</source>
        <translation>Aucun stockage distant configuré</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotesDesc</source>
        <translation>Ajoutez un stockage distant dans le cloud pour sauvegarder automatiquement l'historique des discussions, les images, les fichiers et autres médias</translation>
    </message>
    <message>
        <source>cloudStorage.storeLocked</source>
        <translation>Votre trousseau est verrouillé : vos stockages distants n'ont pas pu être lus. Déverrouillez-le et réessayez.</translation>
    </message>
    <message>
        <source>cloudStorage.storeUnreadable</source>
        <translation>Vos stockages distants n'ont pas pu être lus depuis le trousseau du système. Réessayez.</translation>
    </message>
    <message>
        <source>cloudStorage.active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>cloudStorage.setActive</source>
        <translation>Définir comme actif</translation>
    </message>
    <message>
        <source>cloudStorage.autoSync</source>
        <translation>Synchronisation automatique</translation>
    </message>
    <message>
        <source>cloudStorage.optional</source>
        <translation>facultatif</translation>
    </message>
    <message>
        <source>cloudStorage.syncNow</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <source>cloudStorage.syncAgain</source>
        <translation>Synchroniser à nouveau</translation>
    </message>
    <message>
        <source>cloudStorage.syncing</source>
        <translation>Synchronisation...</translation>
    </message>
    <message>
        <source>cloudStorage.syncSuccess</source>
        <translation>Sauvegarde effectuée avec succès</translation>
    </message>
    <message>
        <source>cloudStorage.syncFailed</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>cloudStorage.backupNotStarted</source>
        <translation>le serveur n'a pas démarré la sauvegarde</translation>
    </message>
    <message>
        <source>cloudStorage.backupNoReason</source>
        <translation>le serveur n'a donné aucune raison</translation>
    </message>
    <message>
        <source>cloudStorage.backupTimedOut</source>
        <translation>elle ne s'est pas terminée à temps</translation>
    </message>
    <message>
        <source>cloudStorage.replyUnreadable</source>
        <translation>la réponse du serveur n'a pas pu être lue</translation>
    </message>
    <message>
        <source>cloudStorage.remoteNotOnServer</source>
        <translation>ce stockage distant n'est pas encore sur le serveur ({reason})</translation>
    </message>
    <message>
        <source>cloudStorage.syncInProgress</source>
        <translation>Synchronisation de la sauvegarde en cours... Cela peut prendre quelques minutes.</translation>
    </message>
    <message>
        <source>cloudStorage.persistentStorage</source>
        <translation>Stockage cloud</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMount</source>
        <translation>Stockage persistant</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMountDesc</source>
        <translation>Montez un stockage cloud directement sur votre instance. L'historique des discussions est conservé après les redémarrages et les migrations.</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMountInfo</source>
        <translation>Utilise un montage FUSE rclone avec cache VFS. Les écritures sont mises en cache localement, puis synchronisées de manière asynchrone avec le stockage cloud.</translation>
    </message>
    <message>
        <source>cloudStorage.mountNow</source>
        <translation>Monter le stockage</translation>
    </message>
    <message>
        <source>cloudStorage.mount</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>cloudStorage.mounting</source>
        <translation>Montage...</translation>
    </message>
    <message>
        <source>cloudStorage.unmount</source>
        <translation>Démonter</translation>
    </message>
    <message>
        <source>cloudStorage.unmounting</source>
        <translation>Démontage...</translation>
    </message>
    <message>
        <source>cloudStorage.mountSuccess</source>
        <translation>Stockage cloud monté avec succès</translation>
    </message>
    <message>
        <source>cloudStorage.mountFailed</source>
        <translation>Échec du montage</translation>
    </message>
    <message>
        <source>cloudStorage.mountNotConfirmed</source>
        <translation>le serveur n'a pas confirmé le montage</translation>
    </message>
    <message>
        <source>cloudStorage.unmountSuccess</source>
        <translation>Stockage cloud démonté</translation>
    </message>
    <message>
        <source>cloudStorage.unmountFailed</source>
        <translation>Échec du démontage</translation>
    </message>
    <message>
        <source>cloudStorage.unmountTitle</source>
        <translation>Démonter le stockage</translation>
    </message>
    <message>
        <source>cloudStorage.unmountConfirm</source>
        <translation>Êtes-vous sûr de vouloir démonter le stockage cloud ? Vos données resteront dans le cloud, mais ne seront plus accessibles depuis cette instance.</translation>
    </message>
    <message>
        <source>cloudStorage.mounted</source>
        <translation>Monté</translation>
    </message>
    <message>
        <source>cloudStorage.notMounted</source>
        <translation>Non monté</translation>
    </message>
    <message>
        <source>cloudStorage.mountStatusMounted</source>
        <translation>Monté</translation>
    </message>
    <message>
        <source>cloudStorage.mountStatusNotMounted</source>
        <translation>Non monté</translation>
    </message>
    <message>
        <source>cloudStorage.selectMountRemote</source>
        <translation>Sélectionnez le stockage à monter</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotesConfigured</source>
        <translation>Aucun stockage cloud configuré. Veuillez d'abord ajouter un stockage distant.</translation>
    </message>
    <message>
        <source>cloudStorage.configure</source>
        <translation>Configurer</translation>
    </message>
</context>
</TS>
