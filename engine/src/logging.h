#pragma once

#include <QLoggingCategory>

// The plugin registry's lines: which plugin's service another one replaced (at debug).
Q_DECLARE_LOGGING_CATEGORY(lcPlugins)
