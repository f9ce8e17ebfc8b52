#include "services/logging.h"

Q_LOGGING_CATEGORY(lcChatService, "trelmane.chat.service", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDeviceIdentity, "trelmane.chat.identity", QtInfoMsg)
