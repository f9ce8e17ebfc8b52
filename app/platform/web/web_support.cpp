#include "web_support.h"

#include <trelmane/platform/services.h>

namespace trelmane::web {

bool WebSupport::available() const
{
  return platform::webView().canShowPages();
}

bool WebSupport::isWebAddress(const QUrl &url)
{
  const QString scheme = url.scheme();
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == QLatin1StringView("https") || scheme == QLatin1StringView("http"));
}

bool WebSupport::matchesPrefix(const QUrl &url, const QStringList &prefixes)
{
  const QString text = url.toString(QUrl::FullyEncoded);
  for (const QString &prefix : prefixes) {
    if (!prefix.isEmpty() && text.startsWith(prefix))
      return true;
  }
  return false;
}

} // namespace trelmane::web
