// The stand-in's pages: the consent page, what a person (or a test's script) submits to allow
// or deny, and the page a captive portal answers in a party's place.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace trelmane::tools {

// The page for one authorisation request: its parameters travel on as hidden fields to the
// consent address; the account's e-mail address is a field ("email"), the buttons are "allow"
// and "deny".
QByteArray consentPage(const QString &title, const QString &consentPath, const QList<QPair<QString, QString>> &fields,
                       const QString &defaultEmail);
// A network's sign-in page, answered with 200 whatever was asked.
QByteArray portalPage();

} // namespace trelmane::tools
