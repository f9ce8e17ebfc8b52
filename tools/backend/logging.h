#pragma once

#include <QLoggingCategory>

// The backend stand-in's lines.
Q_DECLARE_LOGGING_CATEGORY(lcBackend)
