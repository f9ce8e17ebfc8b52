#pragma once

#include <QLoggingCategory>

// The fonts and text tables the module carries, and the tasks nobody awaits (what they drop).
Q_DECLARE_LOGGING_CATEGORY(lcFonts)
Q_DECLARE_LOGGING_CATEGORY(lcLocalizations)
Q_DECLARE_LOGGING_CATEGORY(lcTasks)
