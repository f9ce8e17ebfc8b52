// The stand-in's web page, in place of a gateway's own control interface: a small chat-like
// page with styles and a script, the same for every browser that opens it. Once loaded it asks
// for "/loaded", so that whoever started the stand-in learns the page is up.
#pragma once

#include <QByteArray>

namespace trelmane::gateway {

QByteArray controlPage();

} // namespace trelmane::gateway
