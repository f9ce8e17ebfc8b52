<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>nav.claws</source>
        <translation>Claws</translation>
    </message>
    <message>
        <source>nav.settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>nav.account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>claws.title</source>
        <translation>My Claws</translation>
    </message>
    <message>
        <source>claws.deploy</source>
        <translation>Deploy</translation>
    </message>
    <message>
        <source>claws.deployOpenClaw</source>
        <translation>Deploy OpenClaw</translation>
    </message>
    <message>
        <source>claws.testDeploy</source>
        <translation>Test Deploy (Vultr)</translation>
    </message>
    <message>
        <source>claws.noClawsYet</source>
        <translation>No Claws Yet</translation>
    </message>
    <message>
        <source>claws.noClawsDesc</source>
        <translation>Deploy your first OpenClaw instance
and start using your private AI assistant</translation>
    </message>
    <message>
        <source>claws.failedToLoad</source>
        <translation>Failed to load Claws</translation>
    </message>
    <message>
        <source>claws.retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>claws.failureUnreachable</source>
        <translation>The server could not be reached. Check your internet connection and try again.</translation>
    </message>
    <message>
        <source>claws.failureTimedOut</source>
        <translation>The server took too long to answer. Try again in a moment.</translation>
    </message>
    <message>
        <source>claws.failureSignIn</source>
        <translation>The server did not accept your sign-in. Try again; if it keeps failing, restart the app.</translation>
    </message>
    <message>
        <source>claws.failureServer</source>
        <translation>The server ran into a problem. Try again in a few minutes.</translation>
    </message>
    <message>
        <source>claws.failureUnreadable</source>
        <translation>The server's answer could not be read. Try again later.</translation>
    </message>
    <message>
        <source>claws.failureRefused</source>
        <translation>The server refused the request. Try again later.</translation>
    </message>
    <message>
        <source>claws.failureAccountService</source>
        <translation>You could not be signed in: the account service could not be reached. Check your internet connection and try again.</translation>
    </message>
    <message>
        <source>claws.failureKeyring</source>
        <translation>Your sign-in could not be read: {reason}. Try again.</translation>
    </message>
    <message>
        <source>claws.failureKeyringLocked</source>
        <translation>Your keyring is locked, so your sign-in could not be read. Unlock it and try again.</translation>
    </message>
    <message>
        <source>claws.failureSignedOut</source>
        <translation>You are signed out. Sign in on the Account tab to see your claws.</translation>
    </message>
    <message>
        <source>claws.failureSignInRefused</source>
        <translation>The account service no longer accepts your sign-in. Sign in with Google again on the Account tab to see your claws.</translation>
    </message>
    <message>
        <source>claws.failureGuestRefused</source>
        <translation>The account service no longer accepts this guest's sign-in, so its claws can no longer be reached. Retry to continue as a new guest.</translation>
    </message>
    <message>
        <source>claws.deleteClaw</source>
        <translation>Delete Claw</translation>
    </message>
    <message>
        <source>claws.deleteConfirm</source>
        <translation>Are you sure you want to delete "{name}"? This action cannot be undone.</translation>
    </message>
    <message>
        <source>claws.cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>claws.delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>claws.deleting</source>
        <translation>Deleting "{name}"...</translation>
    </message>
    <message>
        <source>claws.deletedSuccess</source>
        <translation>"{name}" deleted successfully</translation>
    </message>
    <message>
        <source>claws.deleteFailed</source>
        <translation>Failed to delete "{name}"</translation>
    </message>
    <message>
        <source>claws.startFailed</source>
        <translation>Failed to start "{name}"</translation>
    </message>
    <message>
        <source>claws.stopFailed</source>
        <translation>Failed to stop "{name}"</translation>
    </message>
    <message>
        <source>claws.gcpDeleteNote</source>
        <translation>GCP resources may take 1-2 minutes to delete</translation>
    </message>
    <message>
        <source>claws.removingResources</source>
        <translation>Removing cloud resources</translation>
    </message>
    <message>
        <source>account.title</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>account.guest</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>account.guestAccount</source>
        <translation>Guest Account</translation>
    </message>
    <message>
        <source>account.linkGoogle</source>
        <translation>Link Google Account</translation>
    </message>
    <message>
        <source>account.signIn</source>
        <translation>Sign In</translation>
    </message>
    <message>
        <source>account.signOut</source>
        <translation>Sign Out</translation>
    </message>
    <message>
        <source>account.signOutConfirm</source>
        <translation>Are you sure you want to sign out?</translation>
    </message>
    <message>
        <source>account.signOutGuestConfirm</source>
        <translation>You are signed in as a guest, and a guest cannot sign back in: once you sign out, this guest account's claws and settings can no longer be reached. Link a Google account first to keep them.</translation>
    </message>
    <message>
        <source>account.signingIn</source>
        <translation>Signing in...</translation>
    </message>
    <message>
        <source>account.notSignedIn</source>
        <translation>Not signed in</translation>
    </message>
    <message>
        <source>account.keyringLocked</source>
        <translation>Your sign-in could not be read: {reason}. Unlock it and try again.</translation>
    </message>
    <message>
        <source>account.keyringFailed</source>
        <translation>Your sign-in could not be read: {reason}. Try again.</translation>
    </message>
    <message>
        <source>account.accountServiceAway</source>
        <translation>You could not be signed in: the account service could not be reached. Check your internet connection and try again.</translation>
    </message>
    <message>
        <source>account.refused</source>
        <translation>The account service no longer accepts your sign-in. Sign in with Google again to reach your claws and settings.</translation>
    </message>
    <message>
        <source>account.refusedGuest</source>
        <translation>The account service no longer accepts this guest's sign-in, so its claws and settings can no longer be reached. Continue as a new guest, or sign in with Google.</translation>
    </message>
    <message>
        <source>account.retry</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>account.newGuest</source>
        <translation>Continue as New Guest</translation>
    </message>
    <message>
        <source>account.helpSupport</source>
        <translation>Help &amp; Support</translation>
    </message>
    <message>
        <source>account.privacyPolicy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>account.termsOfService</source>
        <translation>Terms of Service</translation>
    </message>
    <message>
        <source>config.title</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>config.save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>config.saved</source>
        <translation>Configuration saved successfully</translation>
    </message>
    <message>
        <source>config.saveFailed</source>
        <translation>Failed to save: {error}</translation>
    </message>
    <message>
        <source>config.storeLocked</source>
        <translation>Your keyring is locked, so your stored credentials could not be read. Unlock it and try again. What you type meanwhile is saved once they are read.</translation>
    </message>
    <message>
        <source>config.storeUnreadable</source>
        <translation>Your stored credentials could not be read from the system keyring. Try again. What you type meanwhile is saved once they are read.</translation>
    </message>
    <message>
        <source>config.cloudProviders</source>
        <translation>Cloud Providers</translation>
    </message>
    <message>
        <source>config.cloudProvidersDesc</source>
        <translation>Configure API tokens for each cloud provider</translation>
    </message>
    <message>
        <source>card.configuringServer</source>
        <translation>Configuring server...</translation>
    </message>
    <message>
        <source>card.cancelDeploy</source>
        <translation>Cancel Deployment</translation>
    </message>
    <message>
        <source>card.cancelling</source>
        <translation>Cancelling...</translation>
    </message>
    <message>
        <source>card.cancelDeployTitle</source>
        <translation>Cancel Deployment</translation>
    </message>
    <message>
        <source>card.cancelDeployConfirm</source>
        <translation>Are you sure you want to cancel the current deployment? The server instance will be deleted.</translation>
    </message>
    <message>
        <source>card.continueDeploy</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>card.confirmCancel</source>
        <translation>Confirm Cancel</translation>
    </message>
    <message>
        <source>card.deployTime</source>
        <translation>Deploy time: {time}</translation>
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
        <translation>Deploy Logs</translation>
    </message>
    <message>
        <source>card.viewAll</source>
        <translation>View All</translation>
    </message>
    <message>
        <source>card.collectingLogs</source>
        <translation>Collecting logs...</translation>
    </message>
    <message>
        <source>card.deployLogDetails</source>
        <translation>Deploy Log Details</translation>
    </message>
    <message>
        <source>card.stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>card.stopping</source>
        <translation>Stopping...</translation>
    </message>
    <message>
        <source>card.start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>card.starting</source>
        <translation>Starting...</translation>
    </message>
    <message>
        <source>card.gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>provision.complete</source>
        <translation>Deployment Complete!</translation>
    </message>
    <message>
        <source>provision.failed</source>
        <translation>Deployment Failed</translation>
    </message>
    <message>
        <source>provision.deploying</source>
        <translation>Deploying...</translation>
    </message>
    <message>
        <source>provision.step.serverCreating</source>
        <translation>Creating VPS instance</translation>
    </message>
    <message>
        <source>provision.step.serverBooting</source>
        <translation>Booting server</translation>
    </message>
    <message>
        <source>provision.step.installingNodejs</source>
        <translation>Installing Node.js 22</translation>
    </message>
    <message>
        <source>provision.step.installingOpenclaw</source>
        <translation>Installing OpenClaw</translation>
    </message>
    <message>
        <source>provision.step.configuringNginx</source>
        <translation>Configuring Nginx</translation>
    </message>
    <message>
        <source>provision.step.configuringFirewall</source>
        <translation>Configuring firewall</translation>
    </message>
    <message>
        <source>provision.step.startingGateway</source>
        <translation>Starting OpenClaw gateway</translation>
    </message>
    <message>
        <source>provision.step.ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>provision.step.failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>status.running</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>status.configuring</source>
        <translation>Configuring</translation>
    </message>
    <message>
        <source>status.stopped</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>status.error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>status.unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>common.cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>common.confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>common.ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>common.loading</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>common.error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>common.success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>common.copied</source>
        <translation>Copied: {url}</translation>
    </message>
    <message>
        <source>common.back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>common.close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>common.copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>common.show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>common.hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>language.label</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>aiConfig.keyNameHint</source>
        <translation>e.g., Work, Personal, Team</translation>
    </message>
    <message>
        <source>common.add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>common.save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>common.delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>common.tryAgain</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>common.notSaved</source>
        <translation>Not saved: {reason}</translation>
    </message>
    <message>
        <source>common.keyringLocked</source>
        <translation>the keyring is locked</translation>
    </message>
    <message>
        <source>common.keyringFailed</source>
        <translation>the system keyring reported an error</translation>
    </message>
    <message>
        <source>common.settingsNotWritten</source>
        <translation>the settings could not be written to disk</translation>
    </message>
    <message>
        <source>aiConfig.title</source>
        <translation>AI Models</translation>
    </message>
    <message>
        <source>aiConfig.subtitle</source>
        <translation>Language Models</translation>
    </message>
    <message>
        <source>aiConfig.subtitleDesc</source>
        <translation>Configure AI providers and select models for your OpenClaw instance</translation>
    </message>
    <message>
        <source>aiConfig.defaultProvider</source>
        <translation>Default Provider</translation>
    </message>
    <message>
        <source>aiConfig.defaultProviderDesc</source>
        <translation>Select which AI provider to use by default</translation>
    </message>
    <message>
        <source>aiConfig.configured</source>
        <translation>Configured</translation>
    </message>
    <message>
        <source>aiConfig.active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>aiConfig.notConfigured</source>
        <translation>Tap to configure AI models</translation>
    </message>
    <message>
        <source>aiConfig.apiKey</source>
        <translation>API Key</translation>
    </message>
    <message>
        <source>aiConfig.endpoint</source>
        <translation>Endpoint URL</translation>
    </message>
    <message>
        <source>aiConfig.model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>aiConfig.customModel</source>
        <translation>Custom Model Name</translation>
    </message>
    <message>
        <source>aiConfig.customModelHint</source>
        <translation>e.g. my-fine-tuned-model</translation>
    </message>
    <message>
        <source>aiConfig.setDefault</source>
        <translation>Set Default</translation>
    </message>
    <message>
        <source>aiConfig.clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>aiConfig.claudeDesc</source>
        <translation>Advanced reasoning and analysis</translation>
    </message>
    <message>
        <source>aiConfig.openaiDesc</source>
        <translation>Versatile multimodal AI</translation>
    </message>
    <message>
        <source>aiConfig.geminiDesc</source>
        <translation>Google's latest AI model</translation>
    </message>
    <message>
        <source>aiConfig.localDesc</source>
        <translation>xAI Grok Code Fast</translation>
    </message>
    <message>
        <source>aiConfig.tapToSelect</source>
        <translation>Tap to select model</translation>
    </message>
    <message>
        <source>aiConfig.custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>aiConfig.selectModel</source>
        <translation>Select Model</translation>
    </message>
    <message>
        <source>aiConfig.useGlobal</source>
        <translation>Use Global Default</translation>
    </message>
    <message>
        <source>aiConfig.orChoose</source>
        <translation>or choose per-instance</translation>
    </message>
    <message>
        <source>aiConfig.configureFirst</source>
        <translation>Please configure an AI provider first</translation>
    </message>
    <message>
        <source>aiConfig.apiKeys</source>
        <translation>API Keys</translation>
    </message>
    <message>
        <source>aiConfig.addKey</source>
        <translation>Add Key</translation>
    </message>
    <message>
        <source>aiConfig.keyName</source>
        <translation>Key Name</translation>
    </message>
    <message>
        <source>aiConfig.editKey</source>
        <translation>Edit Key</translation>
    </message>
    <message>
        <source>aiConfig.deleteKey</source>
        <translation>Delete Key</translation>
    </message>
    <message>
        <source>aiConfig.deleteKeyConfirm</source>
        <translation>Are you sure you want to delete "{name}"?</translation>
    </message>
    <message>
        <source>aiConfig.default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>aiConfig.noKeysYet</source>
        <translation>No API keys configured yet</translation>
    </message>
    <message>
        <source>aiConfig.storeLocked</source>
        <translation>Your keyring is locked, so your API keys could not be read. Unlock it and try again.</translation>
    </message>
    <message>
        <source>aiConfig.storeUnreadable</source>
        <translation>Your API keys could not be read from the system keyring. Try again.</translation>
    </message>
    <message>
        <source>aiConfig.selectKey</source>
        <translation>Select API Key</translation>
    </message>
    <message>
        <source>aiConfig.applyToServer</source>
        <translation>Apply AI Config</translation>
    </message>
    <message>
        <source>aiConfig.syncing</source>
        <translation>Syncing...</translation>
    </message>
    <message>
        <source>aiConfig.syncSuccess</source>
        <translation>AI config applied to server! Gateway restarting...</translation>
    </message>
    <message>
        <source>aiConfig.syncFailed</source>
        <translation>Failed to sync AI config</translation>
    </message>
    <message>
        <source>aiConfig.modelNotTaken</source>
        <translation>"{name}" is running but did not take the new model. Your choice is kept; send it again when the claw answers.</translation>
    </message>
    <message>
        <source>chat.greeting</source>
        <translation>How can I help you
