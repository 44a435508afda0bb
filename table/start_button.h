#pragma once
// Turns the start button into the deal or the draw button as the round moves
// on, keeps it off while a won double-up is counted into the bank, and lights
// its hint ("borderFX") when a frozen button is pressed during a round.
#include "core/msg_receiver.h"
#include "engine/scene/ref.h"

namespace brassmoor {

class SlotButton;

class StartButton : public MsgReceiver {
 public:
  engine::Ref<SlotButton> slotButton;
  engine::Ref<engine::GameObject> borderFX;
  bool isPlaying = false;

  void Start() override;
  bool OnMessage(const Msg& msg) override;
};

}  // namespace brassmoor
