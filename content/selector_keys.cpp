#include "content/selector_keys.h"

#include "core/game.h"
#include "core/helpers.h"
#include "core/post_man.h"
#include "engine/input/input.h"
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

void SelectorKeys::Update() {
  using engine::Input;
  using engine::KeyCode;
  const brassmoor::Game* game = brassmoor::Game::instance.get();
  brassmoor::GameSelector* wheel = brassmoor::GameSelector::instance.get();
  if (popupOpen_ || !game || game->gameState != brassmoor::Game::GameState::MENU || !wheel ||
      !wheel->gameObject().activeInHierarchy())
    return;
  const bool portrait = brassmoor::Helpers::IsPortrait();
  const KeyCode back = portrait ? KeyCode::UpArrow : KeyCode::LeftArrow;
  const KeyCode forward = portrait ? KeyCode::DownArrow : KeyCode::RightArrow;
  // At most one action a frame: back, forward, then Return.
  if (Input::GetKeyUp(back))
    wheel->UpdateGameIndex(-1);
  else if (Input::GetKeyUp(forward))
    wheel->UpdateGameIndex(1);
  else if (Input::GetKeyUp(KeyCode::Return) || Input::GetKeyUp(KeyCode::KeypadEnter))
    wheel->SelectGame(nullptr);
}

}  // namespace content
