#pragma once
// Switches the hold-all button on while the round waits for the draw, and
// between holding all and releasing all as the player holds cards.
#include "core/msg_receiver.h"
#include "engine/scene/ref.h"

namespace brassmoor {

class SlotButton;

class HoldAllButton : public MsgReceiver {
 public:
  engine::Ref<SlotButton> slotButton;

  void Start() override;
  bool OnMessage(const Msg& msg) override;
};

}  // namespace brassmoor
