/*
 * Sizes a popup's panel from its parent's rectangle, and leaves it alone while that rectangle has
 * no area or has not changed.
 */
#include "content/panel_fit.h"

#include <algorithm>

#include "engine/canvas/rect_transform.h"

namespace content {

void PanelFit::Fit() {
  engine::RectTransform* rt = engine::RectTransform::Of(gameObject());
  const engine::RectTransform* parent = rt ? rt->parentRect() : nullptr;
  if (!parent) return;
  const glm::vec2 room(parent->rect().width, parent->rect().height);
  if (room == fittedFor_ || room.x <= 0.0f || room.y <= 0.0f) return;
  fittedFor_ = room;
  const bool portrait = room.y > room.x && portraitSize.x > 0.0f;
  const glm::vec2 want = portrait ? portraitSize : size;
  // With size 640 by 400, margin 24 and room 500 by 400, the width decides: 452 / 640, about 0.71.
  const float scale = std::min({1.0f, (room.x - 2.0f * margin) / want.x, (room.y - 2.0f * margin) / want.y});
  rt->sizeDelta = want;
  transform().localScale = glm::vec3(std::max(scale, 0.1f), std::max(scale, 0.1f), 1.0f);
}

}  // namespace content
