/*
 * Restyles, in a single edit, a document that Qt's Markdown reader has filled. Block formats of
 * code blocks and quotes are changed at once, during the walk over the blocks. Character formats
 * of headings, code and links are only recorded during the walk and applied after it. Tables then
 * get their lines and padding from the same look before the edit closes. MarkdownLook::chat()
 * takes the colours from the dark theme and keeps the default sizes.
 */
#include "chat_markdown_style.h"

#include "core/app_theme.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace trelmane::screens::chat {

namespace {

// A block counts as code when the reader set either the fence property or the language property on
// it.
bool isCodeBlockFormat(const QTextBlockFormat &format)
{
  return format.hasProperty(QTextFormat::BlockCodeFence) || format.hasProperty(QTextFormat::BlockCodeLanguage);
}

// The reader marks code spans as fixed pitch; it gives them, and code blocks, a monospace family
// at a point size of its own.
bool isCode(const QTextCharFormat &format)
{
  // fontFamilies() is a QVariant, so it is read as a list, and the family is matched among any
  // others it holds.
  return format.fontFixedPitch() || format.fontFamilies().toStringList().contains(QLatin1StringView("monospace"));
}

// The tables are found as the document's objects: inside an edit, its frame tree is only made
// when the edit ends.
void styleTables(QTextDocument &document, const MarkdownLook &look)
{
  const QList<QTextTable *> tables = document.findChildren<QTextTable *>(Qt::FindDirectChildrenOnly);
  for (QTextTable *table : tables) {
    QTextTableFormat format = table->format();
    // Collapsed 1 px borders with no cell spacing draw one thin line between cells instead of a
    // frame around each cell.
    format.setBorder(1);
    format.setBorderBrush(look.tableLine);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(look.tableCellPadding);
    table->setFormat(format);
  }
}

struct Restyle {
  int position;
  int length;
  QTextCharFormat format;
};

} // namespace

MarkdownLook MarkdownLook::chat()
{
  const core::ThemeData theme = core::AppTheme::darkTheme();
  MarkdownLook look;
  look.link = theme.accent;
  look.codeGround = theme.border;
  look.codeBlockGround = theme.surface;
  look.tableLine = theme.secondaryText;
  // At 40% opacity the secondary text colour makes a faint line.
  look.tableLine.setAlphaF(0.4f);
  return look;
}

void styleMarkdown(QTextDocument &document, const MarkdownLook &look)
{
  QTextCursor cursor(&document);
  // The whole restyle is one edit block; if the caller already has one open, this edit joins it.
  cursor.beginEditBlock();
  QList<Restyle> restyles;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QTextBlockFormat blockFormat = block.blockFormat();
    const bool codeBlock = isCodeBlockFormat(blockFormat);
    const int heading = blockFormat.headingLevel();
    // Reads 0 when the property is absent, so only real quotes are indented.
    const int quoteLevel = blockFormat.intProperty(QTextFormat::BlockQuoteLevel);
    if (codeBlock || quoteLevel > 0) {
      if (codeBlock)
        blockFormat.setBackground(look.codeBlockGround);
      if (quoteLevel > 0) {
        // On both sides: the bar stands at the start of the text, whichever way it runs.
        blockFormat.setLeftMargin(look.quoteIndent * quoteLevel);
        blockFormat.setRightMargin(look.quoteIndent * quoteLevel);
      }
      // With no selection, setBlockFormat() changes just the block under the cursor.
      cursor.setPosition(block.position());
      cursor.setBlockFormat(blockFormat);
    }
    for (auto fragments = block.begin(); !fragments.atEnd(); ++fragments) {
      const QTextFragment fragment = fragments.fragment();
      QTextCharFormat format = fragment.charFormat();
      // Inside a code block every fragment is code, even one the reader did not mark as fixed
      // pitch.
      const bool code = codeBlock || isCode(format);
      const bool link = format.isAnchor() && !format.anchorHref().isEmpty();
      // Plain body text keeps the reader's format untouched and is not recorded.
      if (heading == 0 && !code && !link)
        continue;
      if (code) {
        // The point size is cleared so the pixel size alone decides how large the text is.
        format.clearProperty(QTextFormat::FontPointSize);
        format.setProperty(QTextFormat::FontPixelSize, look.codePixelSize);
        if (!codeBlock)
          format.setBackground(look.codeGround);
      }
      if (heading > 0) {
        format.clearProperty(QTextFormat::FontPointSize);
        format.clearProperty(QTextFormat::FontSizeAdjustment);
        // Levels past 4 are capped: heading 2 gives index 1 and 20 px, while heading 6 gives index
        // 3 and 15 px.
        format.setProperty(QTextFormat::FontPixelSize, look.headingPixelSizes[std::min(heading, 4) - 1]);
      }
      if (link) {
        format.setForeground(look.link);
        format.setFontUnderline(true);
        format.setUnderlineColor(look.link);
      }
      restyles.append({fragment.position(), fragment.length(), format});
    }
  }
  // Formats are applied after the walk, because changing them during it could split or merge the
  // fragments still being walked.
  for (const Restyle &restyle : std::as_const(restyles)) {
    cursor.setPosition(restyle.position);
    cursor.setPosition(restyle.position + restyle.length, QTextCursor::KeepAnchor);
    cursor.setCharFormat(restyle.format);
  }
  // This runs before endEditBlock(), so the tables are changed within the same edit.
  styleTables(document, look);
  cursor.endEditBlock();
}

} // namespace trelmane::screens::chat
