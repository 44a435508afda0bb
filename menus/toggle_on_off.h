#pragma once
// A part that is shown while its button is on, or, with isOff, while it is off.
#include "menus/toggle_interface.h"

namespace brassmoor {

class ToggleOnOff : public ToggleInterface {
 public:
  bool isOff = false;

  void Toggle(bool on) override {
    isOn_ = on != isOff;
    gameObject().SetActive(isOn_);
  }
};

}  // namespace brassmoor
