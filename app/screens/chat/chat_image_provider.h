// The reply images, decoded from their Base64 on demand: "image://chatimages/<key>". The chat's
// message list puts each image's data under a key while the message is shown.
#pragma once

#include <QHash>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

namespace trelmane::screens::chat {

class ChatImageProvider : public QQuickImageProvider
{
public:
  static constexpr const char *providerName = "chatimages";

  ChatImageProvider();

  // The shared table of Base64 data by key (the process's chats share one provider).
  static void put(const QString &key, const QString &base64);
  static void remove(const QString &key);

  // A null image (the view shows its broken-image box) for data that is not Base64 or no picture.
  QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
  static QImage decode(const QString &base64);

  // The data kept under a key ("" when there is none).
  static QString data(const QString &key);
  // "image://chatimages/<key>", and back: the key of such an address ("" for any other).
  static QString address(const QString &key);
  static QString keyOf(const QString &address);

private:
  static QHash<QString, QString> &images();
};

// The full-image view's pictures: "image://chatfullimages/<width>x<height>/<key>", the whole
// picture (so that zooming in keeps its detail) with its corners cut round by as much as makes
// them 12 px round once the view fits it into a box of that size.
class ChatFullImageProvider : public QQuickImageProvider
{
public:
  static constexpr const char *providerName = "chatfullimages";
  static constexpr qreal cornerRadius = 12;

  ChatFullImageProvider();

  // The full view's address of a reply image's "image://chatimages/<key>" address, for a box of
  // the given size; any other address comes back as it is.
  static QString address(const QString &imageAddress, QSize box);

  QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace trelmane::screens::chat
