#pragma once
// A part that turns to one angle while its button is on and to another while off.
#include <glm/glm.hpp>

#include "engine/scene/transform.h"
#include "menus/toggle_interface.h"

namespace brassmoor {

class ToggleRotation : public ToggleInterface {
 public:
  bool localEulerAngle = true;
  glm::vec3 onEulerAngle{0.0f};
  glm::vec3 offEulerAngle{0.0f};
  bool setupDone = false;

  void Setup() { setupDone = true; }
  void Toggle(bool on) override {
    Setup();
    const glm::vec3 angles = on ? onEulerAngle : offEulerAngle;
    if (localEulerAngle)
      transform().SetLocalEulerAngles(angles);
    else
      transform().SetEulerAngles(angles);
    isOn_ = on;
  }
};

}  // namespace brassmoor
