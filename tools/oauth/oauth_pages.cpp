/*
 * Builds the OAuthStandIn's two HTML pages as UTF-8 bytes. The consent page is a form that posts
 * to the given consent path. It carries the authorisation request's parameters as hidden inputs,
 * an editable "email" input and two submit buttons, both named "decision" with the values "allow"
 * and "deny". Every caller-supplied text is HTML-escaped before it is placed in the page. The
 * portal page is fixed text.
 */
#include "oauth_pages.h"

namespace trelmane::tools {

QByteArray consentPage(const QString &title, const QString &consentPath, const QList<QPair<QString, QString>> &fields,
                       const QString &defaultEmail)
{
  // Each field becomes one hidden input. Escaping both name and value keeps a quote or an angle
  // bracket in a value from ending the attribute or the tag.
  QString hidden;
  for (const auto &[name, value] : fields)
    hidden += QStringLiteral("<input type=\"hidden\" name=\"%1\" value=\"%2\">\n")
                  .arg(name.toHtmlEscaped(), value.toHtmlEscaped());
  // The multi-argument arg() fills every %1 to %4, so the title appears in both the title tag and
  // the heading. The CSS "100%" is left alone because a semicolon, not a digit, follows the
  // percent sign; a digit there would be taken as a marker.
  const QString page =
      QStringLiteral(R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>%1</title>
<style>
body { font-family: sans-serif; background: #f5f6f8; margin: 0; padding: 32px; color: #202124; }
form { background: white; max-width: 380px; margin: auto; padding: 24px; border-radius: 8px; }
input[type=email] { width: 100%; box-sizing: border-box; padding: 8px; margin: 12px 0 20px; }
button { padding: 8px 20px; margin-right: 8px; }
</style></head>
<body><form method="post" action="%2">
<h2>%1</h2>
<p>The local sign-in stand-in. Choose the account to continue with.</p>
%3<label for="email">E-mail address</label>
<input type="email" id="email" name="email" value="%4">
<button type="submit" id="allow" name="decision" value="allow">Allow</button>
<button type="submit" id="deny" name="decision" value="deny">Deny</button>
</form></body></html>
)")
          .arg(title.toHtmlEscaped(), consentPath.toHtmlEscaped(), hidden, defaultEmail.toHtmlEscaped());
  return page.toUtf8();
}

// A fixed page whose form posts to /accept; OAuthStandIn::route sends it as text/html with status
// 200 for the notJson fault.
QByteArray portalPage()
{
  return QByteArrayLiteral(R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Wi-Fi sign-in</title></head>
<body><h1>Welcome to the guest network</h1>
<p>Accept the terms of use to reach the internet.</p>
<form method="post" action="/accept"><button type="submit">Accept and connect</button></form>
</body></html>
)");
}

} // namespace trelmane::tools
