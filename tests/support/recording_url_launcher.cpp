/*
 * Records every address and emits launchRequested, refused ones included; the answer is
 * canLaunch() combined with the settable result.
 */
#include "recording_url_launcher.h"

namespace trelmane::test {

bool RecordingUrlLauncher::canLaunch(const QUrl &url) const
{
  return !m_refusingAll && url.isValid() && !url.isRelative();
}

bool RecordingUrlLauncher::launch(const QUrl &url)
{
  m_launched.append(url);
  Q_EMIT launchRequested(url);
  return canLaunch(url) && m_result;
}

} // namespace trelmane::test
