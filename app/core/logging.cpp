/*
 * Defines the three categories; each shows info and above by default.
 */
#include "core/logging.h"

Q_LOGGING_CATEGORY(lcFonts, "trelmane.fonts", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLocalizations, "trelmane.localizations", QtInfoMsg)
Q_LOGGING_CATEGORY(lcTasks, "trelmane.tasks", QtInfoMsg)
