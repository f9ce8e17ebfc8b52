<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>nav.claws</source>
        <translation>Когти</translation>
    </message>
    <message>
        <source>nav.settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>nav.account</source>
        <translation>Аккаунт</translation>
    </message>
    <message>
        <source>claws.title</source>
        <translation>Мои когти</translation>
    </message>
    <message>
        <source>claws.deploy</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>claws.deployOpenClaw</source>
        <translation>Развернуть OpenClaw</translation>
    </message>
    <message>
        <source>claws.testDeploy</source>
        <translation>Тестовое развёртывание (Vultr)</translation>
    </message>
    <message>
        <source>claws.noClawsYet</source>
        <translation>Когтей пока нет</translation>
    </message>
    <message>
        <source>claws.noClawsDesc</source>
        <translation>Разверните свой первый экземпляр OpenClaw
и начните пользоваться личным ИИ-ассистентом</translation>
    </message>
    <message>
        <source>claws.failedToLoad</source>
        <translation>Не удалось загрузить когти</translation>
    </message>
    <message>
        <source>claws.retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>claws.failureUnreachable</source>
        <translation>Не удалось связаться с сервером. Проверьте подключение к интернету и попробуйте снова.</translation>
    </message>
    <message>
        <source>claws.failureTimedOut</source>
        <translation>Сервер слишком долго не отвечал. Попробуйте ещё раз чуть позже.</translation>
    </message>
    <message>
        <source>claws.failureSignIn</source>
        <translation>Сервер не принял ваш вход. Попробуйте снова; если ошибка повторяется, перезапустите приложение.</translation>
    </message>
    <message>
        <source>claws.failureServer</source>
        <translation>На сервере возникла проблема. Попробуйте снова через несколько минут.</translation>
    </message>
    <message>
        <source>claws.failureUnreadable</source>
        <translation>Не удалось прочитать ответ сервера. Попробуйте позже.</translation>
    </message>
    <message>
        <source>claws.failureRefused</source>
        <translation>Сервер отклонил запрос. Попробуйте позже.</translation>
    </message>
    <message>
        <source>claws.failureAccountService</source>
        <translation>Не удалось выполнить вход: сервис аккаунтов недоступен. Проверьте подключение к интернету и попробуйте снова.</translation>
    </message>
    <message>
        <source>claws.failureKeyring</source>
        <translation>Не удалось прочитать данные входа: {reason}. Попробуйте снова.</translation>
    </message>
    <message>
        <source>claws.failureKeyringLocked</source>
        <translation>Связка ключей заблокирована, поэтому не удалось прочитать данные входа. Разблокируйте её и повторите попытку.</translation>
    </message>
    <message>
        <source>claws.failureSignedOut</source>
        <translation>Вы вышли из аккаунта. Войдите на вкладке «Аккаунт», чтобы увидеть свои когти.</translation>
    </message>
    <message>
        <source>claws.failureSignInRefused</source>
        <translation>Сервис аккаунтов больше не принимает ваш вход. Снова войдите через Google на вкладке «Аккаунт», чтобы увидеть свои когти.</translation>
    </message>
    <message>
        <source>claws.failureGuestRefused</source>
        <translation>Сервис аккаунтов больше не принимает вход этого гостя, поэтому его когти больше недоступны. Повторите, чтобы продолжить как новый гость.</translation>
    </message>
    <message>
        <source>claws.deleteClaw</source>
        <translation>Удалить коготь</translation>
    </message>
    <message>
        <source>claws.deleteConfirm</source>
        <translation>Вы уверены, что хотите удалить «{name}»? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>claws.cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>claws.delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>claws.deleting</source>
        <translation>Удаление «{name}»...</translation>
    </message>
    <message>
        <source>claws.deletedSuccess</source>
        <translation>Коготь «{name}» успешно удалён</translation>
    </message>
    <message>
        <source>claws.deleteFailed</source>
        <translation>Не удалось удалить «{name}»</translation>
    </message>
    <message>
        <source>claws.startFailed</source>
        <translation>Не удалось запустить «{name}»</translation>
    </message>
    <message>
        <source>claws.stopFailed</source>
        <translation>Не удалось остановить «{name}»</translation>
    </message>
    <message>
        <source>claws.gcpDeleteNote</source>
        <translation>Удаление ресурсов GCP может занять 1–2 минуты</translation>
    </message>
    <message>
        <source>claws.removingResources</source>
        <translation>Удаление облачных ресурсов</translation>
    </message>
    <message>
        <source>account.title</source>
        <translation>Аккаунт</translation>
    </message>
    <message>
        <source>account.guest</source>
        <translation>Гость</translation>
    </message>
    <message>
        <source>account.guestAccount</source>
        <translation>Гостевой аккаунт</translation>
    </message>
    <message>
        <source>account.linkGoogle</source>
        <translation>Привязать аккаунт Google</translation>
    </message>
    <message>
        <source>account.signIn</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>account.signOut</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>account.signOutConfirm</source>
        <translation>Вы уверены, что хотите выйти?</translation>
    </message>
    <message>
        <source>account.signOutGuestConfirm</source>
        <translation>Вы вошли как гость, а гость не может войти снова: после выхода когти и настройки этого гостевого аккаунта станут недоступны. Чтобы сохранить их, сначала привяжите аккаунт Google.</translation>
    </message>
    <message>
        <source>account.signingIn</source>
        <translation>Выполняется вход...</translation>
    </message>
    <message>
        <source>account.notSignedIn</source>
        <translation>Вход не выполнен</translation>
    </message>
    <message>
        <source>account.keyringLocked</source>
        <translation>Не удалось прочитать данные входа: {reason}. Разблокируйте её и повторите попытку.</translation>
    </message>
    <message>
        <source>account.keyringFailed</source>
        <translation>Не удалось прочитать данные входа: {reason}. Попробуйте снова.</translation>
    </message>
    <message>
        <source>account.accountServiceAway</source>
        <translation>Не удалось выполнить вход: сервис аккаунтов недоступен. Проверьте подключение к интернету и попробуйте снова.</translation>
    </message>
    <message>
        <source>account.refused</source>
        <translation>Сервис аккаунтов больше не принимает ваш вход. Снова войдите через Google, чтобы получить доступ к своим когтям и настройкам.</translation>
    </message>
    <message>
        <source>account.refusedGuest</source>
        <translation>Сервис аккаунтов больше не принимает вход этого гостя, поэтому его когти и настройки больше недоступны. Продолжите как новый гость или войдите через Google.</translation>
    </message>
    <message>
        <source>account.retry</source>
        <translation>Попробовать снова</translation>
    </message>
    <message>
        <source>account.newGuest</source>
        <translation>Продолжить как новый гость</translation>
    </message>
    <message>
        <source>account.helpSupport</source>
        <translation>Помощь и поддержка</translation>
    </message>
    <message>
        <source>account.privacyPolicy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>account.termsOfService</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>config.title</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>config.save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>config.saved</source>
        <translation>Конфигурация успешно сохранена</translation>
    </message>
    <message>
        <source>config.saveFailed</source>
        <translation>Не удалось сохранить: {error}</translation>
    </message>
    <message>
        <source>config.storeLocked</source>
        <translation>Связка ключей заблокирована, поэтому сохранённые учётные данные не удалось прочитать. Разблокируйте её и повторите попытку. Всё, что вы введёте тем временем, будет сохранено после их чтения.</translation>
    </message>
    <message>
        <source>config.storeUnreadable</source>
        <translation>Не удалось прочитать сохранённые учётные данные из системной связки ключей. Повторите попытку. Всё, что вы введёте тем временем, будет сохранено после их чтения.</translation>
    </message>
    <message>
        <source>config.cloudProviders</source>
        <translation>Облачные провайдеры</translation>
    </message>
    <message>
        <source>config.cloudProvidersDesc</source>
        <translation>Настройте API-токены для каждого облачного провайдера</translation>
    </message>
    <message>
        <source>card.configuringServer</source>
        <translation>Настройка сервера...</translation>
    </message>
    <message>
        <source>card.cancelDeploy</source>
        <translation>Отменить развёртывание</translation>
    </message>
    <message>
        <source>card.cancelling</source>
        <translation>Отмена...</translation>
    </message>
    <message>
        <source>card.cancelDeployTitle</source>
        <translation>Отмена развёртывания</translation>
    </message>
    <message>
        <source>card.cancelDeployConfirm</source>
        <translation>Вы уверены, что хотите отменить текущее развёртывание? Экземпляр сервера будет удалён.</translation>
    </message>
    <message>
        <source>card.continueDeploy</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>card.confirmCancel</source>
        <translation>Подтвердить отмену</translation>
    </message>
    <message>
        <source>card.deployTime</source>
        <translation>Время развёртывания: {time}</translation>
    </message>
    <message>
        <source>card.min</source>
        <translation>{m} мин {s} сек</translation>
    </message>
    <message>
        <source>card.sec</source>
        <translation>{s} сек</translation>
    </message>
    <message>
        <source>card.deployLogs</source>
        <translation>Журналы развёртывания</translation>
    </message>
    <message>
        <source>card.viewAll</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>card.collectingLogs</source>
        <translation>Сбор журналов...</translation>
    </message>
    <message>
        <source>card.deployLogDetails</source>
        <translation>Подробный журнал развёртывания</translation>
    </message>
    <message>
        <source>card.stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>card.stopping</source>
        <translation>Остановка...</translation>
    </message>
    <message>
        <source>card.start</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <source>card.starting</source>
        <translation>Запуск...</translation>
    </message>
    <message>
        <source>card.gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>provision.complete</source>
        <translation>Развёртывание завершено!</translation>
    </message>
    <message>
        <source>provision.failed</source>
        <translation>Ошибка развёртывания</translation>
    </message>
    <message>
        <source>provision.deploying</source>
        <translation>Развёртывание...</translation>
    </message>
    <message>
        <source>provision.step.serverCreating</source>
        <translation>Создание экземпляра VPS</translation>
    </message>
    <message>
        <source>provision.step.serverBooting</source>
        <translation>Загрузка сервера</translation>
    </message>
    <message>
        <source>provision.step.installingNodejs</source>
        <translation>Установка Node.js 22</translation>
    </message>
    <message>
        <source>provision.step.installingOpenclaw</source>
        <translation>Установка OpenClaw</translation>
    </message>
    <message>
        <source>provision.step.configuringNginx</source>
        <translation>Настройка Nginx</translation>
    </message>
    <message>
        <source>provision.step.configuringFirewall</source>
        <translation>Настройка брандмауэра</translation>
    </message>
    <message>
        <source>provision.step.startingGateway</source>
        <translation>Запуск шлюза OpenClaw</translation>
    </message>
    <message>
        <source>provision.step.ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>provision.step.failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>status.running</source>
        <translation>Работает</translation>
    </message>
    <message>
        <source>status.configuring</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>status.stopped</source>
        <translation>Остановлен</translation>
    </message>
    <message>
        <source>status.error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>status.unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>common.cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>common.confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>common.ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>common.loading</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>common.error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>common.success</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>common.copied</source>
        <translation>Скопировано: {url}</translation>
    </message>
    <message>
        <source>common.back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>common.close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>common.copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>common.show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>common.hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>language.label</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>aiConfig.keyNameHint</source>
        <translation>напр.: Работа, Личный, Команда</translation>
    </message>
    <message>
        <source>common.add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>common.save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>common.delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>common.tryAgain</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>common.notSaved</source>
        <translation>Не сохранено: {reason}</translation>
    </message>
    <message>
        <source>common.keyringLocked</source>
        <translation>связка ключей заблокирована</translation>
    </message>
    <message>
        <source>common.keyringFailed</source>
        <translation>системная связка ключей сообщила об ошибке</translation>
    </message>
    <message>
        <source>common.settingsNotWritten</source>
        <translation>не удалось записать настройки на диск</translation>
    </message>
    <message>
        <source>aiConfig.title</source>
        <translation>Модели ИИ</translation>
    </message>
    <message>
        <source>aiConfig.subtitle</source>
        <translation>Языковые модели</translation>
    </message>
    <message>
        <source>aiConfig.subtitleDesc</source>
        <translation>Настройте провайдеров ИИ и выберите модели для своего экземпляра OpenClaw</translation>
    </message>
    <message>
        <source>aiConfig.defaultProvider</source>
        <translation>Провайдер по умолчанию</translation>
    </message>
    <message>
        <source>aiConfig.defaultProviderDesc</source>
        <translation>Выберите провайдера ИИ, который будет использоваться по умолчанию</translation>
    </message>
    <message>
        <source>aiConfig.configured</source>
        <translation>Настроен</translation>
    </message>
    <message>
        <source>aiConfig.active</source>
        <translation>Активен</translation>
    </message>
    <message>
        <source>aiConfig.notConfigured</source>
        <translation>Нажмите, чтобы настроить модели ИИ</translation>
    </message>
    <message>
        <source>aiConfig.apiKey</source>
        <translation>API-ключ</translation>
    </message>
    <message>
        <source>aiConfig.endpoint</source>
        <translation>URL конечной точки</translation>
    </message>
    <message>
        <source>aiConfig.model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>aiConfig.customModel</source>
        <translation>Название пользовательской модели</translation>
    </message>
    <message>
        <source>aiConfig.customModelHint</source>
        <translation>например, my-fine-tuned-model</translation>
    </message>
    <message>
        <source>aiConfig.setDefault</source>
        <translation>Назначить по умолчанию</translation>
    </message>
    <message>
        <source>aiConfig.clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>aiConfig.claudeDesc</source>
        <translation>Продвинутые рассуждения и анализ</translation>
    </message>
    <message>
        <source>aiConfig.openaiDesc</source>
        <translation>Универсальный мультимодальный ИИ</translation>
    </message>
    <message>
        <source>aiConfig.geminiDesc</source>
        <translation>Новейшая модель ИИ от Google</translation>
    </message>
    <message>
        <source>aiConfig.localDesc</source>
        <translation>xAI Grok Code Fast</translation>
    </message>
    <message>
        <source>aiConfig.tapToSelect</source>
        <translation>Нажмите, чтобы выбрать модель</translation>
    </message>
    <message>
        <source>aiConfig.custom</source>
        <translation>Пользовательская</translation>
    </message>
    <message>
        <source>aiConfig.selectModel</source>
        <translation>Выберите модель</translation>
    </message>
    <message>
        <source>aiConfig.useGlobal</source>
        <translation>Использовать глобальные настройки</translation>
    </message>
    <message>
        <source>aiConfig.orChoose</source>
        <translation>или выберите для этого экземпляра</translation>
    </message>
    <message>
        <source>aiConfig.configureFirst</source>
        <translation>Сначала настройте провайдера ИИ</translation>
    </message>
    <message>
        <source>aiConfig.apiKeys</source>
        <translation>API-ключи</translation>
    </message>
    <message>
        <source>aiConfig.addKey</source>
        <translation>Добавить ключ</translation>
    </message>
    <message>
        <source>aiConfig.keyName</source>
        <translation>Название ключа</translation>
    </message>
    <message>
        <source>aiConfig.editKey</source>
        <translation>Изменить ключ</translation>
    </message>
    <message>
        <source>aiConfig.deleteKey</source>
        <translation>Удалить ключ</translation>
    </message>
    <message>
        <source>aiConfig.deleteKeyConfirm</source>
        <translation>Вы уверены, что хотите удалить «{name}»?</translation>
    </message>
    <message>
        <source>aiConfig.default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>aiConfig.noKeysYet</source>
        <translation>API-ключи ещё не настроены</translation>
    </message>
    <message>
        <source>aiConfig.storeLocked</source>
        <translation>Связка ключей заблокирована, поэтому ваши API-ключи не удалось прочитать. Разблокируйте её и повторите попытку.</translation>
    </message>
    <message>
        <source>aiConfig.storeUnreadable</source>
        <translation>Не удалось прочитать ваши API-ключи из системной связки ключей. Повторите попытку.</translation>
    </message>
    <message>
        <source>aiConfig.selectKey</source>
        <translation>Выберите API-ключ</translation>
    </message>
    <message>
        <source>aiConfig.applyToServer</source>
        <translation>Применить настройки ИИ</translation>
    </message>
    <message>
        <source>aiConfig.syncing</source>
        <translation>Синхронизация...</translation>
    </message>
    <message>
        <source>aiConfig.syncSuccess</source>
        <translation>Настройки ИИ применены на сервере! Перезапуск шлюза...</translation>
    </message>
    <message>
        <source>aiConfig.syncFailed</source>
        <translation>Не удалось синхронизировать настройки ИИ</translation>
    </message>
    <message>
        <source>aiConfig.modelNotTaken</source>
        <translation>«{name}» работает, но не принял новую модель. Ваш выбор сохранён; отправьте его снова, когда claw ответит.</translation>
    </message>
    <message>
        <source>chat.greeting</source>
        <translation>Чем я могу помочь
