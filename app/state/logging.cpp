/*
 * Defines lcState; its debug lines stay hidden unless logging rules enable them.
 */
#include "state/logging.h"

Q_LOGGING_CATEGORY(lcState, "trelmane.state", QtInfoMsg)
