/*
 * Defines the categories declared in logging.h; with QtInfoMsg as each one's threshold, their
 * debug lines stay off unless logging rules enable them.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcSecureStore, "trelmane.platform.securestore", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPreferences, "trelmane.platform.preferences", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUrlLauncher, "trelmane.platform.urllauncher", QtInfoMsg)
Q_LOGGING_CATEGORY(lcClipboard, "trelmane.platform.clipboard", QtInfoMsg)
Q_LOGGING_CATEGORY(lcServices, "trelmane.platform.services", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSignIn, "trelmane.platform.signin", QtInfoMsg)
