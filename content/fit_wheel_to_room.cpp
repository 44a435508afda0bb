#include "content/fit_wheel_to_room.h"

#include <algorithm>

#include "presentation/game_selector.h"
#include "presentation/game_selector_rotator.h"

namespace content {

void FitWheelToRoom::Fit() {
  const engine::Camera* cam = camera.get();
  if (!cam) return;
  float half = cam->orthographicSize;
  if (maxHalfHeight > 0.0f) half = std::min(half, maxHalfHeight);
  if (half == fittedHalf_) return;  // most frames: the window kept its shape
  fittedHalf_ = half;

  const float centre = cam->transform().position().y;
  const float top = centre + half - roomTop, bottom = centre - half + roomBottom;
  const float span = spanTop - spanBottom;
  const float scale = span > 0.0f ? std::clamp((top - bottom) / span, 0.5f, 1.0f) : 1.0f;
  float y = authoredY;
  if (scale < 1.0f) {
    y = top - spanTop * scale;
  } else {
    y = std::min(y, top - spanTop);        // under the top band first,
    y = std::max(y, bottom - spanBottom);  // then clear of the hint
  }
  engine::Transform& t = transform();
  engine::GameObject* keep = hint.get();
  const glm::vec3 keepAt = keep ? keep->transform().position() : glm::vec3(0.0f);
  t.SetPosition({t.position().x, y, t.position().z});
  t.localScale = glm::vec3(scale);
  if (keep) {
    keep->transform().localScale = glm::vec3(1.0f / scale);
    keep->transform().SetPosition(keepAt);
  }

  // The wheel's touch area follows its markers, which the rotator reads once.
  for (auto* rotator : gameObject().GetComponentsInChildren<brassmoor::GameSelectorRotator>(true))
    if (brassmoor::GameSelector* selector = rotator->parentSelector.get()) rotator->Setup(selector);
}

}  // namespace content
