#include "content/selector_keys.h"

#include <cmath>

#include "core/game.h"
#include "core/helpers.h"
#include "core/post_man.h"
#include "presentation/game_selector.h"

namespace content {

void SelectorKeys::Start() {
  if (brassmoor::PostMan::instance) brassmoor::PostMan::instance->Register(this);
}

bool SelectorKeys::OnMessage(const brassmoor::Msg& msg) {
  if (msg.type == "NewPopupWindow")
    popupOpen_ = true;
  else if (msg.type == "PopupWindowClosed")
    popupOpen_ = false;
  return false;
}

bool SelectorKeys::StepAsked(int slot, engine::KeyCode key, const brassmoor::GameSelector& wheel) {
  using engine::Input;
  bool& repeated = repeated_[static_cast<size_t>(slot)];
  if (Input::GetKeyDown(key)) repeated = false;
  // Repeats that come while the wheel is busy are dropped, so the wheel stops
  // when the key is let go instead of working off a backlog.
  if (Input::GetKeyRepeat(key) && wheel.CanStepNow()) {
    repeated = true;
    return true;
  }
  return Input::GetKeyUp(key) && !repeated;
}

void SelectorKeys::StepByScroll(brassmoor::GameSelector& wheel) {
  const float scrolled = -engine::Input::mouseScrollDelta().y;
  if (scrolled == 0.0f) return;
  // A touchpad scrolls in fractions: they add up to notches, and turning back
  // drops what was left over the other way.
  if ((scrolled > 0.0f) != (notches_ > 0.0f)) notches_ = 0.0f;
  notches_ += scrolled;
  while (std::abs(notches_) >= 1.0f) {
    const int dir = notches_ > 0.0f ? 1 : -1;
    notches_ -= static_cast<float>(dir);
    wheel.UpdateGameIndex(dir);  // a notch while a step runs is kept for it
  }
}

void SelectorKeys::Update() {
  using engine::Input;
  using engine::KeyCode;
  const brassmoor::Game* game = brassmoor::Game::instance.get();
  brassmoor::GameSelector* wheel = brassmoor::GameSelector::instance.get();
  if (popupOpen_ || !game || game->gameState != brassmoor::Game::GameState::MENU || !wheel ||
      !wheel->gameObject().activeInHierarchy()) {
    notches_ = 0.0f;
    return;
  }
  const bool portrait = brassmoor::Helpers::IsPortrait();
  const bool back = StepAsked(0, portrait ? KeyCode::UpArrow : KeyCode::LeftArrow, *wheel);
  const bool forward = StepAsked(1, portrait ? KeyCode::DownArrow : KeyCode::RightArrow, *wheel);
  // At most one key action a frame: back, forward, then Return.
  if (back)
    wheel->UpdateGameIndex(-1);
  else if (forward)
    wheel->UpdateGameIndex(1);
  else if (Input::GetKeyUp(KeyCode::Return) || Input::GetKeyUp(KeyCode::KeypadEnter))
    wheel->SelectGame(nullptr);
  StepByScroll(*wheel);
}

}  // namespace content
