/*
 * Listens for messages while enabled, and on "IsMaxBet" gives the SlotButton on the same object
 * the opposite of the message's flag as switch state.
 */
#include "table/max_button.h"

#include "core/post_man.h"
#include "menus/slot_button.h"

namespace brassmoor {

void MaxButton::OnEnable() {
  if (PostMan::instance) PostMan::instance->Register(this);
}

void MaxButton::OnDisable() {
  if (PostMan::instance) PostMan::instance->Remove(this);
}

bool MaxButton::OnMessage(const Msg& msg) {
  if (msg.type == "IsMaxBet")
    if (auto* button = gameObject().GetComponent<SlotButton>()) button->SetSwitchState(!msg.info_bool);
  return false;
}

}  // namespace brassmoor
