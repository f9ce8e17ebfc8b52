#include "control_page.h"

namespace trelmane::gateway {

QByteArray controlPageHtml()
{
  return QByteArrayLiteral(R"(<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>OpenClaw Gateway</title>
<link rel="icon" href="data:,">
<style>
body { margin: 0; font: 14px/1.5 sans-serif; background: #f5f5f7; color: #1d1d1f; }
header { background: #1d1d1f; color: #fff; padding: 14px 24px; font-size: 17px; font-weight: 600; }
main { padding: 24px; display: grid; gap: 16px; grid-template-columns: repeat(auto-fill, minmax(240px, 1fr)); }
section { background: #fff; border: 1px solid #e0e0e0; border-radius: 10px; padding: 16px; }
h2 { margin: 0 0 8px; font-size: 15px; }
.ok { color: #2e7d32; font-weight: 600; }
code { background: #eee; padding: 1px 5px; border-radius: 4px; }
</style></head><body>
<header>OpenClaw Gateway</header>
<main>
<section><h2>Status</h2><p class="ok">&#9679; Connected</p><p>Protocol 3, on loopback.</p></section>
<section><h2>Sessions</h2><p><code>agent:main:main</code></p><p>1 active session</p></section>
<section><h2>Channels</h2><p>Web chat</p><p>No other channel configured.</p></section>
</main>
</body></html>
)");
}

} // namespace trelmane::gateway
