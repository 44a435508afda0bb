#include "table/start_button.h"

#include "core/helpers.h"
#include "core/post_man.h"
#include "engine/app/log.h"
#include "menus/slot_button.h"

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
