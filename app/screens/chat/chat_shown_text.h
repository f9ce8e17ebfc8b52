// A block of a reply as its text item shows it: the plain text of its Markdown read the way the
// item reads it, so that a position in the item is an index into that text; with the word and
// the paragraph each character is in, for a double and a triple click.
#pragma once

#include <QList>
#include <QString>

namespace trelmane::screens::chat {

// A stretch of a block's text: from its first character to past its last.
struct TextSpan {
  int start = 0;
  int end = 0;
  friend bool operator==(const TextSpan &, const TextSpan &) = default;
};

class ShownText
{
public:
  ShownText() = default;
  explicit ShownText(const QString &markdown);

  const QString &markdown() const { return m_markdown; }
  // Paragraphs a line break apart, as the item's own text has them.
  const QString &text() const { return m_text; }
  int length() const { return int(m_text.size()); }

  // The word the character is in, as Qt's text boundaries cut words in every script (in Chinese
  // and Japanese, a run of katakana is one word and each ideograph or kana another); for a
  // character between words, the run of spaces or the sign it is in. A character that ends a line
  // stands for the one before it.
  TextSpan wordAt(int character) const;
  // The paragraph the character is in, as the item's text has them: a paragraph (a line after a
  // line break starts one), a heading, a list item, a line of code or a table cell.
  TextSpan paragraphAt(int character) const;

private:
  QString m_markdown;
  QString m_text;
  QList<TextSpan> m_paragraphs;
};

} // namespace trelmane::screens::chat
