/*
 * Resizes sliced sprites without letting them shrink below their own borders. SetSize raises the
 * requested size to GetMinSize on each axis, then copies the result to sliced direct children.
 */
#include "table/double_up_box.h"

#include "engine/render/sprite_renderer.h"

namespace brassmoor::double_up_box {

namespace {

engine::SpriteRenderer* Sliced(engine::Renderer* r) {
  // The cast yields null for a null pointer as well, so callers may pass a missing renderer.
  auto* sprite = dynamic_cast<engine::SpriteRenderer*>(r);
  return sprite && sprite->drawMode == engine::SpriteDrawMode::Sliced ? sprite : nullptr;
}

}  // namespace

void SetSize(engine::Renderer* box, glm::vec2 size) {
  engine::SpriteRenderer* sprite = Sliced(box);
  if (!sprite) return;
  sprite->size = glm::max(size, GetMinSize(box));
  // A frame drawn around the box (a sliced child) keeps to its size.
  for (engine::Transform* child : sprite->transform().children())
    if (engine::SpriteRenderer* frame = Sliced(child->gameObject().GetComponent<engine::Renderer>()))
      frame->size = sprite->size;
}

glm::vec2 GetMinSize(const engine::Renderer* box) {
  const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(box);
  if (!sprite || !sprite->sprite || sprite->sprite->pixelsPerUnit <= 0.0f) return glm::vec2(1.0f);
  const glm::vec4 b = sprite->sprite->border;
  const glm::vec2 min = glm::vec2(b.x + b.z, b.y + b.w) / sprite->sprite->pixelsPerUnit;
  // Borders of 20 and 30 pixels at 100 pixels per unit give 0.5. If either axis has no border,
  // both fall back to 1.
  return (min.x > 0.0f && min.y > 0.0f) ? min : glm::vec2(1.0f);
}

}  // namespace brassmoor::double_up_box
