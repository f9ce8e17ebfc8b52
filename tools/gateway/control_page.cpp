#include "control_page.h"

namespace trelmane::gateway {

QByteArray controlPage()
{
  return R"(<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Gateway</title>
<style>
  body { margin: 0; font: 15px/1.5 system-ui, sans-serif; background: #111214; color: #e8e8ea; }
  header { padding: 12px 20px; background: #1c1d21; border-bottom: 1px solid #2c2d33; font-weight: 600; }
  main { max-width: 880px; margin: 0 auto; padding: 20px; }
  .message { margin: 12px 0; padding: 10px 14px; border-radius: 14px; background: #1c1d21; }
  .message.user { background: #e5533d; color: white; margin-left: 20%; }
  pre { background: #0b0b0c; padding: 10px; border-radius: 8px; overflow: auto; }
  form { display: flex; gap: 8px; margin-top: 20px; }
  textarea { flex: 1; resize: none; border-radius: 18px; padding: 10px 14px; background: #1c1d21; color: inherit; }
  button { border: 0; border-radius: 18px; padding: 0 18px; background: #e5533d; color: white; }
</style></head>
<body>
<header>Gateway <span id="status">connecting</span></header>
<main>
  <div id="log">
    <div class="message user">What can you do?</div>
    <div class="message">I can run commands, read and write files and answer questions.
      <pre>openclaw status</pre></div>
  </div>
  <form id="send"><textarea id="input" rows="1" placeholder="Message..."></textarea><button>Send</button></form>
</main>
<script>
  document.getElementById('send').addEventListener('submit', event => {
    event.preventDefault();
    const input = document.getElementById('input');
    if (!input.value.trim()) return;
    const line = document.createElement('div');
    line.className = 'message user';
    line.textContent = input.value;
    document.getElementById('log').appendChild(line);
    input.value = '';
  });
  window.addEventListener('load', () => {
    document.getElementById('status').textContent = 'ready';
    fetch('/loaded');
  });
</script>
</body></html>
)";
}

} // namespace trelmane::gateway
