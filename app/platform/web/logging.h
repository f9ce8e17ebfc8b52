#pragma once

#include <QLoggingCategory>

// The errors of the pages the web surface shows, at debug, without the secrets of an address.
Q_DECLARE_LOGGING_CATEGORY(lcWeb)
