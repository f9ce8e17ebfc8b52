<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>nav.claws</source>
        <translation>Claws</translation>
    </message>
    <message>
        <source>nav.settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>nav.account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>claws.title</source>
        <translation>Meus Claws</translation>
    </message>
    <message>
        <source>claws.deploy</source>
        <translation>Implantar</translation>
    </message>
    <message>
        <source>claws.deployOpenClaw</source>
        <translation>Implantar OpenClaw</translation>
    </message>
    <message>
        <source>claws.testDeploy</source>
        <translation>Implantação de teste (Vultr)</translation>
    </message>
    <message>
        <source>claws.noClawsYet</source>
        <translation>Nenhum Claw ainda</translation>
    </message>
    <message>
        <source>claws.noClawsDesc</source>
        <translation>Implante sua primeira instância do OpenClaw
e comece a usar seu assistente de IA privado</translation>
    </message>
    <message>
        <source>claws.failedToLoad</source>
        <translation>Falha ao carregar os Claws</translation>
    </message>
    <message>
        <source>claws.retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>claws.failureUnreachable</source>
        <translation>Não foi possível contactar o servidor. Verifique a sua ligação à internet e tente novamente.</translation>
    </message>
    <message>
        <source>claws.failureTimedOut</source>
        <translation>O servidor demorou demasiado a responder. Tente novamente daqui a pouco.</translation>
    </message>
    <message>
        <source>claws.failureSignIn</source>
        <translation>O servidor não aceitou o seu início de sessão. Tente novamente; se continuar a falhar, reinicie a aplicação.</translation>
    </message>
    <message>
        <source>claws.failureServer</source>
        <translation>O servidor teve um problema. Tente novamente dentro de alguns minutos.</translation>
    </message>
    <message>
        <source>claws.failureUnreadable</source>
        <translation>Não foi possível ler a resposta do servidor. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>claws.failureRefused</source>
        <translation>O servidor recusou o pedido. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>claws.failureAccountService</source>
        <translation>Não foi possível iniciar a sua sessão: não foi possível contactar o serviço de contas. Verifique a sua ligação à internet e tente novamente.</translation>
    </message>
    <message>
        <source>claws.failureKeyring</source>
        <translation>Não foi possível ler o seu início de sessão: {reason}. Tente novamente.</translation>
    </message>
    <message>
        <source>claws.failureKeyringLocked</source>
        <translation>O seu chaveiro está bloqueado, por isso não foi possível ler o seu início de sessão. Desbloqueie-o e tente novamente.</translation>
    </message>
    <message>
        <source>claws.failureSignedOut</source>
        <translation>Terminou a sessão. Inicie sessão no separador Conta para ver os seus claws.</translation>
    </message>
    <message>
        <source>claws.failureSignInRefused</source>
        <translation>O serviço de contas já não aceita o seu início de sessão. Entre novamente com o Google no separador Conta para ver os seus claws.</translation>
    </message>
    <message>
        <source>claws.failureGuestRefused</source>
        <translation>O serviço de contas já não aceita o início de sessão deste convidado, por isso os seus claws já não podem ser acedidos. Tente novamente para continuar como um novo convidado.</translation>
    </message>
    <message>
        <source>claws.deleteClaw</source>
        <translation>Excluir Claw</translation>
    </message>
    <message>
        <source>claws.deleteConfirm</source>
        <translation>Tem certeza de que deseja excluir “{name}”? Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>claws.cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>claws.delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>claws.deleting</source>
        <translation>Excluindo “{name}”...</translation>
    </message>
    <message>
        <source>claws.deletedSuccess</source>
        <translation>“{name}” excluído com sucesso</translation>
    </message>
    <message>
        <source>claws.deleteFailed</source>
        <translation>Falha ao excluir “{name}”</translation>
    </message>
    <message>
        <source>claws.startFailed</source>
        <translation>Não foi possível iniciar "{name}"</translation>
    </message>
    <message>
        <source>claws.stopFailed</source>
        <translation>Não foi possível parar "{name}"</translation>
    </message>
    <message>
        <source>claws.gcpDeleteNote</source>
        <translation>A exclusão dos recursos do GCP pode levar de 1 a 2 minutos</translation>
    </message>
    <message>
        <source>claws.removingResources</source>
        <translation>Removendo recursos da nuvem</translation>
    </message>
    <message>
        <source>account.title</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>account.guest</source>
        <translation>Convidado</translation>
    </message>
    <message>
        <source>account.guestAccount</source>
        <translation>Conta de convidado</translation>
    </message>
    <message>
        <source>account.linkGoogle</source>
        <translation>Vincular conta do Google</translation>
    </message>
    <message>
        <source>account.signIn</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>account.signOut</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>account.signOutConfirm</source>
        <translation>Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>account.signOutGuestConfirm</source>
        <translation>Você entrou como convidado, e um convidado não pode entrar novamente: ao sair, os claws e as configurações desta conta de convidado não poderão mais ser acessados. Vincule primeiro uma conta do Google para mantê-los.</translation>
    </message>
    <message>
        <source>account.signingIn</source>
        <translation>A iniciar sessão...</translation>
    </message>
    <message>
        <source>account.notSignedIn</source>
        <translation>Sem sessão iniciada</translation>
    </message>
    <message>
        <source>account.keyringLocked</source>
        <translation>Não foi possível ler o seu início de sessão: {reason}. Desbloqueie-o e tente novamente.</translation>
    </message>
    <message>
        <source>account.keyringFailed</source>
        <translation>Não foi possível ler o seu início de sessão: {reason}. Tente novamente.</translation>
    </message>
    <message>
        <source>account.accountServiceAway</source>
        <translation>Não foi possível iniciar a sua sessão: não foi possível contactar o serviço de contas. Verifique a sua ligação à internet e tente novamente.</translation>
    </message>
    <message>
        <source>account.refused</source>
        <translation>O serviço de contas já não aceita o seu início de sessão. Entre novamente com o Google para aceder aos seus claws e definições.</translation>
    </message>
    <message>
        <source>account.refusedGuest</source>
        <translation>O serviço de contas já não aceita o início de sessão deste convidado, por isso os seus claws e definições já não podem ser acedidos. Continue como um novo convidado ou entre com o Google.</translation>
    </message>
    <message>
        <source>account.retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>account.newGuest</source>
        <translation>Continuar como novo convidado</translation>
    </message>
    <message>
        <source>account.helpSupport</source>
        <translation>Ajuda e suporte</translation>
    </message>
    <message>
        <source>account.privacyPolicy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>account.termsOfService</source>
        <translation>Termos de serviço</translation>
    </message>
    <message>
        <source>config.title</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>config.save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>config.saved</source>
        <translation>Configuração salva com sucesso</translation>
    </message>
    <message>
        <source>config.saveFailed</source>
        <translation>Falha ao salvar: {error}</translation>
    </message>
    <message>
        <source>config.storeLocked</source>
        <translation>Seu chaveiro está bloqueado, por isso suas credenciais salvas não puderam ser lidas. Desbloqueie-o e tente novamente. O que você digitar enquanto isso será salvo assim que elas forem lidas.</translation>
    </message>
    <message>
        <source>config.storeUnreadable</source>
        <translation>Suas credenciais salvas não puderam ser lidas do chaveiro do sistema. Tente novamente. O que você digitar enquanto isso será salvo assim que elas forem lidas.</translation>
    </message>
    <message>
        <source>config.cloudProviders</source>
        <translation>Provedores de nuvem</translation>
    </message>
    <message>
        <source>config.cloudProvidersDesc</source>
        <translation>Configure os tokens de API de cada provedor de nuvem</translation>
    </message>
    <message>
        <source>card.configuringServer</source>
        <translation>Configurando o servidor...</translation>
    </message>
    <message>
        <source>card.cancelDeploy</source>
        <translation>Cancelar implantação</translation>
    </message>
    <message>
        <source>card.cancelling</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>card.cancelDeployTitle</source>
        <translation>Cancelar implantação</translation>
    </message>
    <message>
        <source>card.cancelDeployConfirm</source>
        <translation>Tem certeza de que deseja cancelar a implantação atual? A instância do servidor será excluída.</translation>
    </message>
    <message>
        <source>card.continueDeploy</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>card.confirmCancel</source>
        <translation>Confirmar cancelamento</translation>
    </message>
    <message>
        <source>card.deployTime</source>
        <translation>Tempo de implantação: {time}</translation>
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
        <translation>Logs de implantação</translation>
    </message>
    <message>
        <source>card.viewAll</source>
        <translation>Ver tudo</translation>
    </message>
    <message>
        <source>card.collectingLogs</source>
        <translation>Coletando logs...</translation>
    </message>
    <message>
        <source>card.deployLogDetails</source>
        <translation>Detalhes do log de implantação</translation>
    </message>
    <message>
        <source>card.stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>card.stopping</source>
        <translation>Parando...</translation>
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
        <translation>Implantação concluída!</translation>
    </message>
    <message>
        <source>provision.failed</source>
        <translation>Falha na implantação</translation>
    </message>
    <message>
        <source>provision.deploying</source>
        <translation>Implantando...</translation>
    </message>
    <message>
        <source>provision.step.serverCreating</source>
        <translation>Criando a instância VPS</translation>
    </message>
    <message>
        <source>provision.step.serverBooting</source>
        <translation>Inicializando o servidor</translation>
    </message>
    <message>
        <source>provision.step.installingNodejs</source>
        <translation>Instalando o Node.js 22</translation>
    </message>
    <message>
        <source>provision.step.installingOpenclaw</source>
        <translation>Instalando o OpenClaw</translation>
    </message>
    <message>
        <source>provision.step.configuringNginx</source>
        <translation>Configurando o Nginx</translation>
    </message>
    <message>
        <source>provision.step.configuringFirewall</source>
        <translation>Configurando o firewall</translation>
    </message>
    <message>
        <source>provision.step.startingGateway</source>
        <translation>Iniciando o gateway do OpenClaw</translation>
    </message>
    <message>
        <source>provision.step.ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>provision.step.failed</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>status.running</source>
        <translation>Executando</translation>
    </message>
    <message>
        <source>status.configuring</source>
        <translation>Configurando</translation>
    </message>
    <message>
        <source>status.stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>status.error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>status.unknown</source>
        <translation>Desconhecido</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>common.loading</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>common.error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>common.success</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>common.copied</source>
        <translation>Copiado: {url}</translation>
    </message>
    <message>
        <source>common.back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>common.close</source>
        <translation>Fechar</translation>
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
        <translation>ex.: Trabalho, Pessoal, Equipe</translation>
    </message>
    <message>
        <source>common.add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>common.save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>common.delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>common.tryAgain</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>common.notSaved</source>
        <translation>Não salvo: {reason}</translation>
    </message>
    <message>
        <source>common.keyringLocked</source>
        <translation>o chaveiro está bloqueado</translation>
    </message>
    <message>
        <source>common.keyringFailed</source>
        <translation>o chaveiro do sistema relatou um erro</translation>
    </message>
    <message>
        <source>common.settingsNotWritten</source>
        <translation>não foi possível gravar as configurações no disco</translation>
    </message>
    <message>
        <source>aiConfig.title</source>
        <translation>Modelos de IA</translation>
    </message>
    <message>
        <source>aiConfig.subtitle</source>
        <translation>Modelos de linguagem</translation>
    </message>
    <message>
        <source>aiConfig.subtitleDesc</source>
        <translation>Configure provedores de IA e selecione modelos para sua instância do OpenClaw</translation>
    </message>
    <message>
        <source>aiConfig.defaultProvider</source>
        <translation>Provedor padrão</translation>
    </message>
    <message>
        <source>aiConfig.defaultProviderDesc</source>
        <translation>Selecione qual provedor de IA usar por padrão</translation>
    </message>
    <message>
        <source>aiConfig.configured</source>
        <translation>Configurado</translation>
    </message>
    <message>
        <source>aiConfig.active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>aiConfig.notConfigured</source>
        <translation>Clique para configurar os modelos de IA</translation>
    </message>
    <message>
        <source>aiConfig.apiKey</source>
        <translation>Chave de API</translation>
    </message>
    <message>
        <source>aiConfig.endpoint</source>
        <translation>URL do endpoint</translation>
    </message>
    <message>
        <source>aiConfig.model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>aiConfig.customModel</source>
        <translation>Nome do modelo personalizado</translation>
    </message>
    <message>
        <source>aiConfig.customModelHint</source>
        <translation>ex.: my-fine-tuned-model</translation>
    </message>
    <message>
        <source>aiConfig.setDefault</source>
        <translation>Definir como padrão</translation>
    </message>
    <message>
        <source>aiConfig.clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>aiConfig.claudeDesc</source>
        <translation>Raciocínio e análise avançados</translation>
    </message>
    <message>
        <source>aiConfig.openaiDesc</source>
        <translation>IA multimodal versátil</translation>
    </message>
    <message>
        <source>aiConfig.geminiDesc</source>
        <translation>O modelo de IA mais recente do Google</translation>
    </message>
    <message>
        <source>aiConfig.localDesc</source>
        <translation>xAI Grok Code Fast</translation>
    </message>
    <message>
        <source>aiConfig.tapToSelect</source>
        <translation>Clique para selecionar um modelo</translation>
    </message>
    <message>
        <source>aiConfig.custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>aiConfig.selectModel</source>
        <translation>Selecionar modelo</translation>
    </message>
    <message>
        <source>aiConfig.useGlobal</source>
        <translation>Usar padrão global</translation>
    </message>
    <message>
        <source>aiConfig.orChoose</source>
        <translation>ou escolher por instância</translation>
    </message>
    <message>
        <source>aiConfig.configureFirst</source>
        <translation>Configure um provedor de IA primeiro</translation>
    </message>
    <message>
        <source>aiConfig.apiKeys</source>
        <translation>Chaves de API</translation>
    </message>
    <message>
        <source>aiConfig.addKey</source>
        <translation>Adicionar chave</translation>
    </message>
    <message>
        <source>aiConfig.keyName</source>
        <translation>Nome da chave</translation>
    </message>
    <message>
        <source>aiConfig.editKey</source>
        <translation>Editar chave</translation>
    </message>
    <message>
        <source>aiConfig.deleteKey</source>
        <translation>Excluir chave</translation>
    </message>
    <message>
        <source>aiConfig.deleteKeyConfirm</source>
        <translation>Tem certeza de que deseja excluir “{name}”?</translation>
    </message>
    <message>
        <source>aiConfig.default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>aiConfig.noKeysYet</source>
        <translation>Nenhuma chave de API configurada ainda</translation>
    </message>
    <message>
        <source>aiConfig.storeLocked</source>
        <translation>Seu chaveiro está bloqueado, por isso suas chaves de API não puderam ser lidas. Desbloqueie-o e tente novamente.</translation>
    </message>
    <message>
        <source>aiConfig.storeUnreadable</source>
        <translation>Não foi possível ler suas chaves de API do chaveiro do sistema. Tente novamente.</translation>
    </message>
    <message>
        <source>aiConfig.selectKey</source>
        <translation>Selecionar chave de API</translation>
    </message>
    <message>
        <source>aiConfig.applyToServer</source>
        <translation>Aplicar configuração de IA</translation>
    </message>
    <message>
        <source>aiConfig.syncing</source>
        <translation>Sincronizando...</translation>
    </message>
    <message>
        <source>aiConfig.syncSuccess</source>
        <translation>Configuração de IA aplicada ao servidor! Reiniciando o gateway...</translation>
    </message>
    <message>
        <source>aiConfig.syncFailed</source>
        <translation>Falha ao sincronizar a configuração de IA</translation>
    </message>
    <message>
        <source>aiConfig.modelNotTaken</source>
        <translation>"{name}" está em execução, mas não aceitou o novo modelo. Sua escolha foi mantida; envie-a novamente quando a claw responder.</translation>
    </message>
    <message>
        <source>chat.greeting</source>
        <translation>Como posso ajudar você
