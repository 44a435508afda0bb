#pragma once
// Read-out for inspection: its object's rotation as Euler angles, every frame.
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace brassmoor {

class ShowEuler : public engine::Component {
 public:
  float x = 0.0f, y = 0.0f, z = 0.0f;

  void Update() override {
    const glm::vec3 e = transform().eulerAngles();
    x = e.x;
    y = e.y;
    z = e.z;
  }
};

}  // namespace brassmoor
