/*
 * Turns the multiplier messages into selections, then passes every message on to the base for
 * freezing and restoring.
 */
#include "menus/multi_toggle_coin_multiplier.h"

namespace brassmoor {

bool MultiToggleCoinMultiplier::OnMessage(const Msg& msg) {
  if (msg.type == "minButtonUp")
    Toggle(0);
  else if (msg.type == "maxButtonUp")
    Toggle(memberCount() - 1);
  else if (msg.type == "UpdateCoinMultiplier")
    StepToggle(msg.info_int);
  return MultiToggleButton::OnMessage(msg);
}

}  // namespace brassmoor
