// What the two cloud sign-ins share (Microsoft for an Azure subscription, Google for a Google
// Cloud project): the error they throw, and how the container keeps the service it hands out.
#pragma once

#include "state/provider.h"

#include <QObject>

#include <memory>
#include <stdexcept>

namespace trelmane::services {

// What a sign-in throws when it fails; what() is the text the caller shows.
class CloudSignInError : public std::runtime_error
{
public:
  using std::runtime_error::runtime_error;
};

// The container owns QObjects only: the service lives in a small holder that goes with it.
template <class Service>
Service *holdSignInService(state::Ref ref, std::unique_ptr<Service> service)
{
  class Holder : public QObject
  {
  public:
    std::unique_ptr<Service> service;
  };
  auto *holder = new Holder;
  holder->service = std::move(service);
  holder->setParent(ref.context());
  return holder->service.get();
}

} // namespace trelmane::services
