#pragma once
// Spins its object about its own z axis at `speed` degrees a second, from a
// random angle when `randomStart` is set.
#include "engine/scene/game_object.h"

namespace brassmoor {

class Rotate : public engine::Component {
 public:
  float speed = 50.0f;
  bool randomStart = true;

  void Start() override;
  void Update() override;
};

}  // namespace brassmoor
