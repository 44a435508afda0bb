#pragma once
// The orientation choice of the options: member 1 landscape, 2 portrait, 3
// automatic rotation. It tells the orientation manager what the player chose,
// which applies it when the options close. It neither freezes during a round nor
// restores a stored choice: it shows the manager's setting when it opens.
#include "menus/multi_toggle_button.h"

namespace brassmoor {

class MultiToggleScreenOrientation : public MultiToggleButton {
 public:
  void OnEnable() override;
  bool OnMessage(const Msg& msg) override;
  void Toggle(int index) override;
  bool IsButtonInactive(ToggleButton& member) override;
};

}  // namespace brassmoor
