/*
 * Builds a QNetworkAccessManager for the given NetworkAccess settings, covering its redirect
 * policy, its transfer timeout and its cookie jar.
 */
#include "trelmane/platform/network_access.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace trelmane::platform {

QNetworkAccessManager *newNetworkAccess(NetworkAccess access, QObject *parent)
{
  auto *network = new QNetworkAccessManager(parent);
  // None leaves each redirect to the caller; any other choice follows only redirects that are no
  // less secure.
  network->setRedirectPolicy(access.redirects == NetworkAccess::Redirects::None
                                 ? QNetworkRequest::ManualRedirectPolicy
                                 : QNetworkRequest::NoLessSafeRedirectPolicy);
  // A count of 0 turns Qt's transfer timeout off.
  network->setTransferTimeout(int(access.transferTimeout.count()));
  network->setCookieJar(nullptr);
  return network;
}

} // namespace trelmane::platform
