#include "chat_markdown.h"

#include <QRegularExpression>

#include <algorithm>

namespace trelmane::screens::chat {

namespace {

struct Range {
  qsizetype start;
  qsizetype end;
};

bool isFence(QStringView trimmed)
{
  return trimmed.startsWith(QLatin1StringView("```")) || trimmed.startsWith(QLatin1StringView("~~~"));
}

// "- a", "* a", "+ a", "1. a", "1) a": a list goes on across blank lines.
bool startsListItem(QStringView line)
{
  if (line.size() >= 2 && (line[0] == u'-' || line[0] == u'*' || line[0] == u'+') && line[1].isSpace())
    return true;
  qsizetype digits = 0;
  while (digits < line.size() && digits < 10 && line[digits].isDigit())
    ++digits;
  return digits > 0 && digits + 1 < line.size() && (line[digits] == u'.' || line[digits] == u')') &&
         line[digits + 1].isSpace();
}

// The blocks of text from `from` on (a block's start, outside any fence), as offsets into text;
// the blank lines between blocks belong to neither.
QList<Range> blockRanges(QStringView text, qsizetype from)
{
  QList<Range> ranges;
  bool inFence = false;
  bool previousBlank = true;
  qsizetype start = -1;
  qsizetype end = -1;
  for (qsizetype pos = from; pos <= text.size();) {
    qsizetype eol = text.indexOf(u'\n', pos);
    if (eol < 0)
      eol = text.size();
    const QStringView line = text.sliced(pos, eol - pos);
    const QStringView trimmed = line.trimmed();
    const bool blank = trimmed.isEmpty();
    if (!blank) {
      if (start < 0 || (!inFence && previousBlank && !line.front().isSpace() && !startsListItem(line))) {
        if (start >= 0)
          ranges.append({start, end});
        start = pos;
      }
      if (isFence(trimmed))
        inFence = !inFence;
      end = eol;
    } else if (inFence) {
      end = eol;
    }
    previousBlank = blank && !inFence;
    pos = eol + 1;
  }
  if (start >= 0)
    ranges.append({start, end});
  return ranges;
}

// Every line break inside a paragraph becomes a hard break; fenced code is left as it is.
QString hardBreaks(QStringView text)
{
  QString shown;
  shown.reserve(text.size() + text.size() / 16);
  bool inFence = false;
  for (qsizetype pos = 0; pos <= text.size();) {
    qsizetype eol = text.indexOf(u'\n', pos);
    const bool last = eol < 0;
    if (last)
      eol = text.size();
    const QStringView line = text.sliced(pos, eol - pos);
    const QStringView trimmed = line.trimmed();
    const bool fence = isFence(trimmed);
    shown += line;
    if (fence)
      inFence = !inFence;
    if (last)
      break;
    qsizetype nextEnd = text.indexOf(u'\n', eol + 1);
    const QStringView next = text.sliced(eol + 1, (nextEnd < 0 ? text.size() : nextEnd) - eol - 1);
    // Two trailing spaces make a hard break; at the end of a block Markdown ignores them.
    if (!inFence && !fence && !trimmed.isEmpty() && !next.trimmed().isEmpty() &&
        !line.endsWith(QLatin1StringView("  ")))
      shown += QLatin1StringView("  ");
    shown += u'\n';
    pos = eol + 1;
  }
  return shown;
}

bool hasPlaceholders(const QString &content)
{
  return content.contains(QLatin1StringView("IMG_PLACEHOLDER_"));
}

} // namespace

QString cleanMarkdown(const QString &content)
{
  static const QRegularExpression placeholder(QStringLiteral(R"(\n*!\[image\]\(data:[^)]+IMG_PLACEHOLDER_\d+\)\n*)"));
  QString cleaned = content;
  return cleaned.remove(placeholder);
}

QString displayMarkdown(const QString &content)
{
  return hardBreaks(cleanMarkdown(content));
}

QStringList displayBlocks(const QString &content)
{
  const QString cleaned = hasPlaceholders(content) ? cleanMarkdown(content) : content;
  QStringList blocks;
  for (const Range &range : blockRanges(cleaned, 0))
    blocks << hardBreaks(QStringView(cleaned).sliced(range.start, range.end - range.start));
  return blocks;
}

bool isOpenableLink(const QUrl &url)
{
  return url.isValid() && !url.host().isEmpty() &&
         (url.scheme() == QLatin1StringView("https") || url.scheme() == QLatin1StringView("http"));
}

qsizetype BlockSplitter::update(const QString &content)
{
  // A placeholder's removal joins the text around it: such a reply is cut whole each time.
  const bool placeholders = hasPlaceholders(content);
  const bool extends = m_incremental && !placeholders && content.startsWith(m_content);
  const qsizetype keep = extends ? std::max<qsizetype>(0, m_blocks.size() - 2) : 0;
  QStringList redone;
  QList<qsizetype> starts;
  if (placeholders) {
    redone = displayBlocks(content);
  } else {
    for (const Range &range : blockRanges(content, keep > 0 ? m_starts[keep] : 0)) {
      starts << range.start;
      redone << hardBreaks(QStringView(content).sliced(range.start, range.end - range.start));
    }
  }
  qsizetype first = keep;
  while (first < m_blocks.size() && first - keep < redone.size() && m_blocks[first] == redone[first - keep])
    ++first;
  m_blocks.resize(keep);
  m_blocks += redone;
  m_starts.resize(keep);
  m_starts += starts;
  m_content = content;
  m_incremental = !placeholders;
  return first;
}

} // namespace trelmane::screens::chat
