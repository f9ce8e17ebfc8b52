#include "control_page.h"

namespace trelmane::gateway {

QByteArray controlPageHtml()
{
  // The session list is built from three sample entries. Sorted by "at" they run cron (1), old
  // (2), main (3). Reversed they run main, old, cron. toSpliced(1, 1) drops "old", and with(0,
  // ...) marks the first one, so the page shows "agent:main:main (current)" and "agent:main:cron"
  // and reports "2 active sessions". If any of these calls throws, the catch marks the status
  // failed and rethrows the error.
  return QByteArrayLiteral(R"(<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>OpenClaw Gateway</title>
<link rel="icon" href="data:,">
<style>
body { margin: 0; font: 14px/1.5 sans-serif; background: #f5f5f7; color: #1d1d1f; }
header { background: #1d1d1f; color: #fff; padding: 14px 24px; font-size: 17px; font-weight: 600; }
main { padding: 24px; display: grid; gap: 16px; grid-template-columns: repeat(auto-fill, minmax(240px, 1fr)); }
section { background: #fff; border: 1px solid #e0e0e0; border-radius: 10px; padding: 16px; }
h2 { margin: 0 0 8px; font-size: 15px; }
#status { font-weight: 600; color: #757575; }
#status.connected { color: #2e7d32; }
#status.failed { color: #c62828; }
code { background: #eee; padding: 1px 5px; border-radius: 4px; }
</style></head><body>
<header>OpenClaw Gateway</header>
<main>
<section><h2>Status</h2><p id="status">&#9679; Connecting...</p><p>Protocol 3, on loopback.</p></section>
<section><h2>Sessions</h2><p id="sessions"></p><p id="session-count"></p></section>
<section><h2>Channels</h2><p>Web chat</p><p>No other channel configured.</p></section>
</main>
<script>
(function () {
  const status = document.getElementById('status');
  const token = new URLSearchParams(location.hash.slice(1)).get('token');
  history.replaceState(null, '', location.pathname + location.search);
  try {
    const listed = [{ key: 'agent:main:cron', at: 1 }, { key: 'agent:main:main', at: 3 }, { key: 'agent:main:old', at: 2 }];
    // Newest first, the ended one left out, the current one marked.
    const sessions = listed.toSorted((a, b) => a.at - b.at).toReversed().toSpliced(1, 1).map(s => s.key);
    const shown = sessions.with(0, sessions[0] + ' (current)');
    document.getElementById('sessions').innerHTML = shown.map(key => '<code>' + key + '</code>').join('<br>');
    document.getElementById('session-count').textContent = sessions.length + ' active sessions';
    status.className = 'connected';
    status.textContent = token ? '\u25CF Connected' : '\u25CF Connected, without a token';
    document.title = 'OpenClaw Gateway - connected';
  } catch (error) {
    status.className = 'failed';
    status.textContent = 'disconnected (4008): connect failed';
    document.title = 'OpenClaw Gateway - failed';
    throw error;
  }
})();
</script>
</body></html>
)");
}

} // namespace trelmane::gateway
