#pragma once
// Shows or hides its object by the store edition when it wakes: the first
// edition flag that is set picks the field that decides; with none set the
// object is left as it is.
#include "engine/scene/game_object.h"

namespace brassmoor {

class AmazonUndergroundToggle : public engine::Component {
 public:
  bool turnOnInAmazonUnderground = false;
  bool ios = true, google = true, amazon = true, windows = true, facebook = true, steam = true, mac = true;

  void Awake() override { Toggle(); }
  void Toggle();
};

}  // namespace brassmoor
