/*
 * Defines the screens' logging categories, each showing info messages and above by default.
 */
#include "screens/logging.h"

Q_LOGGING_CATEGORY(lcChatScreen, "trelmane.chat.screen", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDeploy, "trelmane.deploy", QtInfoMsg)
Q_LOGGING_CATEGORY(lcGatewayAddress, "trelmane.gateway.address", QtInfoMsg)
