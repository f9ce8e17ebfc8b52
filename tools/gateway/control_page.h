// The stand-in's own web page, in place of a gateway's control interface: plain HTTP on the
// gateway's port, self-contained (no scripts, styles or images fetched).
#pragma once

#include <QByteArray>

namespace trelmane::gateway {

QByteArray controlPageHtml();

} // namespace trelmane::gateway
