#pragma once
// On the desktop the window does not turn; its shape is the orientation. When
// the player drags the window from wide to tall (or back) and it stays so for
// a moment, this asks the orientation manager for the other setting, which
// rebuilds the stage for it behind the cover. Shapes near square keep the
// orientation in force, so a window dragged about the square does not flicker.
// While a round is played or the double-up is open the change waits for its end.
#include "engine/scene/game_object.h"

namespace brassmoor {

class WindowShapeWatcher : public engine::Component {
 public:
  // How far past square the window must be, and for how long, to count.
  float margin = 0.05f;
  float settleSeconds = 0.25f;

  void Update() override;

 private:
  int pendingShape_ = 0;  // 1 portrait, 3 landscape, 0 none
  float pendingSince_ = 0.0f;
};

}  // namespace brassmoor
