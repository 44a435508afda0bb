#include "menus/menu_button.h"

#include "core/post_man.h"
#include "engine/input/box_collider.h"
#include "engine/input/box_collider_2d.h"

namespace brassmoor {

void MenuButton::OnPointerDown() {
  if (on && freeze && PostMan::instance) PostMan::instance->SendMessage("FrozenButtonPressed");
}

void MenuButton::OnPointerUpAsButton() {
  if (!on || freeze || !PostMan::instance) return;
  const engine::Transform* parent = transform().parent();
  PostMan::instance->SendMessage(name() + "Up", parent ? parent->name() : std::string());
}

void MenuButton::SetOn(bool isOn) {
  on = isOn;
  if (auto* c = gameObject().GetComponent<engine::BoxCollider2D>()) c->SetEnabled(isOn);
  if (auto* c = gameObject().GetComponent<engine::BoxCollider>()) c->SetEnabled(isOn);
}

}  // namespace brassmoor
