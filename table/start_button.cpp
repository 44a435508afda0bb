#include "table/start_button.h"

#include "core/helpers.h"
#include "core/post_man.h"
#include "engine/app/log.h"
#include "menus/slot_button.h"
#include "table/card_manager.h"

namespace brassmoor {

void StartButton::Start() {
  slotButton = gameObject().GetComponent<SlotButton>();
  if (engine::Transform* fx = Helpers::GetTransformByName(&transform(), "borderFX", true, true))
    borderFX = &fx->gameObject();
  if (PostMan::instance) PostMan::instance->Register(this);
}

bool StartButton::OnMessage(const Msg& msg) {
  const std::string& key = msg.type;
  SlotButton* button = slotButton.get();
  if ((key == "RoundFinished" || key == "NotEnoughCoins" || key == "GameReady") && CardManager::RoundInProgress()) {
    return true;  // not the end of the round on the table: the draw button stays
  }
  if (key == "GameReady" || key == "NotEnoughCoins" || key == "RoundFinished") {
    if (button) {
      button->SetOn(true, true);
      button->SetSwitchState(true);
    }
    isPlaying = false;
  } else if (key == "BetIsPayed" || key == "DrawButtonUp") {
    isPlaying = true;
  } else if (key == "WaitForDraw") {
    if (button) {
      button->SetOn(true, true);
      button->SetSwitchState(false);
    }
  } else if (key == "DoubleUpFinished") {
    // A won gamble is counted into the bank and its count ends the round: no
    // deal until then.
    if (MsgAmount(msg) > 0 && button) button->SetOn(false, true);
  } else if (key == "FrozenButtonPressed") {
    if (isPlaying)
      if (engine::GameObject* fx = borderFX.get()) fx->SetActive(true);
  } else {
    return true;
  }
  engine::Log::Info(gameObject().name + "/StartButton OnMessage: " + key);
  return true;
}

}  // namespace brassmoor
