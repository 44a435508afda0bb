// The shuffle and deal of a hand: over a million deals every card lands in every
// one of the five places equally often (chi-squared at a fixed seed), on the
// natural deck and on the joker deck.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "content/content.h"
#include "engine/app/random.h"
#include "engine/app/resources.h"
#include "table/card_codes.h"
#include "table/card_manager.h"
#include "table/card_set.h"
#include "tests/support/test_world.h"

namespace {

double ChiSquared(const std::vector<int64_t>& counts, double expected) {
  double x = 0.0;
  for (int64_t c : counts) x += (static_cast<double>(c) - expected) * (static_cast<double>(c) - expected) / expected;
  return x;
}

void CheckUniform(const std::vector<std::string>& ranks, double critical) {
  testing_support::TestWorld world;
  content::RegisterAll();
  world.scene().CreateObject("CardManager")->AddComponent<brassmoor::CardManager>();
  const std::vector<std::string> deck = brassmoor::card_codes::BuildDeck(&ranks).cardDeck;
  engine::GameObject* go = engine::Resources::Instantiate(engine::Resources::Load("Moulds/cardSet"));
  auto* hand = go->GetComponent<brassmoor::CardSet>();
  hand->Setup(2);
  std::map<std::string, size_t> index;
  for (size_t i = 0; i < deck.size(); ++i) index[deck[i]] = i;
  std::vector<std::vector<int64_t>> counts(5, std::vector<int64_t>(deck.size(), 0));
  engine::Random::InitState(20261227);
  constexpr int kDeals = 1000000;
  for (int d = 0; d < kDeals; ++d) {
    hand->Geben(false, deck, nullptr, nullptr);
    const auto cards = hand->GetCardListValues();
    for (size_t p = 0; p < 5; ++p) ++counts[p][index.at(cards[p])];
  }
  const double expected = static_cast<double>(kDeals) / static_cast<double>(deck.size());
  for (size_t p = 0; p < 5; ++p) EXPECT_LT(ChiSquared(counts[p], expected), critical) << "place " << p;
}

const std::vector<std::string> kNatural{"2", "3", "4", "5", "6", "7", "8", "9", "10", "J.", "Q", "K", "A"};

// Critical values at p = 0.001: 51 degrees of freedom 87.97, 52 degrees 89.27.
TEST(Shuffle, EveryCardInEveryPlaceOnTheNaturalDeck) { CheckUniform(kNatural, 87.97); }

TEST(Shuffle, EveryCardInEveryPlaceOnTheJokerDeck) {
  CheckUniform({"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K.", "A", "JOKER*"}, 89.27);
}

}  // namespace
