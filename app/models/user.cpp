#include "models/user.h"

#include <array>

namespace trelmane::models {
namespace {

const std::array<const char *, 20> adjectives = {
    "Happy", "Brave", "Swift", "Clever", "Bright", "Calm", "Cool", "Lucky", "Noble", "Wise",
    "Cosmic", "Cyber", "Neon", "Pixel", "Turbo", "Super", "Mega", "Ultra", "Epic", "Astro"};
const std::array<const char *, 20> nouns = {
    "Claw", "Fox", "Wolf", "Eagle", "Tiger", "Panda", "Dragon", "Phoenix", "Falcon", "Lion",
    "Shark", "Bear", "Hawk", "Cobra", "Raven", "Panther", "Ninja", "Pilot", "Knight", "Wizard"};

QJsonValue orNull(const std::optional<QString> &text)
{
  return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

} // namespace

QString AppUser::_generateGuestName(const QString &id)
{
  quint32 h = 0; // wraps modulo 2^32, and is never read as signed
  for (const QChar unit : id)
    h = h * 31u + unit.unicode();
  return QString::fromLatin1(adjectives[h % 20]) + QLatin1Char(' ') + QString::fromLatin1(nouns[(h / 20) % 20]);
}

QString AppUser::displayIdentifier() const
{
  for (const std::optional<QString> *candidate : {&displayName, &email, &phoneNumber}) {
    if (*candidate && !(*candidate)->isEmpty())
      return **candidate;
  }
  return isAnonymous ? _generateGuestName(id) : QStringLiteral("User");
}

core::OrderedJsonObject AppUser::toJson() const
{
  core::OrderedJsonObject json;
  json.insert(QStringLiteral("id"), id)
      .insert(QStringLiteral("email"), orNull(email))
      .insert(QStringLiteral("phoneNumber"), orNull(phoneNumber))
      .insert(QStringLiteral("displayName"), orNull(displayName))
      .insert(QStringLiteral("photoUrl"), orNull(photoUrl))
      .insert(QStringLiteral("isAnonymous"), isAnonymous)
      .insert(QStringLiteral("createdAt"),
              createdAt ? QJsonValue(createdAt->toString(Qt::ISODateWithMs)) : QJsonValue(QJsonValue::Null));
  return json;
}

AppUser _userFromFirebase(const platform::SignInUser &user)
{
  return {user.uid, user.email, user.phoneNumber, user.displayName, user.photoUrl, user.isAnonymous, user.createdAt};
}

} // namespace trelmane::models
