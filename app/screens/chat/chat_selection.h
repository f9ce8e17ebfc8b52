// A selection of text across the blocks of one reply, as one text: a reply is shown as one
// text item per block (each laid out on its own), so what is selected is kept here, by row and
// position in the row's text, and each block shows its part of it. A press in a block starts
// it, a drag extends it over the reply's other blocks (never beyond the reply), Ctrl+A selects
// the whole reply and Ctrl+C copies the selected text, its blocks a blank line apart.
#pragma once

#include "chat_message_list_model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <limits>
#include <optional>
#include <utility>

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

  // The pointer went down at a position of a row's text (a row that is no reply's block drops
  // the selection): the selection starts there, empty.
  Q_INVOKABLE void press(int row, int position);
  // The pointer dragged to a position of a row: the selection runs from where it started to
  // there, held within the reply it started in.
  Q_INVOKABLE void drag(int row, int position);
  // The whole reply the selection is in, or the last reply.
  Q_INVOKABLE void selectAll();
  Q_INVOKABLE void clear();
  // Where the selection starts and ends in a row's text: -1 when it has none of it; an end of
  // -1 runs to the end of the row's text. `revision` only makes a binding follow changes.
  Q_INVOKABLE int startIn(int row, int revision) const;
  Q_INVOKABLE int endIn(int row, int revision) const;

  // The selected text as it shows: plain text, the blocks a blank line apart.
  QString text() const;
  // Puts text() on the clipboard; false when nothing is selected.
  Q_INVOKABLE bool copy() const;

signals:
  void changed();

private:
  // A place in a row's text; kEnd stands for the end of it.
  struct Point {
    int row = 0;
    int position = 0;
    friend bool operator<(const Point &a, const Point &b)
    {
      return a.row != b.row ? a.row < b.row : a.position < b.position;
    }
    friend bool operator==(const Point &, const Point &) = default;
  };
  static constexpr int kEnd = std::numeric_limits<int>::max();

  std::pair<Point, Point> ordered() const;
  void set(std::optional<std::pair<int, int>> reply, Point anchor, Point focus);

  QPointer<ChatMessageListModel> m_model;
  std::optional<std::pair<int, int>> m_reply; // the rows of its blocks
  Point m_anchor;
  Point m_focus;
  int m_revision = 0;
};

} // namespace trelmane::screens
