#pragma once

#include <QLoggingCategory>

// The screens' lines: the chat page, the deploy action, the gateway page's address.
Q_DECLARE_LOGGING_CATEGORY(lcChatScreen)
Q_DECLARE_LOGGING_CATEGORY(lcDeploy)
Q_DECLARE_LOGGING_CATEGORY(lcGatewayAddress)
