// The address a gateway page is opened at. The token goes in the fragment
// ("#token="): the gateway's page reads it there and keeps it in session
// storage, and a fragment never reaches a server, its logs, the history or a
// Referer header as a query would. A token is never sent to a plain http
// address other than loopback.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace trelmane::screens::gateway {

// The gateway address with the token in its fragment; without one for an empty
// token or an unencrypted address that is not loopback.
QUrl tokenisedAddress(const QString &gatewayUrl, const std::optional<QString> &token);
// A given address whose query carries "token": the token moves into the
// fragment (or goes, on an unencrypted address that is not loopback, as does
// one given in the fragment).
QUrl withTokenInFragment(const QUrl &address);
// Whether a token may travel to this address: https, or http to loopback.
bool mayCarryToken(const QUrl &address);
// The dialog's header: the address without its first "https://", or the claw's
// name without one.
QString dialogTitle(const std::optional<QString> &gatewayUrl, const QString &clawName);

} // namespace trelmane::screens::gateway