сегодня?</translation>
    </message>
    <message>
        <source>chat.greetingSubtitle</source>
        <translation>Начните разговор со своим ИИ-ассистентом</translation>
    </message>
    <message>
        <source>chat.inputHint</source>
        <translation>Сообщение...</translation>
    </message>
    <message>
        <source>chat.newSession</source>
        <translation>Новый сеанс</translation>
    </message>
    <message>
        <source>chat.chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>chat.nativeChat</source>
        <translation>Встроенный чат</translation>
    </message>
    <message>
        <source>chat.nativeChatDesc</source>
        <translation>Быстрый встроенный чат</translation>
    </message>
    <message>
        <source>chat.webView</source>
        <translation>Веб-интерфейс управления</translation>
    </message>
    <message>
        <source>chat.webViewDesc</source>
        <translation>Полная панель управления OpenClaw в браузере</translation>
    </message>
    <message>
        <source>cloudStorage.title</source>
        <translation>Облачное хранилище</translation>
    </message>
    <message>
        <source>cloudStorage.subtitle</source>
        <translation>Хранилище чатов и медиафайлов</translation>
    </message>
    <message>
        <source>cloudStorage.subtitleDesc</source>
        <translation>Настройте облачное хранилище для резервного копирования истории чатов, изображений, файлов и других медиафайлов</translation>
    </message>
    <message>
        <source>cloudStorage.addRemote</source>
        <translation>Добавить хранилище</translation>
    </message>
    <message>
        <source>cloudStorage.editRemote</source>
        <translation>Изменить хранилище</translation>
    </message>
    <message>
        <source>cloudStorage.deleteRemote</source>
        <translation>Удалить хранилище</translation>
    </message>
    <message>
        <source>cloudStorage.deleteConfirm</source>
        <translation>Вы уверены, что хотите удалить «{name}»? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>cloudStorage.remoteName</source>
        <translation>Имя хранилища</translation>
    </message>
    <message>
        <source>cloudStorage.selectProvider</source>
        <translation>Выберите провайдера</translation>
    </message>
    <message>
        <source>cloudStorage.configured</source>
        <translation>хранилищ настроено</translation>
    </message>
    <message>
        <source>cloudStorage.notConfigured</source>
        <translation>Резервное копирование истории чатов и медиафайлов</translation>
    </message>
    <message>
        <source>cloudStorage.notOnServer</source>
        <translation>Ещё не на сервере</translation>
    </message>
    <message>
        <source>cloudStorage.sendAgain</source>
        <translation>Отправить снова</translation>
    </message>
    <message>
        <source>cloudStorage.sending</source>
        <translation>Отправка...</translation>
    </message>
    <message>
        <source>cloudStorage.notSent</source>
        <translation>Хранилище «{name}» сохранено на этом компьютере, но не на сервере: {reason}</translation>
    </message>
    <message>
        <source>cloudStorage.sent</source>
        <translation>Хранилище «{name}» теперь на сервере</translation>
    </message>
    <message>
        <source>cloudStorage.serverUnreachable</source>
        <translation>сервер недоступен</translation>
    </message>
    <message>
        <source>cloudStorage.serverSignInRefused</source>
        <translation>сервер не принял ваш вход</translation>
    </message>
    <message>
        <source>cloudStorage.notSignedIn</source>
        <translation>вы не вошли в аккаунт</translation>
    </message>
    <message>
        <source>cloudStorage.serverFailed</source>
        <translation>на сервере произошла ошибка, HTTP {status}</translation>
    </message>
    <message>
        <source>cloudStorage.serverRefused</source>
        <translation>сервер отклонил запрос, HTTP {status}</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotes</source>
        <translation>Хранилища не настроены</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotesDesc</source>
        <translation>Добавьте облачное хранилище, чтобы автоматически создавать резервные копии истории чатов, изображений, файлов и других медиафайлов</translation>
    </message>
    <message>
        <source>cloudStorage.storeLocked</source>
        <translation>Связка ключей заблокирована, поэтому ваши хранилища не удалось прочитать. Разблокируйте её и повторите попытку.</translation>
    </message>
    <message>
        <source>cloudStorage.storeUnreadable</source>
        <translation>Не удалось прочитать ваши хранилища из системной связки ключей. Повторите попытку.</translation>
    </message>
    <message>
        <source>cloudStorage.active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>cloudStorage.setActive</source>
        <translation>Сделать активным</translation>
    </message>
    <message>
        <source>cloudStorage.autoSync</source>
        <translation>Автосинхронизация</translation>
    </message>
    <message>
        <source>cloudStorage.optional</source>
        <translation>необязательно</translation>
    </message>
    <message>
        <source>cloudStorage.syncNow</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>cloudStorage.syncAgain</source>
        <translation>Синхронизировать снова</translation>
    </message>
    <message>
        <source>cloudStorage.syncing</source>
        <translation>Синхронизация...</translation>
    </message>
    <message>
        <source>cloudStorage.syncSuccess</source>
        <translation>Резервное копирование успешно завершено</translation>
    </message>
    <message>
        <source>cloudStorage.syncFailed</source>
        <translation>Ошибка резервного копирования</translation>
    </message>
    <message>
        <source>cloudStorage.backupNotStarted</source>
        <translation>сервер не начал резервное копирование</translation>
    </message>
    <message>
        <source>cloudStorage.backupNoReason</source>
        <translation>сервер не сообщил причину</translation>
    </message>
    <message>
        <source>cloudStorage.backupTimedOut</source>
        <translation>оно не завершилось вовремя</translation>
    </message>
    <message>
        <source>cloudStorage.replyUnreadable</source>
        <translation>не удалось прочитать ответ сервера</translation>
    </message>
    <message>
        <source>cloudStorage.remoteNotOnServer</source>
        <translation>это хранилище ещё не на сервере ({reason})</translation>
    </message>
    <message>
        <source>cloudStorage.syncInProgress</source>
        <translation>Выполняется резервное копирование... Это может занять несколько минут.</translation>
    </message>
    <message>
        <source>cloudStorage.persistentStorage</source>
        <translation>Облачное хранилище</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMount</source>
        <translation>Постоянное хранилище</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMountDesc</source>
        <translation>Подключите облачное хранилище напрямую к своему экземпляру. История чатов сохраняется при перезагрузках и миграциях.</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMountInfo</source>
        <translation>Используется монтирование rclone FUSE с кэшем VFS. Записываемые данные кэшируются локально и асинхронно синхронизируются с облачным хранилищем.</translation>
    </message>
    <message>
        <source>cloudStorage.mountNow</source>
        <translation>Подключить хранилище</translation>
    </message>
    <message>
        <source>cloudStorage.mount</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>cloudStorage.mounting</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>cloudStorage.unmount</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>cloudStorage.unmounting</source>
        <translation>Отключение...</translation>
    </message>
    <message>
        <source>cloudStorage.mountSuccess</source>
        <translation>Облачное хранилище успешно подключено</translation>
    </message>
    <message>
        <source>cloudStorage.mountFailed</source>
        <translation>Не удалось подключить</translation>
    </message>
    <message>
        <source>cloudStorage.mountNotConfirmed</source>
        <translation>сервер не подтвердил подключение</translation>
    </message>
    <message>
        <source>cloudStorage.unmountSuccess</source>
        <translation>Облачное хранилище отключено</translation>
    </message>
    <message>
        <source>cloudStorage.unmountFailed</source>
        <translation>Не удалось отключить</translation>
    </message>
    <message>
        <source>cloudStorage.unmountTitle</source>
        <translation>Отключить хранилище</translation>
    </message>
    <message>
        <source>cloudStorage.unmountConfirm</source>
        <translation>Вы уверены, что хотите отключить облачное хранилище? Данные останутся в облаке, но будут недоступны из этого экземпляра.</translation>
    </message>
    <message>
        <source>cloudStorage.mounted</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>cloudStorage.notMounted</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>cloudStorage.mountStatusMounted</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>cloudStorage.mountStatusNotMounted</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>cloudStorage.selectMountRemote</source>
        <translation>Выберите хранилище для подключения</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotesConfigured</source>
        <translation>Облачное хранилище не настроено. Сначала добавьте хранилище.</translation>
    </message>
    <message>
        <source>cloudStorage.configure</source>
        <translation>Настроить</translation>
    </message>
</context>
</TS>
