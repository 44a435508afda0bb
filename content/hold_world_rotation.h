#pragma once
// Keeps an object's world rotation as it was when the object woke, whatever
// its parents do. The selector's cylinder carries it: the wheel turns the
// tiles, while the cylinder's touch box stays square to the camera, so the
// point a still finger touches does not wander as the wheel turns under it.
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/game_object.h"

namespace content {

class HoldWorldRotation : public engine::Component {
 public:
  void Awake() override { held_ = transform().rotation(); }
  void LateUpdate() override { transform().SetRotation(held_); }

 private:
  glm::quat held_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace content
