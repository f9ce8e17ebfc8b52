#pragma once

#include <QLoggingCategory>

// The backend client's lines, the sign-in façade's and its providers', start-up's.
Q_DECLARE_LOGGING_CATEGORY(lcApi)
Q_DECLARE_LOGGING_CATEGORY(lcAuth)
Q_DECLARE_LOGGING_CATEGORY(lcStartup)

// The fleet's holder and the shared client's providers; the provisioning tracker.
Q_DECLARE_LOGGING_CATEGORY(lcClaws)
Q_DECLARE_LOGGING_CATEGORY(lcProvision)

// The gateway client's lines, per frame at debug level (off by default: a reply streams
// thousands of frames), the rest at info. No line ever holds a token or a key.
Q_DECLARE_LOGGING_CATEGORY(lcChatService)
Q_DECLARE_LOGGING_CATEGORY(lcDeviceIdentity)

// The chat holder's lines: connecting, the session, a reply that failed.
Q_DECLARE_LOGGING_CATEGORY(lcChatProvider)

// The configuration's holders: provider credentials, cloud storage, AI configuration. Never a
// credential, key or token value.
Q_DECLARE_LOGGING_CATEGORY(lcConfig)

// The language choice's holder: a choice that could not be stored.
Q_DECLARE_LOGGING_CATEGORY(lcLocale)
