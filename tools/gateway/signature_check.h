// The stand-in's own check of a device's connect proof, independent of the app's signing code.
#pragma once

#include <QByteArray>
#include <QString>

namespace trelmane::gateway {

// Whether the Base64 signature is the Ed25519 signature of the text by the Base64 public key.
bool verifyEd25519(const QString &publicKeyBase64, const QString &text, const QString &signatureBase64);

// Lower-case hex SHA-256 of the Base64-decoded public key: the device id it must claim.
QString deviceIdOf(const QString &publicKeyBase64);

} // namespace trelmane::gateway
