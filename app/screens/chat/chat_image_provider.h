// The reply images, decoded from their Base64 on demand: "image://chatimages/<key>". The chat's
// message list puts each image's data under a key while the message is shown.
#pragma once

#include <QHash>
#include <QQuickImageProvider>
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

private:
  static QHash<QString, QString> &images();
};

} // namespace trelmane::screens::chat
