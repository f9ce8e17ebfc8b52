// What a reply's Markdown looks like on screen: the inline-image placeholders go (the images
// show above the text), and a single line break inside a paragraph stays a line break instead of
// being joined into a space. A long reply is shown as blocks that lay out on their own, so that
// a growing reply re-parses only its last blocks, not the whole text, at each frame.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace trelmane::screens::chat {

// Removes each inline-image placeholder with the line breaks around it.
QString cleanMarkdown(const QString &content);
// cleanMarkdown(), then every line break inside a paragraph made a hard break; fenced code
// blocks are left as they are.
QString displayMarkdown(const QString &content);
// displayMarkdown() cut at blank lines between top-level blocks: never inside a code fence,
// before an indented line (code, or a list item's continuation) or before a list item, so that
// each piece renders as it would inside the whole text. A fenced code block and a block quote at
// the margin are blocks of their own.
QStringList displayBlocks(const QString &content);
// A block that is a fenced code block, or a block quote: each shows in a box of its own.
bool isCodeBlock(QStringView block);
bool isQuote(QStringView block);
// Replies are untrusted text: only web addresses are opened.
bool isOpenableLink(const QUrl &url);

// displayBlocks() of a text that grows: when the new text extends the one before, only the
// text from the start of the last two blocks is cut again (a block is final once a complete
// line of the next one follows it).
class BlockSplitter
{
public:
  // Brings the blocks up to `content`; returns the index of the first block that may differ.
  qsizetype update(const QString &content);
  const QStringList &blocks() const { return m_blocks; }

private:
  QString m_content;
  QStringList m_blocks;
  // Where in m_content each block starts (meaningful when m_incremental).
  QList<qsizetype> m_starts;
  bool m_incremental = false;
};

} // namespace trelmane::screens::chat
