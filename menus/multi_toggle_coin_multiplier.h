#pragma once
// The coin multiplier on the table: three toggles "1_coinMultiplyButton" to
// "3_coinMultiplyButton" (x1, x10, x100), whose "On" keys set the bet's
// multiplier. "minButtonUp" picks the first, "maxButtonUp" the last, and the
// bet's coin carry ("UpdateCoinMultiplier" +1 or -1) steps the choice.
#include "menus/multi_toggle_button.h"

namespace brassmoor {

class MultiToggleCoinMultiplier : public MultiToggleButton {
 public:
  bool OnMessage(const Msg& msg) override;
};

}  // namespace brassmoor
