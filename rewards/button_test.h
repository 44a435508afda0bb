#pragma once
// A test switch for a video button's look: each click flips the button on the
// same object between its video and its no-video look.
#include "core/msg_receiver.h"

namespace brassmoor {

class ButtonTest : public MsgReceiver {
 public:
  bool on = true;

  void Awake() override;
  void OnClickedUp(engine::GameObject& sender);
};

}  // namespace brassmoor
