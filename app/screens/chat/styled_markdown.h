// Shows a reply's Markdown in a TextEdit in the chat's look: it reads the Markdown into the
// view's document and styles it there, so the TextEdit itself is given no text.
//   TextEdit { id: view; StyledMarkdown { document: view.textDocument; markdown: ... } }
#pragma once

#include "chat_markdown_style.h"

#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace trelmane::screens {

class StyledMarkdown : public QObject
{
  Q_OBJECT
  Q_PROPERTY(QQuickTextDocument *document READ document WRITE setDocument NOTIFY documentChanged)
  Q_PROPERTY(QString markdown READ markdown WRITE setMarkdown NOTIFY markdownChanged)
  // The text begins in a right-to-left script: a quote's bar goes on its right.
  Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY rightToLeftChanged)
  QML_ELEMENT
public:
  using QObject::QObject;

  QQuickTextDocument *document() const { return m_document; }
  void setDocument(QQuickTextDocument *document);
  QString markdown() const { return m_markdown; }
  void setMarkdown(const QString &markdown);
  bool rightToLeft() const { return m_rightToLeft; }

  // The position of the character under a point of the document (the view's own point less its
  // padding): on the line nearest the point, the character across from it, and beyond the line's
  // end its last one that shows. -1 without a document.
  Q_INVOKABLE int characterAt(qreal x, qreal y) const;

signals:
  void documentChanged();
  void markdownChanged();
  void rightToLeftChanged();

private:
  void render();

  QPointer<QQuickTextDocument> m_document;
  QString m_markdown;
  bool m_rightToLeft = false;
};

} // namespace trelmane::screens
