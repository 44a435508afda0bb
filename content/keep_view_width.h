#pragma once
// Widens an orthographic camera's view on narrow windows: the camera shows at
// least `minHalfHeight` up and down and at least `minWidth` across, so the
// loading overlay's lines fit a tall window as well as a wide one.
#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace content {

class KeepViewWidth : public engine::Component {
 public:
  float minHalfHeight = 5.0f;
  float minWidth = 9.0f;

  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void Fit() {
    auto* cam = gameObject().GetComponent<engine::Camera>();
    if (!cam) return;
    const float aspect = cam->aspect();
    cam->orthographicSize = std::max(minHalfHeight, aspect > 0.0f ? minWidth * 0.5f / aspect : minHalfHeight);
  }
};

}  // namespace content
