#pragma once
// PLACEHOLDER of the menus' tap button, until the menus are built: the
// smallest part the table needs now. A release on its collider while it is on
// and not frozen queues its object's name + "Up" with the parent object's name
// as text; a press while it is frozen queues "FrozenButtonPressed". Key
// bindings reach it through OnKey, under the same rules. A round freezes it
// from "BetIsPayed" (while on) to "RoundFinished".
#include "core/msg_receiver.h"
#include "menus/on_key.h"

namespace brassmoor {

class MenuButton : public MsgReceiver, public KeyTarget {
 public:
  bool on = true;
  bool freeze = false;

  void Start() override;
  bool OnMessage(const Msg& msg) override;
  void OnPointerDown() override;
  void OnPointerUpAsButton() override;
  // A key binding: the key going down acts as the press, coming up as the release.
  void OnKey(bool isDown) override;

  // Sets `on` and enables the collider exactly when on.
  void SetOn(bool isOn);
};

}  // namespace brassmoor
