// The stand-in's own web page, in place of a gateway's control interface: plain HTTP on the
// gateway's port, self-contained (no scripts, styles or images fetched). Like the control pages
// of newer gateways, its script takes the token from the address's fragment, drops it from the
// address, and is written for current browsers: it orders its sessions with ECMAScript 2023's
// array methods (toSorted, toReversed, toSpliced, with). Whether they ran shows in the page and
// in its title: "OpenClaw Gateway - connected", or "OpenClaw Gateway - failed" with the error
// thrown on, as the page's console error.
#pragma once

#include <QByteArray>

namespace trelmane::gateway {

QByteArray controlPageHtml();

} // namespace trelmane::gateway
