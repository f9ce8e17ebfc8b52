// The Google sign-in that fills the Google Cloud project: email and read-only Cloud Platform
// access in the sign-in dialog, then the account's active projects from Cloud Resource
// Manager (the first page). Each call asks the user again; the access token serves the one
// list request and is dropped.
#pragma once

#include "services/cloud_sign_in.h"
#include "services/oauth_dialogs.h"
#include "services/oauth_http.h"

namespace trelmane::services {

class GcpSignIn : public GcpAuthService
{
public:
  explicit GcpSignIn(SignInDialogs &dialogs);

  QCoro::Task<QList<GcpProject>> signInAndGetProjects() override;

  static inline const QString scope = QStringLiteral("email https://www.googleapis.com/auth/cloud-platform.read-only");
  // One project per element of "projects" (none when absent); throws CloudSignInError when the
  // answer is not a JSON object or a member is not text.
  static QList<GcpProject> parseProjects(const OAuthHttpReply &reply);

private:
  QCoro::Task<QList<GcpProject>> fetchProjects(QString accessToken);

  SignInDialogs &m_dialogs;
};

} // namespace trelmane::services
