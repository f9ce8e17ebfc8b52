#include "styled_markdown.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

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
  // Read and styled apart, then put into the view's document in one edit: read into it directly,
  // every piece the reader adds would make the view lay the text out again.
  QTextDocument styled;
  styled.setUndoRedoEnabled(false);
  styled.setMarkdown(m_markdown, QTextDocument::MarkdownDialectGitHub);
  static const chat::MarkdownLook look = chat::MarkdownLook::chat();
  chat::styleMarkdown(styled, look);
  QTextDocument *shown = m_document->textDocument();
  shown->setUndoRedoEnabled(false);
  QTextCursor cursor(shown);
  cursor.select(QTextCursor::Document);
  cursor.insertFragment(QTextDocumentFragment(&styled));
  const bool rightToLeft = shown->firstBlock().textDirection() == Qt::RightToLeft;
  if (rightToLeft != m_rightToLeft) {
    m_rightToLeft = rightToLeft;
    emit rightToLeftChanged();
  }
}

} // namespace trelmane::screens
