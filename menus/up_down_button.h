#pragma once
// The press sounds of the bet's plus and minus buttons: a minus button
// ("...Sub...") clicks lower and a plus button ("...Add...") higher, the other
// way round while the button's label reads its jump text.
#include <string>

#include "core/msg_receiver.h"
#include "engine/scene/ref.h"

namespace brassmoor {

class SlotButton;

class UpDownButton : public MsgReceiver {
 public:
  engine::Ref<SlotButton> slotButton;
  engine::Ref<engine::GameObject> jumpObj, btnObj;
  std::string jumpText, btnText;
  std::string subEnding, addEnding;

  void Start() override;
  bool OnMessage(const Msg& msg) override;
  static void PlaySubSound();
  static void PlayAddSound();

 private:
  bool LabelIsJump() const;
};

}  // namespace brassmoor
