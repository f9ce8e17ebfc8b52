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
// the blank lines between blocks belong to neither, and a list goes on across them. Besides at
// blank lines, a block ends before a code fence or a block quote that begins at the margin, and
// after such a code block; a block quote's block ends at a blank line. Each then shows in its own
// box, and Markdown reads them the same when cut there.
QList<Range> blockRanges(QStringView text, qsizetype from)
{
  QList<Range> ranges;
  bool inFence = false;
  bool fenceAtMargin = false; // of the open fence
  bool closedFence = false;   // the line before closed a fence that began at the margin
  bool inQuote = false;
  bool quoteBlock = false; // the block began with a block quote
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
      const bool atMargin = !line.front().isSpace();
      const bool fence = isFence(trimmed);
      const bool quote = atMargin && line.front() == u'>';
      bool cut = false;
      if (!inFence)
        cut = previousBlank ? quoteBlock || (atMargin && !startsListItem(line))
                            : closedFence || (atMargin && fence) || (quote && !inQuote);
      if (start < 0 || cut) {
        if (start >= 0)
          ranges.append({start, end});
        start = pos;
        inQuote = false;
        quoteBlock = quote;
      }
      closedFence = false;
      if (fence) {
        if (inFence)
          closedFence = fenceAtMargin;
        else
          fenceAtMargin = atMargin;
        inFence = !inFence;
      }
      inQuote = inQuote || quote;
      end = eol;
    } else if (inFence) {
      end = eol;
    } else {
      inQuote = false;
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

bool isCodeBlock(QStringView block)
{
  return !block.isEmpty() && !block.front().isSpace() && isFence(block.left(block.indexOf(u'\n')).trimmed());
}

bool isQuote(QStringView block)
{
  return block.startsWith(u'>');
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
