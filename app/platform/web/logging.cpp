/*
 * Defines the web log category; by default it shows messages at info level and above.
 */
#include "logging.h"

Q_LOGGING_CATEGORY(lcWeb, "trelmane.web", QtInfoMsg)
