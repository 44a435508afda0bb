#pragma once
// What the bank booking reads of the round's bet and of the active booster.
//
// The bet manager and the booster manager implement these and announce
// themselves with Use... when they wake; the handles are weak, so a destroyed
// manager simply reads as absent. Without a bet manager the booking assumes a
// bet of 1 (with a warning: it should not happen at the table) at multiplier 1,
// without a booster manager a booster value of 1.
#include <cstdint>

#include "engine/scene/game_object.h"

namespace brassmoor {

class BetValues {
 public:
  virtual ~BetValues() = default;
  virtual int64_t GetBet() const = 0;  // coins × hands × coin multiplier
  virtual int GetCoinMultiplier() const = 0;
};

class BoosterValues {
 public:
  virtual ~BoosterValues() = default;
  virtual int GetBoosterValue() const = 0;  // the active booster, 1 when none is on
};

class RoundStakes {
 public:
  // `owner` is the component that implements the interface (usually the same object).
  static void UseBet(engine::Component* owner, const BetValues* values);
  static void UseBooster(engine::Component* owner, const BoosterValues* values);

  static int64_t Bet();
  static int CoinMultiplier();
  static int BoosterValue();
  // Bet × booster value, saturating.
  static int64_t BetTimesBooster();
};

}  // namespace brassmoor
