/*
 * Both functions find the kind of renderer by dynamic_cast, sprite first, then text, so a sprite
 * or text colour that was set is read back from the same field. A null renderer is accepted:
 * setting then does nothing.
 */
#include "core/renderer_color.h"

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"

namespace brassmoor {

void SetRendererColor(engine::Renderer* renderer, const engine::Color& color) {
  if (!renderer) return;
  if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(renderer))
    sprite->color = color;
  else if (auto* text = dynamic_cast<engine::TextMesh*>(renderer))
    text->color = color;
  else
    renderer->material().color = color;
}

engine::Color GetRendererColor(const engine::Renderer* renderer) {
  if (!renderer) return engine::Color::White();
  if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(renderer)) return sprite->color;
  if (const auto* text = dynamic_cast<const engine::TextMesh*>(renderer)) return text->color;
  // The getter takes the renderer as const, so it asks for the colour alone and leaves material()
  // to the setter.
  return renderer->materialColor();
}

}  // namespace brassmoor
