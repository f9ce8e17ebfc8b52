<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>nav.claws</source>
        <translation>Claws</translation>
    </message>
    <message>
        <source>nav.settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>nav.account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>claws.title</source>
        <translation>Mis Claws</translation>
    </message>
    <message>
        <source>claws.deploy</source>
        <translation>Desplegar</translation>
    </message>
    <message>
        <source>claws.deployOpenClaw</source>
        <translation>Desplegar OpenClaw</translation>
    </message>
    <message>
        <source>claws.testDeploy</source>
        <translation>Despliegue de prueba (Vultr)</translation>
    </message>
    <message>
        <source>claws.noClawsYet</source>
        <translation>Aún no hay Claws</translation>
    </message>
    <message>
        <source>claws.noClawsDesc</source>
        <translation>Despliegue su primera instancia de OpenClaw
y empiece a usar su asistente de IA privado</translation>
    </message>
    <message>
        <source>claws.failedToLoad</source>
        <translation>No se pudieron cargar los Claws</translation>
    </message>
    <message>
        <source>claws.retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>claws.failureUnreachable</source>
        <translation>No se pudo conectar con el servidor. Comprueba tu conexión a internet e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>claws.failureTimedOut</source>
        <translation>El servidor tardó demasiado en responder. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>claws.failureSignIn</source>
        <translation>El servidor no aceptó tu inicio de sesión. Inténtalo de nuevo; si sigue fallando, reinicia la aplicación.</translation>
    </message>
    <message>
        <source>claws.failureServer</source>
        <translation>El servidor tuvo un problema. Inténtalo de nuevo en unos minutos.</translation>
    </message>
    <message>
        <source>claws.failureUnreadable</source>
        <translation>No se pudo leer la respuesta del servidor. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>claws.failureRefused</source>
        <translation>El servidor rechazó la solicitud. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>claws.failureAccountService</source>
        <translation>No se pudo iniciar tu sesión: no se pudo conectar con el servicio de cuentas. Comprueba tu conexión a internet e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>claws.failureKeyring</source>
        <translation>No se pudo leer tu inicio de sesión: {reason}. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>claws.failureKeyringLocked</source>
        <translation>Tu llavero está bloqueado, así que no se pudo leer tu inicio de sesión. Desbloquéalo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>claws.failureSignedOut</source>
        <translation>Has cerrado sesión. Inicia sesión en la pestaña Cuenta para ver tus claws.</translation>
    </message>
    <message>
        <source>claws.failureSignInRefused</source>
        <translation>El servicio de cuentas ya no acepta tu inicio de sesión. Vuelve a iniciar sesión con Google en la pestaña Cuenta para ver tus claws.</translation>
    </message>
    <message>
        <source>claws.failureGuestRefused</source>
        <translation>El servicio de cuentas ya no acepta el inicio de sesión de este invitado, así que ya no se puede acceder a sus claws. Reintenta para continuar como un invitado nuevo.</translation>
    </message>
    <message>
        <source>claws.deleteClaw</source>
        <translation>Eliminar Claw</translation>
    </message>
    <message>
        <source>claws.deleteConfirm</source>
        <translation>¿Está seguro de que desea eliminar «{name}»? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>claws.cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>claws.delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>claws.deleting</source>
        <translation>Eliminando «{name}»...</translation>
    </message>
    <message>
        <source>claws.deletedSuccess</source>
        <translation>«{name}» se eliminó correctamente</translation>
    </message>
    <message>
        <source>claws.deleteFailed</source>
        <translation>No se pudo eliminar «{name}»</translation>
    </message>
    <message>
        <source>claws.startFailed</source>
        <translation>No se pudo iniciar "{name}"</translation>
    </message>
    <message>
        <source>claws.stopFailed</source>
        <translation>No se pudo detener "{name}"</translation>
    </message>
    <message>
        <source>claws.gcpDeleteNote</source>
        <translation>La eliminación de los recursos de GCP puede tardar entre 1 y 2 minutos</translation>
    </message>
    <message>
        <source>claws.removingResources</source>
        <translation>Eliminando recursos en la nube</translation>
    </message>
    <message>
        <source>account.title</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>account.guest</source>
        <translation>Invitado</translation>
    </message>
    <message>
        <source>account.guestAccount</source>
        <translation>Cuenta de invitado</translation>
    </message>
    <message>
        <source>account.linkGoogle</source>
        <translation>Vincular cuenta de Google</translation>
    </message>
    <message>
        <source>account.signIn</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>account.signOut</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>account.signOutConfirm</source>
        <translation>¿Está seguro de que desea cerrar sesión?</translation>
    </message>
    <message>
        <source>account.signOutGuestConfirm</source>
        <translation>Ha iniciado sesión como invitado y un invitado no puede volver a iniciar sesión: al cerrar sesión, ya no podrá acceder a los claws ni a los ajustes de esta cuenta de invitado. Vincule primero una cuenta de Google para conservarlos.</translation>
    </message>
    <message>
        <source>account.signingIn</source>
        <translation>Iniciando sesión...</translation>
    </message>
    <message>
        <source>account.notSignedIn</source>
        <translation>Sin iniciar sesión</translation>
    </message>
    <message>
        <source>account.keyringLocked</source>
        <translation>No se pudo leer tu inicio de sesión: {reason}. Desbloquéalo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>account.keyringFailed</source>
        <translation>No se pudo leer tu inicio de sesión: {reason}. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>account.accountServiceAway</source>
        <translation>No se pudo iniciar tu sesión: no se pudo conectar con el servicio de cuentas. Comprueba tu conexión a internet e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>account.refused</source>
        <translation>El servicio de cuentas ya no acepta tu inicio de sesión. Vuelve a iniciar sesión con Google para acceder a tus claws y ajustes.</translation>
    </message>
    <message>
        <source>account.refusedGuest</source>
        <translation>El servicio de cuentas ya no acepta el inicio de sesión de este invitado, así que ya no se puede acceder a sus claws ni a sus ajustes. Continúa como un invitado nuevo o inicia sesión con Google.</translation>
    </message>
    <message>
        <source>account.retry</source>
        <translation>Intentar de nuevo</translation>
    </message>
    <message>
        <source>account.newGuest</source>
        <translation>Continuar como invitado nuevo</translation>
    </message>
    <message>
        <source>account.helpSupport</source>
        <translation>Ayuda y soporte</translation>
    </message>
    <message>
        <source>account.privacyPolicy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>account.termsOfService</source>
        <translation>Condiciones del servicio</translation>
    </message>
    <message>
        <source>config.title</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>config.save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>config.saved</source>
        <translation>Configuración guardada correctamente</translation>
    </message>
    <message>
        <source>config.saveFailed</source>
        <translation>Error al guardar: {error}</translation>
    </message>
    <message>
        <source>config.storeLocked</source>
        <translation>Su llavero está bloqueado, por lo que no se pudieron leer sus credenciales guardadas. Desbloquéelo y vuelva a intentarlo. Lo que escriba mientras tanto se guardará en cuanto se lean.</translation>
    </message>
    <message>
        <source>config.storeUnreadable</source>
        <translation>No se pudieron leer sus credenciales guardadas del llavero del sistema. Vuelva a intentarlo. Lo que escriba mientras tanto se guardará en cuanto se lean.</translation>
    </message>
    <message>
        <source>config.cloudProviders</source>
        <translation>Proveedores de nube</translation>
    </message>
    <message>
        <source>config.cloudProvidersDesc</source>
        <translation>Configure los tokens de API de cada proveedor de nube</translation>
    </message>
    <message>
        <source>card.configuringServer</source>
        <translation>Configurando el servidor...</translation>
    </message>
    <message>
        <source>card.cancelDeploy</source>
        <translation>Cancelar despliegue</translation>
    </message>
    <message>
        <source>card.cancelling</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>card.cancelDeployTitle</source>
        <translation>Cancelar despliegue</translation>
    </message>
    <message>
        <source>card.cancelDeployConfirm</source>
        <translation>¿Está seguro de que desea cancelar el despliegue en curso? Se eliminará la instancia del servidor.</translation>
    </message>
    <message>
        <source>card.continueDeploy</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>card.confirmCancel</source>
        <translation>Confirmar cancelación</translation>
    </message>
    <message>
        <source>card.deployTime</source>
        <translation>Tiempo de despliegue: {time}</translation>
    </message>
    <message>
        <source>card.min</source>
        <translation>{m} min {s} seg</translation>
    </message>
    <message>
        <source>card.sec</source>
        <translation>{s} seg</translation>
    </message>
    <message>
        <source>card.deployLogs</source>
        <translation>Registros de despliegue</translation>
    </message>
    <message>
        <source>card.viewAll</source>
        <translation>Ver todo</translation>
    </message>
    <message>
        <source>card.collectingLogs</source>
        <translation>Recopilando registros...</translation>
    </message>
    <message>
        <source>card.deployLogDetails</source>
        <translation>Detalles del registro de despliegue</translation>
    </message>
    <message>
        <source>card.stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>card.stopping</source>
        <translation>Deteniendo...</translation>
    </message>
    <message>
        <source>card.start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>card.starting</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>card.gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>provision.complete</source>
        <translation>¡Despliegue completado!</translation>
    </message>
    <message>
        <source>provision.failed</source>
        <translation>Error en el despliegue</translation>
    </message>
    <message>
        <source>provision.deploying</source>
        <translation>Desplegando...</translation>
    </message>
    <message>
        <source>provision.step.serverCreating</source>
        <translation>Creando la instancia VPS</translation>
    </message>
    <message>
        <source>provision.step.serverBooting</source>
        <translation>Arrancando el servidor</translation>
    </message>
    <message>
        <source>provision.step.installingNodejs</source>
        <translation>Instalando Node.js 22</translation>
    </message>
    <message>
        <source>provision.step.installingOpenclaw</source>
        <translation>Instalando OpenClaw</translation>
    </message>
    <message>
        <source>provision.step.configuringNginx</source>
        <translation>Configurando Nginx</translation>
    </message>
    <message>
        <source>provision.step.configuringFirewall</source>
        <translation>Configurando el cortafuegos</translation>
    </message>
    <message>
        <source>provision.step.startingGateway</source>
        <translation>Iniciando el gateway de OpenClaw</translation>
    </message>
    <message>
        <source>provision.step.ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>provision.step.failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>status.running</source>
        <translation>Ejecutando</translation>
    </message>
    <message>
        <source>status.configuring</source>
        <translation>Configurando</translation>
    </message>
    <message>
        <source>status.stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>status.error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>status.unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>common.cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>common.confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>common.ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>common.loading</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>common.error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>common.success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>common.copied</source>
        <translation>Copiado: {url}</translation>
    </message>
    <message>
        <source>common.back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>common.close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>common.copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>common.show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>common.hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>language.label</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>aiConfig.keyNameHint</source>
        <translation>p. ej., Trabajo, Personal, Equipo</translation>
    </message>
    <message>
        <source>common.add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>common.save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>common.delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>common.tryAgain</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>common.notSaved</source>
        <translation>No se guardó: {reason}</translation>
    </message>
    <message>
        <source>common.keyringLocked</source>
        <translation>el llavero está bloqueado</translation>
    </message>
    <message>
        <source>common.keyringFailed</source>
        <translation>el llavero del sistema informó de un error</translation>
    </message>
    <message>
        <source>common.settingsNotWritten</source>
        <translation>no se pudo escribir la configuración en el disco</translation>
    </message>
    <message>
        <source>aiConfig.title</source>
        <translation>Modelos de IA</translation>
    </message>
    <message>
        <source>aiConfig.subtitle</source>
        <translation>Modelos de lenguaje</translation>
    </message>
    <message>
        <source>aiConfig.subtitleDesc</source>
        <translation>Configure proveedores de IA y seleccione modelos para su instancia de OpenClaw</translation>
    </message>
    <message>
        <source>aiConfig.defaultProvider</source>
        <translation>Proveedor predeterminado</translation>
    </message>
    <message>
        <source>aiConfig.defaultProviderDesc</source>
        <translation>Seleccione el proveedor de IA que se usará de forma predeterminada</translation>
    </message>
    <message>
        <source>aiConfig.configured</source>
        <translation>Configurado</translation>
    </message>
    <message>
        <source>aiConfig.active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>aiConfig.notConfigured</source>
        <translation>Haga clic para configurar los modelos de IA</translation>
    </message>
    <message>
        <source>aiConfig.apiKey</source>
        <translation>Clave de API</translation>
    </message>
    <message>
        <source>aiConfig.endpoint</source>
        <translation>URL del punto de conexión</translation>
    </message>
    <message>
        <source>aiConfig.model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>aiConfig.customModel</source>
        <translation>Nombre del modelo personalizado</translation>
    </message>
    <message>
        <source>aiConfig.customModelHint</source>
        <translation>p. ej., my-fine-tuned-model</translation>
    </message>
    <message>
        <source>aiConfig.setDefault</source>
        <translation>Establecer como predeterminado</translation>
    </message>
    <message>
        <source>aiConfig.clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>aiConfig.claudeDesc</source>
        <translation>Razonamiento y análisis avanzados</translation>
    </message>
    <message>
        <source>aiConfig.openaiDesc</source>
        <translation>IA multimodal versátil</translation>
    </message>
    <message>
        <source>aiConfig.geminiDesc</source>
        <translation>El modelo de IA más reciente de Google</translation>
    </message>
    <message>
        <source>aiConfig.localDesc</source>
        <translation>xAI Grok Code Fast</translation>
    </message>
    <message>
        <source>aiConfig.tapToSelect</source>
        <translation>Haga clic para seleccionar un modelo</translation>
    </message>
    <message>
        <source>aiConfig.custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>aiConfig.selectModel</source>
        <translation>Seleccionar modelo</translation>
    </message>
    <message>
        <source>aiConfig.useGlobal</source>
        <translation>Usar el valor predeterminado global</translation>
    </message>
    <message>
        <source>aiConfig.orChoose</source>
        <translation>o elegir por instancia</translation>
    </message>
    <message>
        <source>aiConfig.configureFirst</source>
        <translation>Configure primero un proveedor de IA</translation>
    </message>
    <message>
        <source>aiConfig.apiKeys</source>
        <translation>Claves de API</translation>
    </message>
    <message>
        <source>aiConfig.addKey</source>
        <translation>Añadir clave</translation>
    </message>
    <message>
        <source>aiConfig.keyName</source>
        <translation>Nombre de la clave</translation>
    </message>
    <message>
        <source>aiConfig.editKey</source>
        <translation>Editar clave</translation>
    </message>
    <message>
        <source>aiConfig.deleteKey</source>
        <translation>Eliminar clave</translation>
    </message>
    <message>
        <source>aiConfig.deleteKeyConfirm</source>
        <translation>¿Está seguro de que desea eliminar «{name}»?</translation>
    </message>
    <message>
        <source>aiConfig.default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>aiConfig.noKeysYet</source>
        <translation>Aún no hay claves de API configuradas</translation>
    </message>
    <message>
        <source>aiConfig.storeLocked</source>
        <translation>Su llavero está bloqueado, por lo que no se pudieron leer sus claves de API. Desbloquéelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>aiConfig.storeUnreadable</source>
        <translation>No se pudieron leer sus claves de API del llavero del sistema. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>aiConfig.selectKey</source>
        <translation>Seleccionar clave de API</translation>
    </message>
    <message>
        <source>aiConfig.applyToServer</source>
        <translation>Aplicar configuración de IA</translation>
    </message>
    <message>
        <source>aiConfig.syncing</source>
        <translation>Sincronizando...</translation>
    </message>
    <message>
        <source>aiConfig.syncSuccess</source>
        <translation>¡Configuración de IA aplicada al servidor! Reiniciando el gateway...</translation>
    </message>
    <message>
        <source>aiConfig.syncFailed</source>
        <translation>No se pudo sincronizar la configuración de IA</translation>
    </message>
    <message>
        <source>aiConfig.modelNotTaken</source>
        <translation>"{name}" está en ejecución pero no aceptó el nuevo modelo. Tu elección se conserva; envíala de nuevo cuando la claw responda.</translation>
    </message>
    <message>
        <source>chat.greeting</source>
        <translation>¿En qué puedo ayudarle
