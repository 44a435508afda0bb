#include "menus/on_key.h"

#include <algorithm>
#include <climits>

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

// Away, the binding may have missed a popup's arrival or its close.
void OnKey::OnEnable() { popupOpen_ = PostMan::PopupUp(); }

void OnKey::OnDisable() { held_ = false; }

bool OnKey::OnMessage(const Msg& msg) {
  // Popups take the keyboard: the table's keys rest from the moment one is
  // announced until the last one has gone.
  if (msg.type == "NewPopupWindow") {
    popupOpen_ = true;
    held_ = false;
  } else if (msg.type == "PopupWindowClosed") {
    popupOpen_ = PostMan::PopupUp();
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
  const bool phase = (down || up) && TargetChangesPhase();
  if (down) {
    held_ = true;
    pending_.push_back({this, true, phase, EventOrder(true)});
  }
  // A release only counts for a key that went down here: a key pressed on the
  // selector and released at the table does nothing.
  if (up && held_) {
    held_ = false;
    pending_.push_back({this, false, phase, EventOrder(false)});
  }
}

void OnKey::LateUpdate() {
  // The first binding to get here hands out the keys of every binding.
  if (!pending_.empty()) HandOut();
}

int OnKey::EventOrder(bool isDown) const {
  int order = INT_MAX;
  for (engine::KeyCode key : keyCodes)
    if (isDown ? engine::Input::GetKeyDown(key) : engine::Input::GetKeyUp(key))
      order = std::min(order, engine::Input::KeyEventOrder(key));
  return order;
}

bool OnKey::TargetChangesPhase() const {
  const engine::GameObject* target = msgReceiver.get();
  if (!target) return false;
  for (const auto& component : target->components())
    if (auto* receiver = dynamic_cast<const KeyTarget*>(component.get()))
      if (receiver->ChangesPhase()) return true;
  return false;
}

void OnKey::HandOut() {
  std::vector<Pending> keys;
  keys.swap(pending_);
  std::stable_sort(keys.begin(), keys.end(), [](const Pending& a, const Pending& b) {
    if (a.changesPhase != b.changesPhase) return !a.changesPhase;
    return a.order < b.order;
  });
  for (const Pending& key : keys)
    if (OnKey* binding = key.binding.get()) binding->Deliver(key.isDown);
  // Keeps the list's room for the next frame.
  keys.clear();
  if (pending_.empty()) pending_.swap(keys);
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
