#pragma once

#include <QLoggingCategory>

// One category per concern. None of them ever carries a secret value or a preference's value.
Q_DECLARE_LOGGING_CATEGORY(lcSecureStore)
Q_DECLARE_LOGGING_CATEGORY(lcPreferences)
Q_DECLARE_LOGGING_CATEGORY(lcUrlLauncher)
Q_DECLARE_LOGGING_CATEGORY(lcClipboard)
Q_DECLARE_LOGGING_CATEGORY(lcServices)
Q_DECLARE_LOGGING_CATEGORY(lcSignIn)
