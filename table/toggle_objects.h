#pragma once
// Shows either the hold button or, after a winning round with the gamble
// available, the double-up button in the same place.
#include "core/msg_receiver.h"
#include "engine/scene/ref.h"

namespace brassmoor {

class ToggleObjects : public MsgReceiver {
 public:
  engine::Ref<engine::GameObject> holdButton;
  engine::Ref<engine::GameObject> doubleUpButton;

  void Start() override;
  void OnEnable() override;
  bool OnMessage(const Msg& msg) override;

 private:
  void ShowHold();
};

}  // namespace brassmoor
