#include "table/card_manager.h"

#include "core/post_man.h"
#include "engine/app/time.h"

namespace brassmoor {

void CardManager::Awake() { instance = this; }

void CardManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void CardManager::Start() {
  if (!PostMan::instance) return;
  PostMan::instance->Register(this);
  // The real table reports this once its last extra hand is set up.
  PostMan::instance->SendMessage("LastCardSetReady");
}

void CardManager::Update() {
  if (!initInNextUpdate || engine::Time::frameCount <= readyFrame_) return;
  initInNextUpdate = false;
  if (PostMan::instance) PostMan::instance->SendMessage("CardManagerReady");
}

bool CardManager::OnMessage(const Msg& msg) {
  if (msg.type == "InitGame") {
    if (PostMan::instance) PostMan::instance->SendMessage("MasterCardReady");
  } else if (msg.type == "PayTableReady") {
    initInNextUpdate = true;
    readyFrame_ = engine::Time::frameCount;
  }
  return false;
}

}  // namespace brassmoor
