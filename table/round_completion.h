#pragma once
// Completes a round recorded at the deal (core/round_record.h) when the game
// that dealt it is gone: every hand keeps the player's held cards and draws the
// rest from its own shuffled deck without the five dealt cards, as at the
// table, and is paid from the given pay table (six cells a win: the name, then
// the pays for 1 to 5 coins) × the recorded booster × the coin multiplier.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/round_record.h"

namespace brassmoor {

struct RoundCompletion {
  // The round's total win; nothing when the record names no game we know or
  // holds cards that game does not have.
  static std::optional<int64_t> DrawAndPay(const RoundRecord& record, const std::vector<std::string>& paytable);
};

}  // namespace brassmoor
