#include "core/paid_round.h"

#include <algorithm>

namespace brassmoor {

void PaidRound::Use(engine::Component* owner, PaidRound* round) {
  // Handles of destroyed owners go; one entry per owner.
  std::erase_if(rounds_, [&](const auto& entry) { return !entry.first || entry.first.get() == owner; });
  if (owner && round) rounds_.emplace_back(owner, round);
}

void PaidRound::CompleteAll() {
  const auto rounds = rounds_;  // a completion may announce or forget others
  for (const auto& [owner, round] : rounds)
    if (owner) round->CompletePaidRound();
}

}  // namespace brassmoor
