/*
 * Keeps one process-wide slot per interface, pairing the owner's handle with a plain pointer to
 * its interface. Each read tests the handle before it follows the pointer, so the pointer is not
 * used once the owner is gone. A later Use... call replaces the earlier entry, and a null owner
 * clears it.
 */
#include "core/round_stakes.h"

#include <limits>

#include "engine/app/log.h"

namespace brassmoor {
namespace {

struct BetSlot {
  engine::Ref<engine::Component> owner;
  const BetValues* values = nullptr;
};
struct BoosterSlot {
  engine::Ref<engine::Component> owner;
  const BoosterValues* values = nullptr;
};

BetSlot& Bets() {
  static BetSlot slot;
  return slot;
}
BoosterSlot& Boosters() {
  static BoosterSlot slot;
  return slot;
}

}  // namespace

void RoundStakes::UseBet(engine::Component* owner, const BetValues* values) {
  Bets().owner = owner;
  Bets().values = owner ? values : nullptr;
}

void RoundStakes::UseBooster(engine::Component* owner, const BoosterValues* values) {
  Boosters().owner = owner;
  Boosters().values = owner ? values : nullptr;
}

int64_t RoundStakes::Bet() {
  const BetSlot& s = Bets();
  if (s.owner && s.values) return s.values->GetBet();
  engine::Log::Warning("RoundStakes... no bet keeper: the booking takes a bet of 1");
  return 1;
}

int RoundStakes::CoinMultiplier() {
  const BetSlot& s = Bets();
  return (s.owner && s.values) ? s.values->GetCoinMultiplier() : 1;
}

int RoundStakes::BoosterValue() {
  const BoosterSlot& s = Boosters();
  return (s.owner && s.values) ? s.values->GetBoosterValue() : 1;
}

int64_t RoundStakes::BetTimesBooster() {
  const int64_t bet = Bet();
  const int64_t booster = BoosterValue();
  if (bet <= 0 || booster <= 0) return bet * booster;
  // Dividing first avoids the overflow itself: with a booster of 3, a bet above
  // 3074457345618258602 gives the maximum. The early return above keeps zero out of the divisor.
  if (bet > std::numeric_limits<int64_t>::max() / booster) return std::numeric_limits<int64_t>::max();
  return bet * booster;
}

}  // namespace brassmoor
