#include "styled_markdown.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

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

} // namespace trelmane::screens
