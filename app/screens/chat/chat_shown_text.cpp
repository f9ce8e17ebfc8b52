#include "chat_shown_text.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>

#include <algorithm>

namespace trelmane::screens::chat {

ShownText::ShownText(const QString &markdown) : m_markdown(markdown)
{
  // Read as the item reads it (styling changes no character): the document's positions are then
  // indexes into its plain text, a paragraph's end and a table's edges each one character.
  QTextDocument document;
  document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
  m_text = document.toPlainText();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    m_paragraphs.append({block.position(), block.position() + block.length() - 1});
}

TextSpan ShownText::wordAt(int character) const
{
  if (m_text.isEmpty())
    return {};
  int at = std::clamp(character, 0, length() - 1);
  if (m_text[at] == u'\n' && at > 0 && m_text[at - 1] != u'\n')
    --at;
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, m_text);
  words.setPosition(at);
  const qsizetype start = words.isAtBoundary() ? at : words.toPreviousBoundary();
  words.setPosition(at);
  const qsizetype end = words.toNextBoundary();
  return {int(std::max<qsizetype>(0, start)), int(end < 0 ? m_text.size() : end)};
}

TextSpan ShownText::paragraphAt(int character) const
{
  if (m_paragraphs.isEmpty())
    return {};
  const int at = std::clamp(character, 0, length());
  // The last paragraph starting at or before the character; its end is the line break after it.
  const auto after =
      std::upper_bound(m_paragraphs.cbegin(), m_paragraphs.cend(), at,
                       [](int position, const TextSpan &paragraph) { return position < paragraph.start; });
  return after == m_paragraphs.cbegin() ? m_paragraphs.first() : *std::prev(after);
}

} // namespace trelmane::screens::chat
