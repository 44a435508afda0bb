/*
 * Even a plain read of the state runs the full check, which may post a message and schedule a
 * re-check through the name registered in Awake.
 */
#include "rewards/internet_manager.h"

#include "core/post_man.h"
#include "engine/app/log.h"
#include "platform/reachability.h"

namespace brassmoor {

void InternetManager::Awake() {
  instance = this;
  RegisterMethod("CheckInternet", [this](const std::string&) { CheckInternet(); });
}

void InternetManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

bool InternetManager::CheckInternet() {
  const bool online = platform::Reachability::IsReachable();
  // The stored state starts as offline, so a first check without a network posts nothing.
  if (online != _isInternetConnected && PostMan::instance) PostMan::instance->SendMessage(online ? "InternetYes" : "InternetNo");
  // One pending re-check is enough; more chains would all end at the same check.
  if (!online && !IsInvoking("CheckInternet")) Invoke("CheckInternet", kOfflineRecheckSeconds);
  _isInternetConnected = online;
  engine::Log::Info(std::string("InternetManager: ") + (online ? "online" : "offline"));
  return online;
}

}  // namespace brassmoor
