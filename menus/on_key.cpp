#include "menus/on_key.h"

#include "core/post_man.h"

namespace brassmoor {

OnKey* OnKey::Bind(engine::GameObject* holder, engine::GameObject* receiver, std::vector<engine::KeyCode> keys) {
  if (!holder) return nullptr;
  auto* binding = holder->AddComponent<OnKey>();
  binding->keyCodes = std::move(keys);
  binding->msgReceiver = receiver;
  return binding;
}

void OnKey::Start() {
  if (PostMan::instance) PostMan::instance->Register(this);
}

void OnKey::OnDisable() { held_ = false; }

bool OnKey::OnMessage(const Msg& msg) {
  // Popups take the keyboard: the table's keys rest from the moment one is
  // announced until the last one has gone.
  if (msg.type == "NewPopupWindow") {
    popupOpen_ = true;
    held_ = false;
  } else if (msg.type == "PopupWindowClosed") {
    popupOpen_ = false;
  }
  return false;
}

void OnKey::Update() {
  if (popupOpen_ || !msgReceiver) return;
  bool down = false, up = false;
  for (engine::KeyCode key : keyCodes) {
    down = down || engine::Input::GetKeyDown(key);
    up = up || engine::Input::GetKeyUp(key);
  }
  if (down) {
    held_ = true;
    Deliver(true);
  }
  // A release only counts for a key that went down here: a key pressed on the
  // selector and released at the table does nothing.
  if (up && held_) {
    held_ = false;
    Deliver(false);
  }
}

void OnKey::Deliver(bool isDown) {
  engine::GameObject* target = msgReceiver.get();
  if (!target || !target->activeInHierarchy()) return;
  for (const auto& component : target->components()) {
    if (!component->enabled()) continue;
    if (auto* receiver = dynamic_cast<KeyTarget*>(component.get())) receiver->OnKey(isDown);
  }
}

}  // namespace brassmoor
