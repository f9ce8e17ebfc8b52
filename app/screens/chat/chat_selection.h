// A selection of text across the blocks of one reply, as one text: a reply is shown as one
// text item per block (each laid out on its own), so what is selected is kept here, by block and
// position in the block's text, and each block shows its part of it. A press in a block starts
// it, a drag extends it over the reply's other blocks (never beyond the reply), a double click
// selects a word and a triple click a paragraph (a drag after them goes on by words or
// paragraphs), Ctrl+A selects the whole reply and Ctrl+C copies the selected text, its blocks a
// blank line apart. While a reply streams its last blocks are cut again: a selection in them
// follows its text, or is dropped once that text is gone.
#pragma once

#include "chat_message_list_model.h"
#include "chat_shown_text.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <map>

namespace trelmane::screens {

class ChatSelection : public QObject
{
  Q_OBJECT
  // Changes with every change of the selection: bindings on startIn and endIn name it.
  Q_PROPERTY(int revision READ revision NOTIFY changed)
  Q_PROPERTY(bool hasText READ hasText NOTIFY changed)
  QML_ANONYMOUS
public:
  explicit ChatSelection(ChatMessageListModel *model, QObject *parent = nullptr);

  int revision() const { return m_revision; }
  bool hasText() const;

  // The pointer went down over a row, at a position of its text and over one of its characters
  // (-1: over none), at a point of the window and at the event's time in ms. A press soon after the
  // one before at its place counts on from it: the second selects the word under the pointer,
  // the third (and any after) its paragraph; a press on its own starts an empty selection. A row
  // that is no reply's block, or a position of -1 (over a reply's pictures), lets the selection go.
  Q_INVOKABLE void press(int row, int position, int character, QPointF at, double time);
  // The pointer dragged to a position of a row, over one of its characters: the selection runs
  // from what the press took to there, held within the reply it started in.
  Q_INVOKABLE void drag(int row, int position, int character);
  // The whole reply the selection is in, or the last reply.
  Q_INVOKABLE void selectAll();
  Q_INVOKABLE void clear();
  // Where the selection starts and ends in a row's text: -1 when it has none of it; an end of
  // -1 runs to the end of the row's text. `revision` only makes a binding follow changes.
  Q_INVOKABLE int startIn(int row, int revision) const;
  Q_INVOKABLE int endIn(int row, int revision) const;

  // The selected text as it shows: plain text, the blocks a blank line apart.
  QString text() const;
  // Puts text() on the clipboard; false (and the clipboard left as it was) when nothing is selected.
  Q_INVOKABLE bool copy() const;

signals:
  void changed();

private:
  // What a drag goes on by: characters, or after a double or triple click words or paragraphs.
  enum class Unit { Character, Word, Paragraph };
  // A place in the text of one of the reply's blocks (numbered from 0).
  struct Place {
    int block = 0;
    int position = 0;
    friend auto operator<=>(const Place &, const Place &) = default;
  };
  struct Span {
    Place start;
    Place end;
    friend bool operator==(const Span &, const Span &) = default;
  };

  // Takes the reply as where the selection is; true when it is another reply or its rows moved.
  bool adopt(const ChatMessageListModel::ReplyBlocks &reply);
  const chat::ShownText &shown(int block) const;
  // A block's shown text read before it was cut again, or before it went.
  bool isStale(const std::pair<const int, chat::ShownText> &entry) const;
  // The unit under the pointer at a place of a block.
  Span unitAt(Unit unit, int block, int position, int character) const;
  Span selected() const;
  // Tells the change, if there is one or the reply's rows moved.
  void set(Unit unit, Span anchor, Span focus, bool moved);
  // The model changed: the reply's rows may have moved and its blocks been cut again.
  void follow();
  // The selection's blocks were cut again: it moves to where its text is now, or goes.
  void relocate();

  QPointer<ChatMessageListModel> m_model;
  QString m_messageId; // the reply the selection is in; empty for none
  int m_firstRow = 0;  // of its blocks
  int m_blocks = 0;
  bool m_pressedInText = false; // the pointer went down on a reply's text: a drag selects
  Unit m_unit = Unit::Character;
  Span m_anchor; // what the press took
  Span m_focus;  // what the pointer was dragged to
  // The shown text of the selection's blocks, as it was when the selection was made there.
  mutable std::map<int, chat::ShownText> m_shown;
  int m_clicks = 0; // of the pointer's presses in one place, each soon after the one before
  double m_pressTime = 0;
  QPointF m_pressAt;
  int m_revision = 0;
};

} // namespace trelmane::screens
