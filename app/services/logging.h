#pragma once

#include <QLoggingCategory>

// The gateway client's lines, per frame at debug level (off by default: a reply streams
// thousands of frames), the rest at info. No line ever holds a token or a key.
Q_DECLARE_LOGGING_CATEGORY(lcChatService)
Q_DECLARE_LOGGING_CATEGORY(lcDeviceIdentity)
