/*
 * Converts a signed-in session to a FlatBuffers byte record and back. Encoding creates every
 * string and the provider list before it starts the table, because FlatBuffers does not allow
 * other objects to be built while a table is open. Decoding verifies the whole buffer first,
 * rejects a record with no uid or no refresh token, and then copies each field back into a
 * SessionUser.
 */
#include "user_record.h"

#include "user_record_generated.h"

namespace trelmane::platform {
namespace {

namespace fb = trelmane::platform::record;

flatbuffers::Offset<flatbuffers::String> optionalString(flatbuffers::FlatBufferBuilder &builder,
                                                        const std::optional<QString> &text)
{
  // An offset of 0 leaves the field out of the table, so an absent value decodes as absent and not
  // as an empty string.
  return text ? builder.CreateString(text->toStdString()) : 0;
}

std::optional<QString> optionalText(const flatbuffers::String *text)
{
  if (!text)
    return std::nullopt;
  // Decodes the UTF-8 using the stored byte length rather than looking for a terminator.
  return QString::fromUtf8(text->c_str(), qsizetype(text->size()));
}

QString text(const flatbuffers::String *text)
{
  return optionalText(text).value_or(QString());
}

} // namespace

QByteArray encodeUserRecord(const SessionUser &session)
{
  // 512 is only the starting size; the builder grows as needed.
  flatbuffers::FlatBufferBuilder builder(512);
  const SignInUser &user = session.user;
  const auto uid = builder.CreateString(user.uid.toStdString());
  const auto email = optionalString(builder, user.email);
  const auto phone = optionalString(builder, user.phoneNumber);
  const auto name = optionalString(builder, user.displayName);
  const auto photo = optionalString(builder, user.photoUrl);
  std::vector<std::string> providers;
  for (const QString &provider : user.providerIds)
    providers.push_back(provider.toStdString());
  const auto providerIds = builder.CreateVectorOfStrings(providers);
  const auto idToken = builder.CreateString(session.idToken.toStdString());
  const auto refreshToken = builder.CreateString(session.refreshToken.toStdString());

  fb::StoredUserBuilder record(builder);
  record.add_uid(uid);
  record.add_email(email);
  record.add_phone_number(phone);
  record.add_display_name(name);
  record.add_photo_url(photo);
  record.add_is_anonymous(user.isAnonymous);
  // -1 stands for no creation time; decoding treats any negative value as absent.
  record.add_created_at_ms(user.createdAt ? user.createdAt->toMSecsSinceEpoch() : -1);
  record.add_provider_ids(providerIds);
  record.add_id_token(idToken);
  record.add_refresh_token(refreshToken);
  record.add_id_token_expires_at_ms(session.idTokenExpiresAt.toMSecsSinceEpoch());
  fb::FinishStoredUserBuffer(builder, record.Finish());
  // Copies the finished bytes out, because the builder's buffer goes away with the builder when
  // the function returns.
  return QByteArray(reinterpret_cast<const char *>(builder.GetBufferPointer()), qsizetype(builder.GetSize()));
}

std::optional<SessionUser> decodeUserRecord(const QByteArray &record)
{
  const auto *bytes = reinterpret_cast<const uint8_t *>(record.constData());
  flatbuffers::Verifier verifier(bytes, size_t(record.size()));
  if (!fb::VerifyStoredUserBuffer(verifier))
    return std::nullopt;
  const fb::StoredUser *stored = fb::GetStoredUser(bytes);
  // Verification only checks that the buffer is well formed; a record with an empty uid or refresh
  // token is still refused here.
  if (!stored->uid() || stored->uid()->size() == 0 || !stored->refresh_token() || stored->refresh_token()->size() == 0)
    return std::nullopt;

  SessionUser session;
  SignInUser &user = session.user;
  user.uid = text(stored->uid());
  user.email = optionalText(stored->email());
  user.phoneNumber = optionalText(stored->phone_number());
  user.displayName = optionalText(stored->display_name());
  user.photoUrl = optionalText(stored->photo_url());
  user.isAnonymous = stored->is_anonymous();
  if (stored->created_at_ms() >= 0)
    user.createdAt = QDateTime::fromMSecsSinceEpoch(stored->created_at_ms(), Qt::UTC);
  if (const auto *providers = stored->provider_ids()) {
    for (const flatbuffers::String *provider : *providers)
      user.providerIds.append(text(provider));
  }
  session.idToken = text(stored->id_token());
  session.refreshToken = text(stored->refresh_token());
  session.idTokenExpiresAt = QDateTime::fromMSecsSinceEpoch(stored->id_token_expires_at_ms(), Qt::UTC);
  return session;
}

} // namespace trelmane::platform
