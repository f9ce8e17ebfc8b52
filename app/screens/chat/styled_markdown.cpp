#include "styled_markdown.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace trelmane::screens {

void StyledMarkdown::setDocument(QQuickTextDocument *document)
{
  if (m_document == document)
    return;
  m_document = document;
  render();
  emit documentChanged();
}

void StyledMarkdown::setMarkdown(const QString &markdown)
{
  if (m_markdown == markdown)
    return;
  m_markdown = markdown;
  render();
  emit markdownChanged();
}

void StyledMarkdown::render()
{
  if (!m_document)
    return;
  // Read and styled in one edit: outside one, every piece the reader adds would make the view's
  // document lay its text out again, and tell the view so.
  QTextDocument *shown = m_document->textDocument();
  shown->setUndoRedoEnabled(false);
  QTextCursor edit(shown);
  edit.beginEditBlock();
  shown->setMarkdown(m_markdown, QTextDocument::MarkdownDialectGitHub);
  static const chat::MarkdownLook look = chat::MarkdownLook::chat();
  chat::styleMarkdown(*shown, look);
  edit.endEditBlock();
  const bool rightToLeft = shown->firstBlock().textDirection() == Qt::RightToLeft;
  if (rightToLeft != m_rightToLeft) {
    m_rightToLeft = rightToLeft;
    emit rightToLeftChanged();
  }
}

int StyledMarkdown::characterAt(qreal x, qreal y) const
{
  if (!m_document)
    return -1;
  // The position nearest the point tells the line; the character across from the point on that
  // line is the one under the pointer, which the nearest position alone does not tell (a
  // character's right half is nearer the next position, and the other way round in
  // right-to-left text).
  const QTextDocument *shown = m_document->textDocument();
  QAbstractTextDocumentLayout *layout = shown->documentLayout();
  const int nearest = layout->hitTest({x, y}, Qt::FuzzyHit);
  const QTextBlock block = shown->findBlock(std::max(0, nearest));
  const QTextLayout *lines = block.layout();
  if (!block.isValid() || !lines || lines->lineCount() == 0)
    return -1;
  const QPointF at = QPointF(x, y) - layout->blockBoundingRect(block).topLeft() + lines->boundingRect().topLeft();
  QTextLine line = lines->lineAt(lines->lineCount() - 1);
  for (int i = 0; i < lines->lineCount(); ++i) {
    if (at.y() < lines->lineAt(i).rect().bottom()) {
      line = lines->lineAt(i);
      break;
    }
  }
  const int start = line.textStart();
  const QString text = block.text();
  int last = std::min(start + line.textLength(), int(text.size())) - 1;
  while (last > start && text[last].isSpace())
    --last;
  if (last < start)
    return block.position() + start; // an empty line: its end
  return block.position() + std::clamp(line.xToCursor(at.x(), QTextLine::CursorOnCharacter), start, last);
}

} // namespace trelmane::screens
