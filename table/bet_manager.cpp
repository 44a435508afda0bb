#include "table/bet_manager.h"

#include "core/post_man.h"

namespace brassmoor {

void BetManager::Awake() { instance = this; }

void BetManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void BetManager::Start() {
  if (PostMan::instance) PostMan::instance->Register(this);
}

bool BetManager::OnMessage(const Msg& msg) {
  if (msg.type == "CardManagerReady" && PostMan::instance) PostMan::instance->SendMessage("BetManagerSetupDone");
  return false;
}

}  // namespace brassmoor
