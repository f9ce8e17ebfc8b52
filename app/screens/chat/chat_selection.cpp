#include "chat_selection.h"

#include <trelmane/platform/services.h>

#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

namespace trelmane::screens {

ChatSelection::ChatSelection(ChatMessageListModel *model, QObject *parent) : QObject(parent), m_model(model)
{
  // A new conversation: nothing of the old one stays selected.
  connect(model, &QAbstractItemModel::modelReset, this, &ChatSelection::clear);
}

bool ChatSelection::hasText() const
{
  return m_reply && !(m_anchor == m_focus);
}

void ChatSelection::press(int row, int position)
{
  const auto reply = m_model ? m_model->replyBlocksAt(row) : std::nullopt;
  if (!reply) {
    // Not in a reply's text: the reply last pressed stays the one Ctrl+A selects.
    set(m_reply, m_anchor, m_anchor);
    return;
  }
  const Point at{row, std::max(0, position)};
  set(reply, at, at);
}

void ChatSelection::drag(int row, int position)
{
  if (!m_reply)
    return;
  Point to{row, std::max(0, position)};
  if (row < m_reply->first)
    to = {m_reply->first, 0};
  else if (row > m_reply->second)
    to = {m_reply->second, kEnd};
  set(m_reply, m_anchor, to);
}

void ChatSelection::selectAll()
{
  const auto reply = m_reply ? m_reply : m_model ? m_model->lastReplyBlocks() : std::nullopt;
  if (reply)
    set(reply, {reply->first, 0}, {reply->second, kEnd});
}

void ChatSelection::clear()
{
  set(std::nullopt, {}, {});
}

void ChatSelection::set(std::optional<std::pair<int, int>> reply, Point anchor, Point focus)
{
  if (reply == m_reply && anchor == m_anchor && focus == m_focus)
    return;
  m_reply = reply;
  m_anchor = anchor;
  m_focus = focus;
  ++m_revision;
  emit changed();
}

std::pair<ChatSelection::Point, ChatSelection::Point> ChatSelection::ordered() const
{
  return m_focus < m_anchor ? std::pair{m_focus, m_anchor} : std::pair{m_anchor, m_focus};
}

int ChatSelection::startIn(int row, int) const
{
  if (!hasText())
    return -1;
  const auto [from, to] = ordered();
  if (row < from.row || row > to.row)
    return -1;
  return row == from.row ? std::min(from.position, kEnd - 1) : 0;
}

int ChatSelection::endIn(int row, int) const
{
  if (!hasText())
    return -1;
  const auto [from, to] = ordered();
  if (row < from.row || row > to.row || row != to.row || to.position == kEnd)
    return -1;
  return to.position;
}

QString ChatSelection::text() const
{
  if (!hasText() || !m_model)
    return {};
  const auto [from, to] = ordered();
  QStringList pieces;
  for (int row = from.row; row <= to.row; ++row) {
    // The block's text as its view has it: the same Markdown read the same way.
    QTextDocument document;
    document.setMarkdown(m_model->blockMarkdown(row), QTextDocument::MarkdownDialectGitHub);
    const int end = document.characterCount() - 1;
    QTextCursor cursor(&document);
    cursor.setPosition(std::clamp(row == from.row ? from.position : 0, 0, end));
    cursor.setPosition(std::clamp(row == to.row ? to.position : end, 0, end), QTextCursor::KeepAnchor);
    const QString piece = QTextDocumentFragment(cursor).toPlainText();
    if (!piece.isEmpty())
      pieces << piece;
  }
  return pieces.join(QStringLiteral("\n\n"));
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
