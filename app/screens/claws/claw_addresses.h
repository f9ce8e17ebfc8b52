// The addresses a claw card shows and opens, from what the backend reported, by the claw's host
// rules (models::isUnderDomain, models::isDnsLabel).
#pragma once

#include "models/claw.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace trelmane::screens::claws {

struct AddressRow {
  QString label; // empty: the row has no chip
  QString text;  // what the row shows and what copying copies
  QUrl url;      // what the globe opens (before the token); invalid: nothing to open
  bool highlighted = false;
  friend bool operator==(const AddressRow &, const AddressRow &) = default;
};

// "<subdomain>.<hosted gateway domain>" for a valid subdomain.
std::optional<QString> hostedHost(const models::Claw &claw);
// The platform address the gateway answers at itself, as https (the IP port for an address).
std::optional<QUrl> providerUrl(const models::Claw &claw);

// No rows without an address; two (hosted, then provider) for a dual-address platform; else one.
QList<AddressRow> addressRows(const models::Claw &claw);

} // namespace trelmane::screens::claws
