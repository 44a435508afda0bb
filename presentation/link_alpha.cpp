/*
 * Copies visibility and alpha from a parent renderer to this object's sprite every frame. Start
 * looks up both renderers and keeps the sprite's own colour; if either is missing, Update does
 * nothing.
 */
#include "presentation/link_alpha.h"

#include "engine/app/log.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace brassmoor {

void LinkAlpha::Start() {
  thisRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
  if (engine::SpriteRenderer* own = thisRenderer.get()) thisColor = own->color;
  if (engine::GameObject* parent = parentObject.get()) parentRenderer = parent->GetComponent<engine::Renderer>();
  if (!parentRenderer || !thisRenderer) engine::Log::Warning(name() + " LinkAlpha: a renderer is missing; nothing linked");
}

void LinkAlpha::Update() {
  engine::Renderer* parent = parentRenderer.get();
  engine::SpriteRenderer* own = thisRenderer.get();
  if (!parent || !own || !parentObject) return;
  if (own->enabled() != parent->enabled()) own->SetEnabled(parent->enabled());
  thisColor.a = parent->materialColor().a;
  // The whole stored colour is written, so a red, green or blue set on the sprite elsewhere after
  // Start is overwritten.
  own->color = thisColor;
}

}  // namespace brassmoor