hoy?</translation>
    </message>
    <message>
        <source>chat.greetingSubtitle</source>
        <translation>Inicie una conversación con su asistente de IA</translation>
    </message>
    <message>
        <source>chat.inputHint</source>
        <translation>Mensaje...</translation>
    </message>
    <message>
        <source>chat.newSession</source>
        <translation>Nueva sesión</translation>
    </message>
    <message>
        <source>chat.chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>chat.nativeChat</source>
        <translation>Chat nativo</translation>
    </message>
    <message>
        <source>chat.nativeChatDesc</source>
        <translation>Experiencia de chat nativa y rápida</translation>
    </message>
    <message>
        <source>chat.webView</source>
        <translation>Interfaz de control web</translation>
    </message>
    <message>
        <source>chat.webViewDesc</source>
        <translation>Panel completo de OpenClaw en el navegador</translation>
    </message>
    <message>
        <source>cloudStorage.title</source>
        <translation>Almacenamiento en la nube</translation>
    </message>
    <message>
        <source>cloudStorage.subtitle</source>
        <translation>Almacenamiento de chats y multimedia</translation>
    </message>
    <message>
        <source>cloudStorage.subtitleDesc</source>
        <translation>Configure el almacenamiento en la nube para hacer copias de seguridad del historial de chat, imágenes, archivos y otros contenidos multimedia</translation>
    </message>
    <message>
        <source>cloudStorage.addRemote</source>
        <translation>Añadir remoto</translation>
    </message>
    <message>
        <source>cloudStorage.editRemote</source>
        <translation>Editar remoto</translation>
    </message>
    <message>
        <source>cloudStorage.deleteRemote</source>
        <translation>Eliminar remoto</translation>
    </message>
    <message>
        <source>cloudStorage.deleteConfirm</source>
        <translation>¿Está seguro de que desea eliminar «{name}»? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>cloudStorage.remoteName</source>
        <translation>Nombre del remoto</translation>
    </message>
    <message>
        <source>cloudStorage.selectProvider</source>
        <translation>Seleccionar proveedor</translation>
    </message>
    <message>
        <source>cloudStorage.configured</source>
        <translation>remoto(s) configurado(s)</translation>
    </message>
    <message>
        <source>cloudStorage.notConfigured</source>
        <translation>Copia de seguridad del historial de chat y multimedia</translation>
    </message>
    <message>
        <source>cloudStorage.notOnServer</source>
        <translation>Aún no está en el servidor</translation>
    </message>
    <message>
        <source>cloudStorage.sendAgain</source>
        <translation>Volver a enviar</translation>
    </message>
    <message>
        <source>cloudStorage.sending</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>cloudStorage.notSent</source>
        <translation>{name} se guardó en este equipo, pero no en el servidor: {reason}</translation>
    </message>
    <message>
        <source>cloudStorage.sent</source>
        <translation>{name} ya está en el servidor</translation>
    </message>
    <message>
        <source>cloudStorage.serverUnreachable</source>
        <translation>no se pudo contactar con el servidor</translation>
    </message>
    <message>
        <source>cloudStorage.serverSignInRefused</source>
        <translation>el servidor no aceptó su inicio de sesión</translation>
    </message>
    <message>
        <source>cloudStorage.notSignedIn</source>
        <translation>no has iniciado sesión</translation>
    </message>
    <message>
        <source>cloudStorage.serverFailed</source>
        <translation>el servidor tuvo un problema, HTTP {status}</translation>
    </message>
    <message>
        <source>cloudStorage.serverRefused</source>
        <translation>el servidor lo rechazó, HTTP {status}</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotes</source>
        <translation>No hay remotos configurados</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotesDesc</source>
        <translation>Añada un remoto de almacenamiento en la nube para hacer copias de seguridad automáticas del historial de chat, imágenes, archivos y otros contenidos multimedia</translation>
    </message>
    <message>
        <source>cloudStorage.storeLocked</source>
        <translation>Su llavero está bloqueado, por lo que no se pudieron leer sus remotos de almacenamiento. Desbloquéelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>cloudStorage.storeUnreadable</source>
        <translation>No se pudieron leer sus remotos de almacenamiento del llavero del sistema. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>cloudStorage.active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>cloudStorage.setActive</source>
        <translation>Establecer como activo</translation>
    </message>
    <message>
        <source>cloudStorage.autoSync</source>
        <translation>Sincronización automática</translation>
    </message>
    <message>
        <source>cloudStorage.optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>cloudStorage.syncNow</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>cloudStorage.syncAgain</source>
        <translation>Volver a sincronizar</translation>
    </message>
    <message>
        <source>cloudStorage.syncing</source>
        <translation>Sincronizando...</translation>
    </message>
    <message>
        <source>cloudStorage.syncSuccess</source>
        <translation>Copia de seguridad completada correctamente</translation>
    </message>
    <message>
        <source>cloudStorage.syncFailed</source>
        <translation>Error en la copia de seguridad</translation>
    </message>
    <message>
        <source>cloudStorage.backupNotStarted</source>
        <translation>el servidor no inició la copia de seguridad</translation>
    </message>
    <message>
        <source>cloudStorage.backupNoReason</source>
        <translation>el servidor no indicó el motivo</translation>
    </message>
    <message>
        <source>cloudStorage.backupTimedOut</source>
        <translation>no terminó a tiempo</translation>
    </message>
    <message>
        <source>cloudStorage.replyUnreadable</source>
        <translation>no se pudo leer la respuesta del servidor</translation>
    </message>
    <message>
        <source>cloudStorage.remoteNotOnServer</source>
        <translation>este remoto aún no está en el servidor ({reason})</translation>
    </message>
    <message>
        <source>cloudStorage.syncInProgress</source>
        <translation>Sincronización de la copia de seguridad en curso... Esto puede tardar unos minutos.</translation>
    </message>
    <message>
        <source>cloudStorage.persistentStorage</source>
        <translation>Almacenamiento en la nube</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMount</source>
        <translation>Almacenamiento persistente</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMountDesc</source>
        <translation>Monte el almacenamiento en la nube directamente en su instancia. El historial de chat se conserva tras reinicios y migraciones.</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMountInfo</source>
        <translation>Usa un montaje FUSE de rclone con caché VFS. Las escrituras se almacenan en caché localmente y se sincronizan con el almacenamiento en la nube de forma asíncrona.</translation>
    </message>
    <message>
        <source>cloudStorage.mountNow</source>
        <translation>Montar almacenamiento</translation>
    </message>
    <message>
        <source>cloudStorage.mount</source>
        <translation>Montar</translation>
    </message>
    <message>
        <source>cloudStorage.mounting</source>
        <translation>Montando...</translation>
    </message>
    <message>
        <source>cloudStorage.unmount</source>
        <translation>Desmontar</translation>
    </message>
    <message>
        <source>cloudStorage.unmounting</source>
        <translation>Desmontando...</translation>
    </message>
    <message>
        <source>cloudStorage.mountSuccess</source>
        <translation>Almacenamiento en la nube montado correctamente</translation>
    </message>
    <message>
        <source>cloudStorage.mountFailed</source>
        <translation>Error al montar</translation>
    </message>
    <message>
        <source>cloudStorage.mountNotConfirmed</source>
        <translation>el servidor no confirmó el montaje</translation>
    </message>
    <message>
        <source>cloudStorage.unmountSuccess</source>
        <translation>Almacenamiento en la nube desmontado</translation>
    </message>
    <message>
        <source>cloudStorage.unmountFailed</source>
        <translation>Error al desmontar</translation>
    </message>
    <message>
        <source>cloudStorage.unmountTitle</source>
        <translation>Desmontar almacenamiento</translation>
    </message>
    <message>
        <source>cloudStorage.unmountConfirm</source>
        <translation>¿Está seguro de que desea desmontar el almacenamiento en la nube? Sus datos permanecerán en la nube, pero no serán accesibles desde esta instancia.</translation>
    </message>
    <message>
        <source>cloudStorage.mounted</source>
        <translation>Montado</translation>
    </message>
    <message>
        <source>cloudStorage.notMounted</source>
        <translation>No montado</translation>
    </message>
    <message>
        <source>cloudStorage.mountStatusMounted</source>
        <translation>Montado</translation>
    </message>
    <message>
        <source>cloudStorage.mountStatusNotMounted</source>
        <translation>No montado</translation>
    </message>
    <message>
        <source>cloudStorage.selectMountRemote</source>
        <translation>Seleccione el almacenamiento que desea montar</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotesConfigured</source>
        <translation>No hay almacenamiento en la nube configurado. Añada primero un remoto.</translation>
    </message>
    <message>
        <source>cloudStorage.configure</source>
        <translation>Configurar</translation>
    </message>
</context>
</TS>
