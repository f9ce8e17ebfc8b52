// The chat's dark look of a reply's Markdown, put on the document Qt's Markdown reader made:
// headings of 24, 20, 17 and 15 px, code in monospace on a dark ground, block quotes indented
// beside their bar, thin grey table lines, and links underlined in the accent colour. The boxes
// around a code block and the quote's bar are the chat row's (its block is a row of its own).
#pragma once

#include <QColor>

class QTextDocument;

namespace trelmane::screens::chat {

struct MarkdownLook {
  QColor link;
  QColor codeGround;      // behind code in a line of text
  QColor codeBlockGround; // behind a code block's lines
  QColor tableLine;
  int codePixelSize = 14;
  int quoteIndent = 16; // per level of block quote
  int tableCellPadding = 6;
  // Of headings 1 to 4; deeper ones take the last.
  int headingPixelSizes[4] = {24, 20, 17, 15};

  // The chat screen's, from the theme.
  static MarkdownLook chat();
};

// Styles what setMarkdown() put into the document, in one edit (or as part of the caller's).
void styleMarkdown(QTextDocument &document, const MarkdownLook &look);

} // namespace trelmane::screens::chat
