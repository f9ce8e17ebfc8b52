/*
 * Turns an assistant message's content, in whichever JSON shape it arrives, into one
 * ParsedContent. parseMessageContent unwraps objects through their content or text member and
 * hands lists to parseList. parseList concatenates strings and text blocks and passes image blocks
 * to appendImage. That appends either a numbered placeholder, with the Base64 data stored apart,
 * or a Markdown image for an address. A member of the wrong kind inside an image block throws
 * ContentError through wrongKind.
 */
#include "models/message_content.h"

#include "core/ordered_json.h"
#include "models/json_fields.h"

#include <QJsonArray>
#include <QJsonObject>

namespace trelmane::models {
namespace {

[[noreturn]] void wrongKind(QLatin1StringView member)
{
  throw ContentError(QStringLiteral("content member \"%1\" holds a value of the wrong kind").arg(member).toStdString());
}

// The member as text; absent (or null) gives none, any other kind fails.
std::optional<QString> textMember(const QJsonObject &object, QLatin1StringView member)
{
  const QJsonValue value = object.value(member);
  if (value.isUndefined() || value.isNull())
    return std::nullopt;
  if (!value.isString())
    wrongKind(member);
  return value.toString();
}

QString addressImage(const QString &address)
{
  return QStringLiteral("\n\n![image](") + address + QStringLiteral(")\n\n");
}

// Any other value where a block's text was expected is shown in its text form: a number in
// decimal, an object or list as compact JSON.
QString textForm(const QJsonValue &value)
{
  switch (value.type()) {
  case QJsonValue::String: return value.toString();
  case QJsonValue::Double: {
    const double number = value.toDouble();
    // Whole numbers print as integers: 1234567 gives "1234567" where QString::number(double) would
    // give "1.23457e+06", and 2.5 gives "2.5".
    if (const std::optional<qint64> whole = exactInteger(number))
      return QString::number(value.toInteger(*whole));
    return QString::number(number);
  }
  case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
  case QJsonValue::Object:
  case QJsonValue::Array: return QString::fromUtf8(core::jsonText(value));
  // Null or undefined gives empty text.
  default: return {};
  }
}

void appendImage(const QJsonObject &element, QString &text, QList<ImageBlock> &images)
{
  // The first of the three members present as text gives the type, else PNG is assumed; a present
  // member that is not text throws.
  QString mimeType = QStringLiteral("image/png");
  for (const char *member : {"mimeType", "media_type", "mediaType"}) {
    if (const auto given = textMember(element, QLatin1StringView(member))) {
      mimeType = *given;
      break;
    }
  }
  auto addData = [&](const QString &data) {
    if (data.isEmpty())
      return;
    // The number is the count before appending, so the first image is placeholder 0 and each
    // number matches the image's list position.
    text += imagePlaceholder(mimeType, images.size());
    images.append(ImageBlock{data});
  };

  // "Found" means present, even when empty: an empty `data` still ends the search.
  bool found = false;
  const QJsonValue source = element.value(QLatin1StringView("source"));
  if (!source.isUndefined() && !source.isNull()) {
    if (!source.isObject())
      wrongKind(QLatin1StringView("source"));
    const QJsonObject sourceObject = source.toObject();
    if (const auto data = textMember(sourceObject, QLatin1StringView("data"))) {
      found = true;
      addData(*data);
    } else if (const auto url = textMember(sourceObject, QLatin1StringView("url")); url && !url->isEmpty()) {
      text += addressImage(*url);
    }
  }
  if (!found) {
    if (const auto data = textMember(element, QLatin1StringView("data"))) {
      found = true;
      addData(*data);
    }
  }
  if (!found) {
    const auto bytes = textMember(element, QLatin1StringView("bytes"));
    // bytes is skipped when omitted is the JSON value true; it does not set found either, so a url
    // may still follow.
    if (bytes && element.value(QLatin1StringView("omitted")) != QJsonValue(true))
      addData(*bytes);
  }
  if (!found) {
    if (const auto url = textMember(element, QLatin1StringView("url")); url && !url->isEmpty())
      text += addressImage(*url);
  }
}

ParsedContent parseList(const QJsonArray &list)
{
  ParsedContent content;
  for (const QJsonValue &element : list) {
    if (element.isString()) {
      content.text += element.toString();
      continue;
    }
    // Elements that are neither text nor objects, and blocks of any type other than text or image,
    // add nothing.
    if (!element.isObject())
      continue;
    const QJsonObject block = element.toObject();
    const QJsonValue type = block.value(QLatin1StringView("type"));
    if (type == QJsonValue(QLatin1StringView("text")))
      content.text += textForm(block.value(QLatin1StringView("text")));
    else if (type == QJsonValue(QLatin1StringView("image")))
      appendImage(block, content.text, content.images);
  }
  return content;
}

} // namespace

QString imagePlaceholder(const QString &mimeType, qsizetype index)
{
  // For example ("image/jpeg", 2) gives
  // \n\n![image](data:image/jpeg;base64,IMG_PLACEHOLDER_2)\n\n.
  return QStringLiteral("\n\n![image](data:") + mimeType + QStringLiteral(";base64,IMG_PLACEHOLDER_") +
         QString::number(index) + QStringLiteral(")\n\n");
}

ParsedContent parseMessageContent(const QJsonValue &value)
{
  switch (value.type()) {
  case QJsonValue::String: return {value.toString(), {}};
  case QJsonValue::Object: {
    const QJsonObject object = value.toObject();
    const QJsonValue content = object.value(QLatin1StringView("content"));
    // A present content member wins over text and is parsed again, to any depth.
    if (!content.isUndefined() && !content.isNull())
      return parseMessageContent(content);
    const QJsonValue text = object.value(QLatin1StringView("text"));
    return text.isString() ? ParsedContent{text.toString(), {}} : ParsedContent{};
  }
  case QJsonValue::Array: return parseList(value.toArray());
  // Numbers, booleans and null at the top level give empty content.
  default: return {};
  }
}

} // namespace trelmane::models
