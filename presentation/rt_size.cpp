/*
 * Multiplies the rectangle's size by this object's own local scale; without a rectangle the last
 * values stay.
 */
#include "presentation/rt_size.h"

#include "engine/canvas/rect_transform.h"

namespace brassmoor {

void RTsize::Update() {
  const engine::RectTransform* rt = engine::RectTransform::Of(gameObject());
  if (!rt) return;
  const glm::vec2 s = rt->size();
  width = s.x * transform().localScale.x;
  height = s.y * transform().localScale.y;
}

}  // namespace brassmoor
