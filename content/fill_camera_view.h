#pragma once
// Scales its object so that a picture of `baseSize` world units covers the
// whole view of an orthographic camera, whatever the window's shape. Keeps the
// backdrops and the cover no bigger than the screen, which keeps drawing cheap.
#include <glm/glm.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}

namespace content {

class FillCameraView : public engine::Component {
 public:
  engine::Ref<engine::Camera> camera;
  glm::vec2 baseSize{1.0f};
  bool keepAspect = true;  // one scale for both axes (the felt's grain stays round)

  void Start() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void Fit();
};

}  // namespace content
