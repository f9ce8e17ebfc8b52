#pragma once

#include <QLoggingCategory>

// The container's own lines: each value it makes, at debug.
Q_DECLARE_LOGGING_CATEGORY(lcState)
