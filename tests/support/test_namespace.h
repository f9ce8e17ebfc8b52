// Scratch names, so that each test starts from nothing and never meets another's data.
#pragma once

#include <QString>

namespace trelmane::test {

// A secure-store namespace that no other test, run or user shares.
QString uniqueSecureStoreNamespace();

} // namespace trelmane::test
