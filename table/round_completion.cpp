/*
 * Plays out a recorded round without a table. It checks the record against the game's rules,
 * builds the deck left after the deal, then draws, evaluates and pays hand after hand. The hands
 * share one vector of remaining cards, whose front is picked anew for each of them.
 */
#include "table/round_completion.h"

#include <algorithm>

#include "catalogue/raw_data.h"
#include "core/saturating.h"
#include "core/stored_value.h"
#include "engine/app/random.h"
#include "table/card_codes.h"
#include "table/hand_evaluation.h"

namespace brassmoor {

std::optional<int64_t> RoundCompletion::DrawAndPay(const RoundRecord& record,
                                                   const std::vector<std::string>& paytable) {
  const std::optional<HandRules> rules = HandRules::ForGame(record.game);
  if (!rules || record.coins < 1 || record.coins > 5 || record.hands < 1) return std::nullopt;
  for (const std::string& code : record.cards)
    if (rules->CardOf(code) < 0) return std::nullopt;
  std::vector<std::string> rest = card_codes::BuildDeck(RawData::GetCardSet(record.game)).cardDeck;
  std::erase_if(rest, [&](const std::string& code) {
    return std::find(record.cards.begin(), record.cards.end(), code) != record.cards.end();
  });
  const int drawn = static_cast<int>(std::count(record.holds.begin(), record.holds.end(), false));
  if (static_cast<int>(rest.size()) < drawn) return std::nullopt;

  int64_t total = 0;
  std::array<std::string, 5> hand;
  // The order left by the last hand carries over; each hand still draws from the whole rest,
  // because nothing is removed from it.
  for (int h = 0; h < record.hands; ++h) {
    // A partial shuffle: only the cards drawn are picked.
    for (int i = 0; i < drawn; ++i)
      std::swap(rest[static_cast<size_t>(i)],
                rest[static_cast<size_t>(engine::Random::Range(i, static_cast<int>(rest.size())))]);
    size_t next = 0;
    for (size_t i = 0; i < 5; ++i) hand[i] = record.holds[i] ? record.cards[i] : rest[next++];
    const HandResult result = EvaluateHand(*rules, std::span<const std::string, 5>(hand));
    if (!result.won()) continue;
    const size_t cell = static_cast<size_t>(result.line) * 6 + static_cast<size_t>(record.coins);
    const int64_t pay = cell < paytable.size() ? stored_value::ToLong(paytable[cell], 0, "pay") : 0;
    total = SaturatingAdd(total, SaturatingMul(SaturatingMul(std::max<int64_t>(pay, 0), record.booster),
                                               record.multiplier));
  }
  return total;
}

}  // namespace brassmoor
