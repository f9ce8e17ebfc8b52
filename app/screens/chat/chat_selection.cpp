#include "chat_selection.h"

#include <trelmane/platform/services.h>

#include <QGuiApplication>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace trelmane::screens {

namespace {

// Between two blocks of the selected text.
const QString kBlockGap = QStringLiteral("\n\n");
// Of the text beside an empty selection, what is enough to find its place again.
constexpr int kCaretContext = 40;

} // namespace

ChatSelection::ChatSelection(ChatMessageListModel *model, QObject *parent) : QObject(parent), m_model(model)
{
  // A new conversation: nothing of the old one stays selected.
  connect(model, &QAbstractItemModel::modelReset, this, &ChatSelection::clear);
  connect(model, &QAbstractItemModel::dataChanged, this, &ChatSelection::follow);
  connect(model, &QAbstractItemModel::rowsInserted, this, &ChatSelection::follow);
  connect(model, &QAbstractItemModel::rowsRemoved, this, &ChatSelection::follow);
}

bool ChatSelection::hasText() const
{
  const Span span = selected();
  return !m_messageId.isEmpty() && span.start != span.end;
}

bool ChatSelection::adopt(const ChatMessageListModel::ReplyBlocks &reply)
{
  const bool moved = reply.messageId != m_messageId || reply.first != m_firstRow;
  if (reply.messageId != m_messageId)
    m_shown.clear();
  m_messageId = reply.messageId;
  m_firstRow = reply.first;
  m_blocks = reply.last - reply.first + 1;
  return moved;
}

void ChatSelection::press(int row, int position, int character, QPointF at, double time)
{
  const QStyleHints *hints = QGuiApplication::styleHints();
  const QPointF moved = at - m_pressAt;
  const bool again = m_clicks > 0 && time >= m_pressTime && time - m_pressTime < hints->mouseDoubleClickInterval() &&
                     std::abs(moved.x()) <= hints->mouseDoubleClickDistance() &&
                     std::abs(moved.y()) <= hints->mouseDoubleClickDistance();
  m_clicks = again ? m_clicks + 1 : 1;
  m_pressTime = time;
  m_pressAt = at;

  const auto reply = m_model ? m_model->replyBlocksAt(row) : std::nullopt;
  m_pressedInText = reply && position >= 0;
  if (!m_pressedInText) {
    // Not on a reply's text: the reply last pressed stays the one Ctrl+A selects.
    if (!m_messageId.isEmpty())
      set(Unit::Character, {m_anchor.start, m_anchor.start}, {m_anchor.start, m_anchor.start}, false);
    return;
  }
  const bool elsewhere = adopt(*reply);
  const Unit unit = m_clicks == 1 ? Unit::Character : m_clicks == 2 ? Unit::Word : Unit::Paragraph;
  const Span pressed = unitAt(unit, row - reply->first, position, character);
  set(unit, pressed, pressed, elsewhere);
}

void ChatSelection::drag(int row, int position, int character)
{
  if (!m_pressedInText || m_messageId.isEmpty())
    return;
  const int block = row - m_firstRow;
  Span to;
  if (block >= m_blocks) {
    const Place end{m_blocks - 1, shown(m_blocks - 1).length()};
    to = {end, end};
  } else if (block >= 0) {
    // Over the reply's pictures, above its first block, the drag is at that block's start.
    to = position < 0 ? Span{{block, 0}, {block, 0}} : unitAt(m_unit, block, position, character);
  }
  set(m_unit, m_anchor, to, false);
}

void ChatSelection::selectAll()
{
  if (!m_model)
    return;
  auto reply = m_messageId.isEmpty() ? std::nullopt : m_model->replyBlocks(m_messageId);
  if (!reply)
    reply = m_model->lastReplyBlocks();
  if (!reply)
    return;
  const bool elsewhere = adopt(*reply);
  m_pressedInText = false;
  const Place end{m_blocks - 1, shown(m_blocks - 1).length()};
  set(Unit::Character, {}, {end, end}, elsewhere);
}

void ChatSelection::clear()
{
  m_pressedInText = false;
  if (m_messageId.isEmpty())
    return;
  m_messageId.clear();
  m_shown.clear();
  m_unit = Unit::Character;
  m_anchor = {};
  m_focus = {};
  ++m_revision;
  emit changed();
}

const chat::ShownText &ChatSelection::shown(int block) const
{
  auto found = m_shown.find(block);
  if (found == m_shown.end())
    found = m_shown.emplace(block, chat::ShownText(m_model->blockMarkdown(m_firstRow + block))).first;
  return found->second;
}

bool ChatSelection::isStale(const std::pair<const int, chat::ShownText> &entry) const
{
  return entry.first >= m_blocks || m_model->blockMarkdown(m_firstRow + entry.first) != entry.second.markdown();
}

ChatSelection::Span ChatSelection::unitAt(Unit unit, int block, int position, int character) const
{
  const chat::ShownText &text = shown(block);
  const int at = std::clamp(position, 0, text.length());
  if (unit == Unit::Character)
    return {{block, at}, {block, at}};
  // Beside the text rather than over a character: the one at the position, or before the end.
  const int over = character >= 0 ? character : std::min(at, text.length() - 1);
  const chat::TextSpan span = unit == Unit::Word ? text.wordAt(over) : text.paragraphAt(over);
  return {{block, span.start}, {block, span.end}};
}

ChatSelection::Span ChatSelection::selected() const
{
  return {std::min(m_anchor.start, m_focus.start), std::max(m_anchor.end, m_focus.end)};
}

