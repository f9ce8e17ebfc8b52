// What an assistant message's content turns into: Markdown text plus the images that came as
// Base64 data. Such images travel apart from the text, which holds a numbered placeholder at
// each one's place; images given by address stay in the text as Markdown images.
#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <stdexcept>

namespace trelmane::models {

struct ImageBlock {
  QString data; // the image bytes in standard Base64, as received
  friend bool operator==(const ImageBlock &, const ImageBlock &) = default;
};

struct ParsedContent {
  QString text;
  QList<ImageBlock> images; // the position is the placeholder's number

  bool isEmpty() const { return text.isEmpty() && images.isEmpty(); }
  friend bool operator==(const ParsedContent &, const ParsedContent &) = default;
};

// A member holding a value of the wrong kind (a `source` that is not an object, a `data` that
// is not text, ...).
class ContentError : public std::runtime_error
{
public:
  using std::runtime_error::runtime_error;
};

// Any decoded JSON value: absent, text, number, boolean, object or list. Throws ContentError.
ParsedContent parseMessageContent(const QJsonValue &value);

// The placeholder of image number `index`, as it stands in the text.
QString imagePlaceholder(const QString &mimeType, qsizetype index);

} // namespace trelmane::models
