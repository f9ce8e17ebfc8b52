/*
 * Defines the plugin registry's logging category, which shows info and above by default.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcPlugins, "trelmane.engine.plugins", QtInfoMsg)