hoje?</translation>
    </message>
    <message>
        <source>chat.greetingSubtitle</source>
        <translation>Inicie uma conversa com seu assistente de IA</translation>
    </message>
    <message>
        <source>chat.inputHint</source>
        <translation>Mensagem...</translation>
    </message>
    <message>
        <source>chat.newSession</source>
        <translation>Nova sessão</translation>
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
        <translation>Experiência de chat nativa e rápida</translation>
    </message>
    <message>
        <source>chat.webView</source>
        <translation>Interface de controle web</translation>
    </message>
    <message>
        <source>chat.webViewDesc</source>
        <translation>Painel completo do OpenClaw no navegador</translation>
    </message>
    <message>
        <source>cloudStorage.title</source>
        <translation>Armazenamento em nuvem</translation>
    </message>
    <message>
        <source>cloudStorage.subtitle</source>
        <translation>Armazenamento de chats e mídia</translation>
    </message>
    <message>
        <source>cloudStorage.subtitleDesc</source>
        <translation>Configure o armazenamento em nuvem para fazer backup do histórico de chat, imagens, arquivos e outras mídias</translation>
    </message>
    <message>
        <source>cloudStorage.addRemote</source>
        <translation>Adicionar remoto</translation>
    </message>
    <message>
        <source>cloudStorage.editRemote</source>
        <translation>Editar remoto</translation>
    </message>
    <message>
        <source>cloudStorage.deleteRemote</source>
        <translation>Excluir remoto</translation>
    </message>
    <message>
        <source>cloudStorage.deleteConfirm</source>
        <translation>Tem certeza de que deseja excluir “{name}”? Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>cloudStorage.remoteName</source>
        <translation>Nome do remoto</translation>
    </message>
    <message>
        <source>cloudStorage.selectProvider</source>
        <translation>Selecionar provedor</translation>
    </message>
    <message>
        <source>cloudStorage.configured</source>
        <translation>remoto(s) configurado(s)</translation>
    </message>
    <message>
        <source>cloudStorage.notConfigured</source>
        <translation>Backup do histórico de chat e mídia</translation>
    </message>
    <message>
        <source>cloudStorage.notOnServer</source>
        <translation>Ainda não está no servidor</translation>
    </message>
    <message>
        <source>cloudStorage.sendAgain</source>
        <translation>Enviar novamente</translation>
    </message>
    <message>
        <source>cloudStorage.sending</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>cloudStorage.notSent</source>
        <translation>{name} foi mantido neste computador, mas não no servidor: {reason}</translation>
    </message>
    <message>
        <source>cloudStorage.sent</source>
        <translation>{name} agora está no servidor</translation>
    </message>
    <message>
        <source>cloudStorage.serverUnreachable</source>
        <translation>não foi possível acessar o servidor</translation>
    </message>
    <message>
        <source>cloudStorage.serverSignInRefused</source>
        <translation>o servidor não aceitou seu login</translation>
    </message>
    <message>
        <source>cloudStorage.notSignedIn</source>
        <translation>não tem sessão iniciada</translation>
    </message>
    <message>
        <source>cloudStorage.serverFailed</source>
        <translation>o servidor teve um problema, HTTP {status}</translation>
    </message>
    <message>
        <source>cloudStorage.serverRefused</source>
        <translation>o servidor o recusou, HTTP {status}</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotes</source>
        <translation>Nenhum remoto configurado</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotesDesc</source>
        <translation>Adicione um remoto de armazenamento em nuvem para fazer backup automático do histórico de chat, imagens, arquivos e outras mídias</translation>
    </message>
    <message>
        <source>cloudStorage.storeLocked</source>
        <translation>Seu chaveiro está bloqueado, por isso seus remotos de armazenamento não puderam ser lidos. Desbloqueie-o e tente novamente.</translation>
    </message>
    <message>
        <source>cloudStorage.storeUnreadable</source>
        <translation>Não foi possível ler seus remotos de armazenamento do chaveiro do sistema. Tente novamente.</translation>
    </message>
    <message>
        <source>cloudStorage.active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>cloudStorage.setActive</source>
        <translation>Definir como ativo</translation>
    </message>
    <message>
        <source>cloudStorage.autoSync</source>
        <translation>Sincronização automática</translation>
    </message>
    <message>
        <source>cloudStorage.optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>cloudStorage.syncNow</source>
        <translation>Sincronizar agora</translation>
    </message>
    <message>
        <source>cloudStorage.syncAgain</source>
        <translation>Sincronizar novamente</translation>
    </message>
    <message>
        <source>cloudStorage.syncing</source>
        <translation>Sincronizando...</translation>
    </message>
    <message>
        <source>cloudStorage.syncSuccess</source>
        <translation>Backup concluído com sucesso</translation>
    </message>
    <message>
        <source>cloudStorage.syncFailed</source>
        <translation>Falha no backup</translation>
    </message>
    <message>
        <source>cloudStorage.backupNotStarted</source>
        <translation>o servidor não iniciou o backup</translation>
    </message>
    <message>
        <source>cloudStorage.backupNoReason</source>
        <translation>o servidor não informou o motivo</translation>
    </message>
    <message>
        <source>cloudStorage.backupTimedOut</source>
        <translation>não terminou a tempo</translation>
    </message>
    <message>
        <source>cloudStorage.replyUnreadable</source>
        <translation>não foi possível ler a resposta do servidor</translation>
    </message>
    <message>
        <source>cloudStorage.remoteNotOnServer</source>
        <translation>este remoto ainda não está no servidor ({reason})</translation>
    </message>
    <message>
        <source>cloudStorage.syncInProgress</source>
        <translation>Sincronização do backup em andamento... Isso pode levar alguns minutos.</translation>
    </message>
    <message>
        <source>cloudStorage.persistentStorage</source>
        <translation>Armazenamento em nuvem</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMount</source>
        <translation>Armazenamento persistente</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMountDesc</source>
        <translation>Monte o armazenamento em nuvem diretamente na sua instância. O histórico de chat é preservado após reinicializações e migrações.</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMountInfo</source>
        <translation>Usa montagem FUSE do rclone com cache VFS. As gravações são armazenadas em cache localmente e sincronizadas com o armazenamento em nuvem de forma assíncrona.</translation>
    </message>
    <message>
        <source>cloudStorage.mountNow</source>
        <translation>Montar armazenamento</translation>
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
        <translation>Armazenamento em nuvem montado com sucesso</translation>
    </message>
    <message>
        <source>cloudStorage.mountFailed</source>
        <translation>Falha ao montar</translation>
    </message>
    <message>
        <source>cloudStorage.mountNotConfirmed</source>
        <translation>o servidor não confirmou a montagem</translation>
    </message>
    <message>
        <source>cloudStorage.unmountSuccess</source>
        <translation>Armazenamento em nuvem desmontado</translation>
    </message>
    <message>
        <source>cloudStorage.unmountFailed</source>
        <translation>Falha ao desmontar</translation>
    </message>
    <message>
        <source>cloudStorage.unmountTitle</source>
        <translation>Desmontar armazenamento</translation>
    </message>
    <message>
        <source>cloudStorage.unmountConfirm</source>
        <translation>Tem certeza de que deseja desmontar o armazenamento em nuvem? Seus dados permanecerão na nuvem, mas não estarão acessíveis a partir desta instância.</translation>
    </message>
    <message>
        <source>cloudStorage.mounted</source>
        <translation>Montado</translation>
    </message>
    <message>
        <source>cloudStorage.notMounted</source>
        <translation>Não montado</translation>
    </message>
    <message>
        <source>cloudStorage.mountStatusMounted</source>
        <translation>Montado</translation>
    </message>
    <message>
        <source>cloudStorage.mountStatusNotMounted</source>
        <translation>Não montado</translation>
    </message>
    <message>
        <source>cloudStorage.selectMountRemote</source>
        <translation>Selecione o armazenamento a ser montado</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotesConfigured</source>
        <translation>Nenhum armazenamento em nuvem configurado. Adicione um remoto primeiro.</translation>
    </message>
    <message>
        <source>cloudStorage.configure</source>
        <translation>Configurar</translation>
    </message>
</context>
</TS>
