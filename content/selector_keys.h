#pragma once
// PLACEHOLDER of the menu manager's keyboard on the selector, until the menus
// are built: while the selector is shown and no popup is open, an arrow key
// steps the wheel (up/down in portrait, left/right in landscape) and a released
// Return chooses the highlighted game.
//
// An arrow steps when it is released; held, it keeps stepping with the
// system's key repeat, and its release then adds no step. The mouse wheel steps
// one game a notch (toward the user: the next game). Both are desktop additions
// the menu manager must keep.
#include <array>

#include "core/msg_receiver.h"
#include "engine/input/input.h"

namespace brassmoor {
class GameSelector;
}

namespace content {

class SelectorKeys : public brassmoor::MsgReceiver {
 public:
  void Start() override;
  void Update() override;
  bool OnMessage(const brassmoor::Msg& msg) override;

 private:
  // Whether the arrow `slot` (0 back, 1 forward) asks for a step this frame.
  bool StepAsked(int slot, engine::KeyCode key, const brassmoor::GameSelector& wheel);
  void StepByScroll(brassmoor::GameSelector& wheel);

  bool popupOpen_ = false;
  std::array<bool, 2> repeated_{};  // the held arrow stepped by key repeat
  float notches_ = 0.0f;  // scrolled toward the next game, not yet stepped
};

}  // namespace content
