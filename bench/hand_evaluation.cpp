// Hand evaluation over whole decks: every 5-card hand of a game, hands per second.
#include "table/hand_evaluation.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "catalogue/raw_data.h"
#include "table/card_codes.h"

namespace {

using brassmoor::CardId;
using brassmoor::HandRules;

// Every hand of the deck once per iteration, the cards as the evaluator's ids.
void EveryHandOfTheDeck(benchmark::State& state, const std::string& game) {
  // The name must be one ForGame knows, since its result is dereferenced at once.
  const HandRules rules = *HandRules::ForGame(game);
  const int n = rules.deckSize();
  // Runs on across iterations, and 64 bits leave room: at 2,598,960 hands a pass, 32 signed bits
  // would overflow in the 827th.
  int64_t hands = 0;
  for (auto _ : state) {
    int wins = 0;
    std::array<CardId, 5> hand{};
    // Each inner loop starts one past the card outside it, so five different cards come up once
    // and in one order only. A deck of 52 gives 2,598,960 hands.
    for (int a = 0; a < n; ++a) {
      hand[0] = static_cast<CardId>(a);
      for (int b = a + 1; b < n; ++b) {
        hand[1] = static_cast<CardId>(b);
        for (int c = b + 1; c < n; ++c) {
          hand[2] = static_cast<CardId>(c);
          for (int d = c + 1; d < n; ++d) {
            hand[3] = static_cast<CardId>(d);
            for (int e = d + 1; e < n; ++e) {
              hand[4] = static_cast<CardId>(e);
              wins += brassmoor::EvaluateHand(rules, hand).won();
              ++hands;
            }
          }
        }
      }
    }
    // Without a use of the sum the compiler could drop the evaluation being measured.
    benchmark::DoNotOptimize(wins);
  }
  // Wants the total over all iterations, which is why hands is not reset in the loop.
  state.SetItemsProcessed(hands);
}

// The same through the wrapper that reads five card codes (suit-first, as dealt).
void EveryHandFromCodes(benchmark::State& state, const std::string& game) {
  const HandRules rules = *HandRules::ForGame(game);
  // Built before the timed loop, so the cost of making the deck stays out of the figure.
  const std::vector<std::string> deck = brassmoor::card_codes::BuildDeck(brassmoor::RawData::GetCardSet(game)).cardDeck;
  const size_t n = deck.size();
  int64_t hands = 0;
  for (auto _ : state) {
    int wins = 0;
    std::array<std::string, 5> codes;
    for (size_t a = 0; a < n; ++a) {
      codes[0] = deck[a];
      for (size_t b = a + 1; b < n; ++b) {
        codes[1] = deck[b];
        for (size_t c = b + 1; c < n; ++c) {
          codes[2] = deck[c];
          for (size_t d = c + 1; d < n; ++d) {
            codes[3] = deck[d];
            for (size_t e = d + 1; e < n; ++e) {
              // This string copy happens for every hand and is part of the measured time, unlike
              // the plain id stored in the other benchmark.
              codes[4] = deck[e];
              // The explicit span of five strings picks the overload that reads codes.
              wins += brassmoor::EvaluateHand(rules, std::span<const std::string, 5>(codes)).won();
              ++hands;
            }
          }
        }
      }
    }
    benchmark::DoNotOptimize(wins);
  }
  state.SetItemsProcessed(hands);
}

// Both functions run on the same three games, so the gap between a pair shows what going through
// codes costs.
BENCHMARK_CAPTURE(EveryHandOfTheDeck, JacksOrBetter, std::string("Jacks Or Better"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EveryHandOfTheDeck, DeucesWild, std::string("Deuces Wild"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EveryHandOfTheDeck, JokerPoker, std::string("Joker Poker"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EveryHandFromCodes, JacksOrBetter, std::string("Jacks Or Better"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EveryHandFromCodes, DeucesWild, std::string("Deuces Wild"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EveryHandFromCodes, JokerPoker, std::string("Joker Poker"))->Unit(benchmark::kMillisecond);

}  // namespace
