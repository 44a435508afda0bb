#pragma once
// A visual part of a toggle button: shows the button's on or off state in its own
// way (an object switched on and off, a turn, a scale, a colour). The button
// collects the active parts below it once and drives them through Toggle.
#include "engine/scene/game_object.h"

namespace brassmoor {

class ToggleInterface : public engine::Component {
 public:
  virtual bool isOn() const { return isOn_; }
  virtual void SetIsOn(bool on) { isOn_ = on; }
  virtual void Toggle(bool on) = 0;

 protected:
  bool isOn_ = false;
};

}  // namespace brassmoor
