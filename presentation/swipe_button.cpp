/*
 * Turns the wheel from a press: pointer down sends dir, pointer up sends 0, and the background
 * sprite wears the touch colour in between. The held_ flag lets OnDisable send the release only
 * while a press is still open.
 */
#include "presentation/swipe_button.h"

#include "engine/render/sprite_renderer.h"
#include "presentation/game_selector.h"

namespace brassmoor {

void SwipeButton::Start() {
  if (engine::Transform* bg = transform().Find("background")) sr = bg->gameObject().GetComponent<engine::SpriteRenderer>();
  if (sr) offColor = sr->color;
  dir = name().find("right") != std::string::npos ? -1 : 1;
}

void SwipeButton::OnPointerDown() {
  held_ = true;
  if (GameSelector* wheel = GameSelector::instance.get()) wheel->OnSwipeButton(dir);
  if (sr) sr->color = touchColor;
}

void SwipeButton::OnPointerUp() {
  held_ = false;
  if (GameSelector* wheel = GameSelector::instance.get()) wheel->OnSwipeButton(0);
  if (sr) sr->color = offColor;
}

void SwipeButton::OnDisable() {
  if (held_) OnPointerUp();
}

}  // namespace brassmoor
