#include "menus/menu_button.h"

#include "core/post_man.h"
#include "engine/input/box_collider.h"
#include "engine/input/box_collider_2d.h"

namespace brassmoor {

void MenuButton::Start() {
  if (PostMan::instance) PostMan::instance->Register(this);
}

bool MenuButton::OnMessage(const Msg& msg) {
  if (msg.type == "BetIsPayed") {
    if (on) freeze = true;
  } else if (msg.type == "RoundFinished") {
    // Also while off: a popup that switched it off during the round must not
    // leave it frozen after it closes.
    freeze = false;
  } else if (msg.type == "DoubleUpFinished") {
    const int64_t amount = msg.info_long != 0 ? msg.info_long : msg.info_int;
    if (amount > 0 && on) freeze = true;
  }
  return false;
}

void MenuButton::OnPointerDown() {
  if (on && freeze && PostMan::instance) PostMan::instance->SendMessage("FrozenButtonPressed");
}

void MenuButton::OnPointerUpAsButton() {
  if (!on || freeze || !PostMan::instance) return;
  const engine::Transform* parent = transform().parent();
  PostMan::instance->SendMessage(name() + "Up", parent ? parent->name() : std::string());
}

void MenuButton::OnKey(bool isDown) {
  if (isDown)
    OnPointerDown();
  else
    OnPointerUpAsButton();
}

void MenuButton::SetOn(bool isOn) {
  on = isOn;
  if (auto* c = gameObject().GetComponent<engine::BoxCollider2D>()) c->SetEnabled(isOn);
  if (auto* c = gameObject().GetComponent<engine::BoxCollider>()) c->SetEnabled(isOn);
}

}  // namespace brassmoor