today?</translation>
    </message>
    <message>
        <source>chat.greetingSubtitle</source>
        <translation>Start a conversation with your AI assistant</translation>
    </message>
    <message>
        <source>chat.inputHint</source>
        <translation>Message...</translation>
    </message>
    <message>
        <source>chat.newSession</source>
        <translation>New Session</translation>
    </message>
    <message>
        <source>chat.chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>chat.nativeChat</source>
        <translation>Native Chat</translation>
    </message>
    <message>
        <source>chat.nativeChatDesc</source>
        <translation>Fast, native chat experience</translation>
    </message>
    <message>
        <source>chat.webView</source>
        <translation>Web Control UI</translation>
    </message>
    <message>
        <source>chat.webViewDesc</source>
        <translation>Full OpenClaw dashboard in browser</translation>
    </message>
    <message>
        <source>cloudStorage.title</source>
        <translation>Cloud Storage</translation>
    </message>
    <message>
        <source>cloudStorage.subtitle</source>
        <translation>Chat &amp; Media Storage</translation>
    </message>
    <message>
        <source>cloudStorage.subtitleDesc</source>
        <translation>Configure cloud storage to backup chat history, images, files and other media</translation>
    </message>
    <message>
        <source>cloudStorage.addRemote</source>
        <translation>Add Remote</translation>
    </message>
    <message>
        <source>cloudStorage.editRemote</source>
        <translation>Edit Remote</translation>
    </message>
    <message>
        <source>cloudStorage.deleteRemote</source>
        <translation>Delete Remote</translation>
    </message>
    <message>
        <source>cloudStorage.deleteConfirm</source>
        <translation>Are you sure you want to delete "{name}"? This action cannot be undone.</translation>
    </message>
    <message>
        <source>cloudStorage.remoteName</source>
        <translation>Remote Name</translation>
    </message>
    <message>
        <source>cloudStorage.selectProvider</source>
        <translation>Select Provider</translation>
    </message>
    <message>
        <source>cloudStorage.configured</source>
        <translation>remote(s) configured</translation>
    </message>
    <message>
        <source>cloudStorage.notConfigured</source>
        <translation>Chat history &amp; media backup</translation>
    </message>
    <message>
        <source>cloudStorage.notOnServer</source>
        <translation>Not on the server yet</translation>
    </message>
    <message>
        <source>cloudStorage.sendAgain</source>
        <translation>Send again</translation>
    </message>
    <message>
        <source>cloudStorage.sending</source>
        <translation>Sending...</translation>
    </message>
    <message>
        <source>cloudStorage.notSent</source>
        <translation>{name} is kept on this computer but not on the server: {reason}</translation>
    </message>
    <message>
        <source>cloudStorage.sent</source>
        <translation>{name} is now on the server</translation>
    </message>
    <message>
        <source>cloudStorage.serverUnreachable</source>
        <translation>the server could not be reached</translation>
    </message>
    <message>
        <source>cloudStorage.serverSignInRefused</source>
        <translation>the server did not accept your sign-in</translation>
    </message>
    <message>
        <source>cloudStorage.notSignedIn</source>
        <translation>you are not signed in</translation>
    </message>
    <message>
        <source>cloudStorage.serverFailed</source>
        <translation>the server had a problem, HTTP {status}</translation>
    </message>
    <message>
        <source>cloudStorage.serverRefused</source>
        <translation>the server refused it, HTTP {status}</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotes</source>
        <translation>No Remotes Configured</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotesDesc</source>
        <translation>Add a cloud storage remote to backup chat history, images, files and other media automatically</translation>
    </message>
    <message>
        <source>cloudStorage.storeLocked</source>
        <translation>Your keyring is locked, so your storage remotes could not be read. Unlock it and try again.</translation>
    </message>
    <message>
        <source>cloudStorage.storeUnreadable</source>
        <translation>Your storage remotes could not be read from the system keyring. Try again.</translation>
    </message>
    <message>
        <source>cloudStorage.active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>cloudStorage.setActive</source>
        <translation>Set Active</translation>
    </message>
    <message>
        <source>cloudStorage.autoSync</source>
        <translation>Auto Sync</translation>
    </message>
    <message>
        <source>cloudStorage.optional</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>cloudStorage.syncNow</source>
        <translation>Sync Now</translation>
    </message>
    <message>
        <source>cloudStorage.syncAgain</source>
        <translation>Sync Again</translation>
    </message>
    <message>
        <source>cloudStorage.syncing</source>
        <translation>Syncing...</translation>
    </message>
    <message>
        <source>cloudStorage.syncSuccess</source>
        <translation>Backup completed successfully</translation>
    </message>
    <message>
        <source>cloudStorage.syncFailed</source>
        <translation>Backup failed</translation>
    </message>
    <message>
        <source>cloudStorage.backupNotStarted</source>
        <translation>the server did not start the backup</translation>
    </message>
    <message>
        <source>cloudStorage.backupNoReason</source>
        <translation>the server gave no reason</translation>
    </message>
    <message>
        <source>cloudStorage.backupTimedOut</source>
        <translation>it did not finish in time</translation>
    </message>
    <message>
        <source>cloudStorage.replyUnreadable</source>
        <translation>the server's answer could not be read</translation>
    </message>
    <message>
        <source>cloudStorage.remoteNotOnServer</source>
        <translation>this remote is not on the server yet ({reason})</translation>
    </message>
    <message>
        <source>cloudStorage.syncInProgress</source>
        <translation>Backup sync in progress... This may take a few minutes.</translation>
    </message>
    <message>
        <source>cloudStorage.persistentStorage</source>
        <translation>Cloud Storage</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMount</source>
        <translation>Persistent Storage</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMountDesc</source>
        <translation>Mount cloud storage directly to your instance. Chat history survives reboots and migrations.</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMountInfo</source>
        <translation>Uses rclone FUSE mount with VFS cache. Writes are cached locally and synced back to cloud storage asynchronously.</translation>
    </message>
    <message>
        <source>cloudStorage.mountNow</source>
        <translation>Mount Storage</translation>
    </message>
    <message>
        <source>cloudStorage.mount</source>
        <translation>Mount</translation>
    </message>
    <message>
        <source>cloudStorage.mounting</source>
        <translation>Mounting...</translation>
    </message>
    <message>
        <source>cloudStorage.unmount</source>
        <translation>Unmount</translation>
    </message>
    <message>
        <source>cloudStorage.unmounting</source>
        <translation>Unmounting...</translation>
    </message>
    <message>
        <source>cloudStorage.mountSuccess</source>
        <translation>Cloud storage mounted successfully</translation>
    </message>
    <message>
        <source>cloudStorage.mountFailed</source>
        <translation>Mount failed</translation>
    </message>
    <message>
        <source>cloudStorage.mountNotConfirmed</source>
        <translation>the server did not confirm the mount</translation>
    </message>
    <message>
        <source>cloudStorage.unmountSuccess</source>
        <translation>Cloud storage unmounted</translation>
    </message>
    <message>
        <source>cloudStorage.unmountFailed</source>
        <translation>Unmount failed</translation>
    </message>
    <message>
        <source>cloudStorage.unmountTitle</source>
        <translation>Unmount Storage</translation>
    </message>
    <message>
        <source>cloudStorage.unmountConfirm</source>
        <translation>Are you sure you want to unmount cloud storage? Your data will remain in the cloud but won't be accessible from this instance.</translation>
    </message>
    <message>
        <source>cloudStorage.mounted</source>
        <translation>Mounted</translation>
    </message>
    <message>
        <source>cloudStorage.notMounted</source>
        <translation>Not Mounted</translation>
    </message>
    <message>
        <source>cloudStorage.mountStatusMounted</source>
        <translation>Mounted</translation>
    </message>
    <message>
        <source>cloudStorage.mountStatusNotMounted</source>
        <translation>Not Mounted</translation>
    </message>
    <message>
        <source>cloudStorage.selectMountRemote</source>
        <translation>Select storage to mount</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotesConfigured</source>
        <translation>No cloud storage configured. Please add a remote first.</translation>
    </message>
    <message>
        <source>cloudStorage.configure</source>
        <translation>Configure</translation>
    </message>
</context>
</TS>
