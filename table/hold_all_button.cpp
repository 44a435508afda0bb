/*
 * Keeps the SlotButton on the same object in step with the draw phase, from the moment Start finds
 * it, registers for messages and sets it off.
 */
#include "table/hold_all_button.h"

#include "core/post_man.h"
#include "engine/app/log.h"
#include "menus/slot_button.h"

namespace brassmoor {

void HoldAllButton::Start() {
  slotButton = gameObject().GetComponent<SlotButton>();
  if (PostMan::instance) PostMan::instance->Register(this);
  if (SlotButton* b = slotButton.get()) b->SetOn(false, true);
}

bool HoldAllButton::OnMessage(const Msg& msg) {
  const std::string& key = msg.type;
  SlotButton* button = slotButton.get();
  if (!button) return true;
  if (key == "WaitForDraw") {
    button->SetOn(true, true);
    button->SetSwitchState(true);
  } else if (key == "DrawButtonUp") {
    button->SetOn(false, true);
  } else if (key == "HoldCard") {
    button->SetSwitchState(false);
  } else if (key == "NoHoldCard") {
    button->SetSwitchState(true);
  } else {
    // Other messages leave here, so the log line below is written only for those that touched the
    // button.
    return true;
  }
  engine::Log::Info(gameObject().name + "/HoldAllButton OnMessage: " + key);
  return true;
}

}  // namespace brassmoor
