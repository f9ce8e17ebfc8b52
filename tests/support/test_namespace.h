// Scratch names and addresses, so that each test starts from nothing and never meets another's data
// or peer.
#pragma once

#include <QString>

namespace trelmane::test {

// A secure-store namespace that no other test, run or user shares.
QString uniqueSecureStoreNamespace();
// host:port on loopback where nothing listens (a port just given up); empty when none was free.
QString unreachableHost();
// Points the app's backend address there; false when no port was free.
bool pointBackendAtClosedPort();

} // namespace trelmane::test
