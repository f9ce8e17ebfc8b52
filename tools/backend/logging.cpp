/*
 * Defines the backend's log category, which shows info and above by default.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcBackend, "trelmane.tools.backend", QtInfoMsg)
