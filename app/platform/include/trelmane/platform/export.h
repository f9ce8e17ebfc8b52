#pragma once

// The platform library is shared by the host, the application module and the tests.
#define TRELMANE_PLATFORM_EXPORT __attribute__((visibility("default")))
