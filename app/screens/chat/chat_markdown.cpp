#include "chat_markdown.h"

#include <QRegularExpression>
#include <QStringList>

namespace trelmane::screens::chat {

QString cleanMarkdown(const QString &content)
{
  static const QRegularExpression placeholder(QStringLiteral(R"(\n*!\[image\]\(data:[^)]+IMG_PLACEHOLDER_\d+\)\n*)"));
  QString cleaned = content;
  return cleaned.remove(placeholder);
}

QString displayMarkdown(const QString &content)
{
  const QStringList lines = cleanMarkdown(content).split(QLatin1Char('\n'));
  QString shown;
  shown.reserve(content.size() + lines.size() * 2);
  bool inFence = false;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString &line = lines[i];
    const QString trimmed = line.trimmed();
    const bool fence = trimmed.startsWith(QLatin1StringView("```")) || trimmed.startsWith(QLatin1StringView("~~~"));
    shown += line;
    if (fence)
      inFence = !inFence;
    const bool last = i + 1 == lines.size();
    // Two trailing spaces make a hard break; at the end of a block Markdown ignores them.
    if (!last && !inFence && !fence && !trimmed.isEmpty() && !lines[i + 1].trimmed().isEmpty() &&
        !line.endsWith(QLatin1StringView("  ")))
      shown += QStringLiteral("  ");
    if (!last)
      shown += QLatin1Char('\n');
  }
  return shown;
}

bool isOpenableLink(const QUrl &url)
{
  return url.isValid() && !url.host().isEmpty() &&
         (url.scheme() == QLatin1StringView("https") || url.scheme() == QLatin1StringView("http"));
}

} // namespace trelmane::screens::chat
