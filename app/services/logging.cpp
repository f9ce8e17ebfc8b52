/*
 * Defines the categories the header declares, each enabled from info level upward by default, so
 * debug lines stay off unless logging rules turn them on.
 */
#include "services/logging.h"

Q_LOGGING_CATEGORY(lcApi, "trelmane.api", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAuth, "trelmane.auth", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStartup, "trelmane.startup", QtInfoMsg)
Q_LOGGING_CATEGORY(lcClaws, "trelmane.claws", QtInfoMsg)
Q_LOGGING_CATEGORY(lcProvision, "trelmane.provision", QtInfoMsg)
Q_LOGGING_CATEGORY(lcChatService, "trelmane.chat.service", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDeviceIdentity, "trelmane.chat.identity", QtInfoMsg)
Q_LOGGING_CATEGORY(lcChatProvider, "trelmane.chat.provider", QtInfoMsg)
Q_LOGGING_CATEGORY(lcConfig, "trelmane.config", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLocale, "trelmane.locale", QtInfoMsg)
