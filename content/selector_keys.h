#pragma once
// PLACEHOLDER of the menu manager's keyboard on the selector, until the menus
// are built: while the selector is shown and no popup is open, a released
// arrow key steps the wheel (up/down in portrait, left/right in landscape) and
// a released Return chooses the highlighted game.
#include "core/msg_receiver.h"

namespace content {

class SelectorKeys : public brassmoor::MsgReceiver {
 public:
  void Start() override;
  void Update() override;
  bool OnMessage(const brassmoor::Msg& msg) override;

 private:
  bool popupOpen_ = false;
};

}  // namespace content
