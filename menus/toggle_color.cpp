/*
 * Paints the first target found on its object, sprite, text mesh or plain renderer, in the colour
 * for the state last given to Toggle.
 */
#include "menus/toggle_color.h"

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"

namespace brassmoor {

void ToggleColor::Start() {
  Setup();
  Toggle(isOn_);
}

void ToggleColor::Setup() {
  if (setupDone_) return;
  setupDone_ = true;
  if ((sprite_ = gameObject().GetComponent<engine::SpriteRenderer>())) return;
  if ((text_ = gameObject().GetComponent<engine::TextMesh>())) return;
  renderer_ = gameObject().GetComponent<engine::Renderer>();
}

void ToggleColor::Toggle(bool on) {
  // Lets a button toggle the part before its Start, which then repaints the state stored below.
  Setup();
  const engine::Color& c = on ? onColor : offColor;
  if (engine::SpriteRenderer* s = sprite_.get())
    s->color = c;
  else if (engine::TextMesh* t = text_.get())
    t->color = c;
  else if (engine::Renderer* r = renderer_.get())
    r->material().color = c;
  isOn_ = on;
}

}  // namespace brassmoor
