/*
 * Builds the name shown for an app user and serialises the user with every member present in a
 * fixed order, writing null when a member is absent. It also copies a platform sign-in user into
 * an AppUser.
 */
#include "models/user.h"

#include <array>

namespace trelmane::models {
namespace {

const std::array<const char *, 20> adjectives = {"Happy", "Brave", "Swift", "Clever", "Bright", "Calm", "Cool",
                                                 "Lucky", "Noble", "Wise",  "Cosmic", "Cyber",  "Neon", "Pixel",
                                                 "Turbo", "Super", "Mega",  "Ultra",  "Epic",   "Astro"};
const std::array<const char *, 20> nouns = {"Claw",    "Fox",     "Wolf",  "Eagle", "Tiger",  "Panda", "Dragon",
                                            "Phoenix", "Falcon",  "Lion",  "Shark", "Bear",   "Hawk",  "Cobra",
                                            "Raven",   "Panther", "Ninja", "Pilot", "Knight", "Wizard"};

core::OrderedJson orNull(const std::optional<QString> &text)
{
  return text ? core::OrderedJson(*text) : core::OrderedJson(nullptr);
}

} // namespace

// The rolling hash picks both words. For id "ab", h is 3105, which gives adjectives[5] and
// nouns[155 % 20 = 15], "Calm Panther"; an empty id gives "Happy Claw".
QString AppUser::_generateGuestName(const QString &id)
{
  quint32 h = 0; // wraps modulo 2^32, and is never read as signed
  for (const QChar unit : id)
    h = h * 31u + unit.unicode();
  return QString::fromLatin1(adjectives[h % 20]) + QLatin1Char(' ') + QString::fromLatin1(nouns[(h / 20) % 20]);
}

QString AppUser::displayIdentifier() const
{
  // Display name comes first, then email, then phone number; an empty string counts as missing.
  for (const std::optional<QString> *candidate : {&displayName, &email, &phoneNumber}) {
    if (*candidate && !(*candidate)->isEmpty())
      return **candidate;
  }
  // Anonymous users get the hashed guest name, and others the plain word User.
  return isAnonymous ? _generateGuestName(id) : QStringLiteral("User");
}

core::OrderedJson AppUser::toJson() const
{
  return core::OrderedJson::object(
      {{QStringLiteral("id"), id},
       {QStringLiteral("email"), orNull(email)},
       {QStringLiteral("phoneNumber"), orNull(phoneNumber)},
       {QStringLiteral("displayName"), orNull(displayName)},
       {QStringLiteral("photoUrl"), orNull(photoUrl)},
       {QStringLiteral("isAnonymous"), isAnonymous},
       {QStringLiteral("createdAt"),
        orNull(createdAt ? std::optional(createdAt->toString(Qt::ISODateWithMs)) : std::nullopt)}});
}

AppUser _userFromFirebase(const platform::SignInUser &user)
{
  // Positional initialisation, so this list must follow AppUser's member order.
  return {user.uid, user.email, user.phoneNumber, user.displayName, user.photoUrl, user.isAnonymous, user.createdAt};
}

} // namespace trelmane::models
