#pragma once
// A part scaled by one factor while its button is on and by another while off
// (both 0 unless the scene sets them).
#include <glm/glm.hpp>

#include "engine/scene/transform.h"
#include "menus/toggle_interface.h"

namespace brassmoor {

class ToggleScale : public ToggleInterface {
 public:
  float onScaleFactor = 0.0f;
  float offScaleFactor = 0.0f;
  bool setupDone = false;

  void Setup() { setupDone = true; }
  void Toggle(bool on) override {
    Setup();
    transform().localScale = glm::vec3(1.0f) * (on ? onScaleFactor : offScaleFactor);
    isOn_ = on;
  }
};

}  // namespace brassmoor
