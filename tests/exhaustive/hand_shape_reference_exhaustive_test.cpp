// Every 5-card hand of every game's deck, evaluated twice: by EvaluateHand and
// by the round controller's text steps with the win rules walked on them
// (tests/table/hand_shape_reference.h). Both must name the same win and mark the
// same cards.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/raw_data.h"
#include "table/hand_evaluation.h"
#include "tests/exhaustive/every_hand.h"
#include "tests/support/test_world.h"
#include "tests/table/hand_shape_reference.h"

namespace {

using brassmoor::CardId;
using brassmoor::HandRules;

// The parameter is the game's name, so each game runs and fails as a test of its own.
class EveryHandOnTexts : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryHandOnTexts, AgreesWithTheEvaluator) {
  const std::string& game = GetParam();
  testing_support::TestWorld world;
  table_test::HandShapeReference reference(world, game);
  const HandRules rules = *HandRules::ForGame(game);
  // Refers into the reference's own manager, so both evaluations draw from the same deck in the
  // same order.
  const std::vector<std::string>& deck = reference.manager().deck.cardDeck;
  std::vector<CardId> ids;
  // Keeps deck order, so a position in pick finds the same card in ids and in deck.
  for (const std::string& code : deck) ids.push_back(static_cast<CardId>(rules.CardOf(code)));

  const int n = static_cast<int>(deck.size());
  int64_t hands = 0, mismatches = 0;
  std::array<CardId, 5> hand{};
  std::array<std::string, 5> codes;
  exhaustive_test::ForEveryHand(n, [&](const std::array<int, 5>& pick) {
    for (size_t i = 0; i < 5; ++i) {
      hand[i] = ids[static_cast<size_t>(pick[i])];
      codes[i] = deck[static_cast<size_t>(pick[i])];
    }
    const brassmoor::HandResult result = brassmoor::EvaluateHand(rules, hand);
    // A hand without a win becomes an empty name, the form in which the reference reports it.
    const std::string win = result.won() ? rules.winName(result.line) : std::string();
    const table_test::ReferenceResult expected = reference.Evaluate(codes);
    ++hands;
    // The marks are compared even when the names agree, since the right win could still mark the
    // wrong cards.
    if ((win != expected.win || result.marked != expected.marked) && ++mismatches <= 10)
      ADD_FAILURE() << game << ": " << codes[0] << " " << codes[1] << " " << codes[2] << " " << codes[3] << " "
                    << codes[4] << " evaluated " << (win.empty() ? "no win" : win) << " marked " << int(result.marked)
                    << ", texts " << (expected.win.empty() ? "no win" : expected.win) << " marked "
                    << int(expected.marked);
  });
  // 53 cards means the deck has a joker. Both totals are the number of ways to choose five cards,
  // so a deck of the wrong size fails here.
  EXPECT_EQ(hands, n == 53 ? 2869685 : 2598960);
  EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Games, EveryHandOnTexts, ::testing::ValuesIn(brassmoor::RawData::GetGameNameList()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so spaces are dropped: "Jacks Or Better" becomes
                           // JacksOrBetter. Two games must not end up with the same name.
                           std::string name;
                           for (char ch : info.param)
                             if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                           return name;
                         });

}  // namespace