void ChatSelection::set(Unit unit, Span anchor, Span focus, bool moved)
{
  const bool same = unit == m_unit && anchor == m_anchor && focus == m_focus;
  m_unit = unit;
  m_anchor = anchor;
  m_focus = focus;
  // The shown text of the selected blocks is kept, to tell when they are cut again; only theirs.
  const Span span = selected();
  std::erase_if(m_shown,
                [&span](const auto &entry) { return entry.first < span.start.block || entry.first > span.end.block; });
  for (int block = span.start.block; block <= span.end.block; ++block)
    shown(block);
  if (same && !moved)
    return;
  ++m_revision;
  emit changed();
}

void ChatSelection::follow()
{
  if (m_messageId.isEmpty() || !m_model)
    return;
  const auto reply = m_model->replyBlocks(m_messageId);
  if (!reply) {
    clear();
    return;
  }
  const bool moved = reply->first != m_firstRow;
  m_firstRow = reply->first;
  m_blocks = reply->last - reply->first + 1;
  const bool recut =
      std::any_of(m_shown.cbegin(), m_shown.cend(), [this](const auto &entry) { return isStale(entry); });
  if (recut) {
    relocate();
  } else if (moved) {
    ++m_revision;
    emit changed();
  }
}

void ChatSelection::relocate()
{
  // What the selection covered, in its blocks' text as it was, the blocks a gap apart.
  const Span was = selected();
  QString before;
  QList<int> starts;
  for (int block = was.start.block; block <= was.end.block; ++block) {
    if (block > was.start.block)
      before += kBlockGap;
    starts << int(before.size());
    before += m_shown.at(block).text();
  }
  const auto offsetBefore = [&](Place place) { return starts[place.block - was.start.block] + place.position; };
  const int from = offsetBefore(was.start);
  // What to look for: the text covered, or for an empty selection (a press a drag may go on
  // from) the text after it, or at its block's end the text before; `lead` is where in it the
  // selection starts.
  QString sought = before.mid(from, offsetBefore(was.end) - from);
  int lead = 0;
  if (sought.isEmpty()) {
    sought = before.mid(from, kCaretContext);
    if (sought.isEmpty()) {
      sought = before.mid(std::max(0, from - kCaretContext), std::min(from, kCaretContext));
      lead = int(sought.size());
    }
  }

  // The same blocks and one on either side as they are now, for text that moved into a neighbour;
  // a block whose Markdown is as it was keeps the text read of it (Ctrl+A takes a long reply).
  std::erase_if(m_shown, [this](const auto &entry) { return isStale(entry); });
  const int first = std::max(0, was.start.block - 1);
  const int last = std::min(m_blocks - 1, was.end.block + 1);
  QString now;
  starts.clear();
  int expected = -1;
  for (int block = first; block <= last; ++block) {
    if (block > first)
      now += kBlockGap;
    starts << int(now.size());
    if (block == was.start.block)
      expected = int(now.size()) + was.start.position - lead;
    now += shown(block).text();
  }
  if (expected < 0)
    expected = int(now.size());

  // Where it was if its text is still there, else the copy of its text nearest that.
  qsizetype found = !sought.isEmpty() && now.mid(expected, sought.size()) == sought ? expected : -1;
  for (qsizetype at = sought.isEmpty() ? -1 : now.indexOf(sought); found != expected && at >= 0;
       at = now.indexOf(sought, at + 1)) {
    if (found < 0 || std::abs(at - expected) < std::abs(found - expected))
      found = at;
  }
  if (found < 0 && hasText()) {
    // Cut again beyond recognition: rather nothing selected than other text.
    clear();
    return;
  }
  const auto moveTo = [&](Place place) {
    if (found < 0) {
      // An empty selection whose text went: it stays in its block, within its text.
      const int block = std::min(place.block, m_blocks - 1);
      return Place{block, std::min(place.position, shown(block).length())};
    }
    const int offset = int(found) + lead + offsetBefore(place) - from;
    const int index = std::max(0, int(std::upper_bound(starts.cbegin(), starts.cend(), offset) - starts.cbegin()) - 1);
    const int block = first + index;
    return Place{block, std::min(offset - starts[index], shown(block).length())};
  };
  set(m_unit, {moveTo(m_anchor.start), moveTo(m_anchor.end)}, {moveTo(m_focus.start), moveTo(m_focus.end)}, true);
}

int ChatSelection::startIn(int row, int) const
{
  if (!hasText())
    return -1;
  const Span span = selected();
  const int block = row - m_firstRow;
  if (block < span.start.block || block > span.end.block)
    return -1;
  return block == span.start.block ? span.start.position : 0;
}

int ChatSelection::endIn(int row, int) const
{
  if (!hasText())
    return -1;
  const Span span = selected();
  return row - m_firstRow == span.end.block ? span.end.position : -1;
}

QString ChatSelection::text() const
{
  if (!hasText() || !m_model)
    return {};
  const Span span = selected();
  QStringList pieces;
  for (int block = span.start.block; block <= span.end.block; ++block) {
    const QString &all = shown(block).text();
    const int from = block == span.start.block ? span.start.position : 0;
    const int to = block == span.end.block ? span.end.position : int(all.size());
    const QString piece = all.mid(from, to - from);
    if (!piece.isEmpty())
      pieces << piece;
  }
  return pieces.join(kBlockGap);
}

bool ChatSelection::copy() const
{
  const QString selected = text();
  if (selected.isEmpty())
    return false;
  platform::clipboard().setText(selected);
  return true;
}

} // namespace trelmane::screens
