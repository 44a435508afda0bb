#pragma once
// Reports its rectangle's size (times its local scale) every frame.
#include "engine/scene/game_object.h"

namespace brassmoor {

class RTsize : public engine::Component {
 public:
  float width = 0.0f, height = 0.0f;

  void Update() override;
};

}  // namespace brassmoor
