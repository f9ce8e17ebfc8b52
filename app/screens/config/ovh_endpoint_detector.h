// Guesses the OVHcloud API endpoint from the caller's country, as an IP-geolocation service
// reports it: Canada's for "CA", the United States' for "US", Europe's for anything else, for
// no answer, and for an answer that comes too late.
#pragma once

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <chrono>

namespace trelmane::screens::config {

inline constexpr std::chrono::milliseconds kGeolocationTimeout{5000};

// Never fails: any failure gives "ovh-eu". The whole request, connecting included, is bounded.
QCoro::Task<QString> detectOvhEndpoint(QUrl service, std::chrono::milliseconds timeout = kGeolocationTimeout);

// The endpoint for a reply body.
QString ovhEndpointForReply(const QByteArray &body);

} // namespace trelmane::screens::config
