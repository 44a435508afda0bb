#pragma once
// A hint that lights up when its object is switched on, pulses a few times and
// switches itself off again.
#include "engine/scene/game_object.h"

namespace content {

class BlinkOff : public engine::Component {
 public:
  float showTime = 1.2f;
  void OnEnable() override;
  void Update() override;

 private:
  float shown_ = 0.0f;
};

}  // namespace content
