// Hand evaluation: the hands that decide between rules, one table of cases.
#include "table/hand_evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/hand_info_table.h"
#include "catalogue/raw_data.h"
#include "core/game.h"
#include "table/card_codes.h"
#include "tests/table/hand_shape_reference.h"

namespace {

using brassmoor::CardId;
using brassmoor::EvaluateHand;
using brassmoor::HandResult;
using brassmoor::HandRules;
using brassmoor::RawData;

// Builds a game's rules on the first request and keeps them for the whole run. The tests hold
// several of the returned references side by side; that works because a std::map leaves its
// entries in place when others are added, which a vector or an unordered_map with open storage
// would not promise. The result of ForGame is dereferenced at once, so the name must be one it has
// rules for.
const HandRules& Rules(const std::string& game) {
  static std::map<std::string, HandRules> cache;
  auto it = cache.find(game);
  if (it == cache.end()) it = cache.emplace(game, *HandRules::ForGame(game)).first;
  return it->second;
}

// One hand with the outcome expected of it. The order of the cards matters, since the marks refer
// to positions in the hand and not to ranks.
struct Case {
  const char* game;
  std::array<std::string, 5> cards;
  const char* win;  // "" for no win
  // The binary literals read from right to left: in Q 6 Q 9 5 the queens are cards 0 and 2, which
  // gives 0b00101. 0x1F is all five cards.
  uint8_t marked;   // bit i: card i marked
};

// Cards are written in the game's own codes, marks included; both forms are read.
const Case kCases[] = {
    // The plain games.
    {"Jacks Or Better", {"herz_Q", "herz_J.", "herz_10", "herz_K", "herz_A"}, "Royal Flush", 0x1F},
    {"Jacks Or Better", {"herz_A", "herz_2", "herz_3", "herz_4", "herz_5"}, "Straight Flush", 0x1F},
    {"Jacks Or Better", {"kreuz_A", "karo_2", "herz_3", "pik_4", "herz_5"}, "Straight", 0x1F},
    {"Jacks Or Better", {"karo_10", "herz_J.", "pik_Q", "kreuz_K", "herz_A"}, "Straight", 0x1F},
    {"Jacks Or Better", {"herz_J.", "pik_J.", "karo_4", "kreuz_5", "herz_6"}, "Jacks or Better", 0b00011},
    {"Jacks Or Better", {"herz_Q", "pik_6", "karo_Q", "kreuz_9", "herz_5"}, "Jacks or Better", 0b00101},
    {"Jacks Or Better", {"herz_10", "pik_10", "karo_4", "kreuz_5", "herz_6"}, "", 0},
    {"Jacks Or Better", {"herz_A", "pik_A", "karo_7", "kreuz_5", "herz_3"}, "Jacks or Better", 0b00011},
    {"Jacks Or Better", {"herz_K", "herz_A", "herz_2", "herz_3", "herz_9"}, "Flush", 0x1F},
    {"Jacks Or Better", {"kreuz_K", "herz_A", "herz_2", "herz_3", "herz_4"}, "", 0},  // no wrap-around
    {"Jacks Or Better", {"herz_3", "pik_3", "karo_3", "kreuz_9", "herz_9"}, "Full House", 0x1F},
    {"Jacks Or Better", {"herz_3", "pik_9", "karo_3", "kreuz_9", "herz_K"}, "2 pair", 0b01111},
    {"Jacks Or Better", {"herz_7", "pik_7", "karo_7", "kreuz_7", "herz_K"}, "4 of a kind", 0b01111},
    {"Jacks Or Better", {"herz_7", "pik_K", "karo_7", "kreuz_2", "herz_7"}, "3 of a kind", 0b10101},
    {"Tens Or Better", {"10._herz", "10._pik", "4_karo", "5_kreuz", "6_herz"}, "Tens or Better", 0b00011},
    {"Tens Or Better", {"9_herz", "9_pik", "4_karo", "5_kreuz", "6_herz"}, "", 0},
    // The joker.
    {"Joker Poker", {"herz_K.", "pik_K.", "karo_JOKER*", "kreuz_4", "herz_9"}, "3 of a kind", 0b00111},
    {"Joker Poker", {"karo_JOKER*", "herz_K.", "pik_7", "kreuz_5", "herz_3"}, "Kings or Better", 0b00011},
    {"Joker Poker", {"karo_JOKER*", "herz_Q", "pik_7", "kreuz_5", "herz_3"}, "", 0},
    {"Joker Poker", {"karo_J", "karo_Q", "karo_K.", "karo_A", "karo_JOKER*"}, "Joker Royal Flush", 0x1F},
    {"Joker Poker", {"karo_9", "herz_9", "pik_9", "kreuz_9", "karo_JOKER*"}, "5 of a kind", 0x1F},
    {"Joker Poker", {"karo_10", "karo_J", "karo_Q", "karo_K.", "karo_A"}, "Natural Royal Flush", 0x1F},
    {"Joker Poker", {"karo_JOKER*", "herz_2", "pik_3", "kreuz_4", "herz_5"}, "Straight", 0x1F},
    {"Joker Poker", {"herz_4", "pik_4", "karo_JOKER*", "kreuz_9", "herz_9"}, "Full House", 0x1F},
    // Wild deuces.
    {"Deuces Wild", {"karo_2*", "herz_2*", "pik_2*", "kreuz_2*", "herz_9"}, "4 Deuces", 0b01111},
    {"Deuces Wild", {"pik_K", "pik_A", "karo_2*", "herz_2*", "kreuz_2*"}, "Deuces Royal Flush", 0x1F},
    {"Deuces Wild", {"pik_9", "herz_9", "karo_2*", "herz_2*", "kreuz_4"}, "4 of a kind", 0b01111},
    {"Deuces Wild", {"pik_9", "herz_9", "karo_5", "herz_5", "kreuz_2*"}, "Full House", 0x1F},
    {"Deuces Wild", {"pik_A", "herz_3", "karo_4", "herz_5", "kreuz_2*"}, "Straight", 0x1F},
    {"Deuces Wild", {"pik_8", "herz_K", "karo_4", "herz_5", "kreuz_2*"}, "", 0},
    {"Deuces Wild", {"pik_8", "herz_K", "karo_4", "herz_2*", "kreuz_2*"}, "3 of a kind", 0b11010},
    {"Deuces Wild", {"pik_9", "pik_10", "karo_2*", "herz_2*", "kreuz_2*"}, "Straight Flush", 0x1F},
    {"Deuces Wild", {"herz_10", "herz_Q", "herz_K", "karo_2*", "herz_A"}, "Deuces Royal Flush", 0x1F},
    {"Deuces Wild Bonus", {"karo_2*", "herz_2*", "pik_2*", "kreuz_2*", "pik_A"}, "4 Deuces plus A", 0x1F},
    {"Deuces Wild Bonus", {"karo_2*", "herz_2*", "pik_2*", "kreuz_2*", "pik_K"}, "4 Deuces", 0b01111},
    {"Deuces Wild Bonus", {"karo_5", "herz_5", "pik_5", "kreuz_2*", "herz_2*"}, "5 of 3, 4, 5", 0x1F},
    {"Deuces Wild Bonus", {"karo_A", "herz_A", "pik_A", "kreuz_2*", "herz_2*"}, "5 Aces", 0x1F},
    {"Deuces Wild Bonus", {"karo_6", "herz_6", "pik_6", "kreuz_6", "herz_2*"}, "5 of 6 thru Kings", 0x1F},
    // Four of a kind with and without kicker.
    {"Double Double Bonus", {"karo_A", "herz_A", "pik_A", "kreuz_A", "herz_3"}, "4 Aces w/2, 3, 4", 0x1F},
    {"Double Double Bonus", {"herz_2", "karo_A", "herz_A", "pik_A", "kreuz_A"}, "4 Aces w/2, 3, 4", 0x1F},
    {"Double Double Bonus", {"karo_A", "herz_A", "pik_A", "kreuz_A", "herz_K"}, "4 Aces", 0b01111},
    {"Double Double Bonus", {"karo_3", "herz_3", "pik_3", "kreuz_3", "herz_A"}, "4 of 2, 3 or 4 w/A-4", 0x1F},
    {"Double Double Bonus", {"karo_3", "herz_3", "pik_3", "kreuz_3", "herz_9"}, "4 of 2, 3 or 4", 0b01111},
    {"Double Double Bonus", {"karo_K", "herz_K", "pik_K", "kreuz_K", "herz_2"}, "4 of 5 thru Kings", 0b01111},
    {"Bonus Poker", {"karo_5", "herz_5", "pik_5", "kreuz_5", "herz_2"}, "4 of 5 thru Kings", 0b01111},
    {"Bonus Poker", {"karo_4", "herz_4", "pik_4", "kreuz_4", "herz_2"}, "4 of 2, 3 or 4", 0b01111},
    {"Aces And Faces", {"karo_J.", "herz_J.", "pik_J.", "kreuz_J.", "herz_2"}, "4 of J, Q or K", 0b01111},
    {"Aces And Faces", {"karo_10", "herz_10", "pik_10", "kreuz_10", "herz_2"}, "4 of 2 thru 10", 0b01111},
    {"Aces And Faces", {"karo_A", "herz_A", "pik_A", "kreuz_A", "herz_2"}, "4 Aces", 0b01111},
    // A code that names no card of the game gives no win.
    {"Jacks Or Better", {"herz_J", "pik_J", "karo_4", "kreuz_5", "herz_6"}, "", 0},
    {"Jacks Or Better", {"karo_JOKER*", "herz_K", "pik_K", "karo_K", "herz_6"}, "", 0},
};

// Runs the table through the text form of EvaluateHand, which takes the codes as they are written.
// Each check carries the game and the hand as its label, because a bare failure in a loop would
// not tell which row it came from.
TEST(HandEvaluationTest, EdgeCases) {
  for (const Case& c : kCases) {
    const HandRules& rules = Rules(c.game);
    const HandResult result = EvaluateHand(rules, std::span<const std::string, 5>(c.cards));
    const std::string label = std::string(c.game) + ": " + c.cards[0] + " " + c.cards[1] + " " + c.cards[2] + " " +
                              c.cards[3] + " " + c.cards[4];
    // The text is compared, not the pointer, so an empty literal means no win. Such a row ends
    // here: its marks are left to the next test, which compares them as 0.
    if (std::string(c.win).empty()) {
      EXPECT_FALSE(result.won()) << label << " won " << rules.winName(result.line);
      continue;
    }
    // An ASSERT, as the line number names a win only if there is one; a failure here ends the test
    // and leaves the later rows unchecked.
    ASSERT_TRUE(result.won()) << label;
    EXPECT_EQ(rules.winName(result.line), c.win) << label;
    EXPECT_EQ(result.marked, c.marked) << label;
  }
}

// The evaluation written out on texts (tests/table/hand_shape_reference.h) gives
// every case the same win and the same marks.
TEST(HandEvaluationTest, TheTextStepsAgreeOnEveryCase) {
  // Declared before the references so that it is destroyed after them: each holds a plain pointer
  // to a controller that lives in this world.
  testing_support::TestWorld world;
  std::map<std::string, std::unique_ptr<table_test::HandShapeReference>> references;
  for (const Case& c : kCases) {
    const HandRules& rules = Rules(c.game);
    // CardOf answers below zero for a code outside the game's deck. In Jacks Or Better the jack is
    // written "J.", so the row with "herz_J" is left out here and is covered by EdgeCases alone.
    if (std::any_of(c.cards.begin(), c.cards.end(), [&](const std::string& code) { return rules.CardOf(code) < 0; }))
      continue;  // not a card of the game: the texts would read it as something else
    // The first row of a game creates a null entry, which the next line fills; later rows reuse
    // its controller. That is possible because Evaluate refills the hand texts, empties
    // lowestNumber and sets the wild count anew for each hand.
    auto& reference = references[c.game];
    if (!reference) reference = std::make_unique<table_test::HandShapeReference>(world, c.game);
    const table_test::ReferenceResult result = reference->Evaluate(c.cards);
    const std::string label = std::string(c.game) + ": " + c.cards[0] + " " + c.cards[1] + " " + c.cards[2] + " " +
                              c.cards[3] + " " + c.cards[4];
    // A hand without a win comes back as an empty name with no marks, so the no-win rows pass
    // through the same two comparisons as the others.
    EXPECT_EQ(result.win, c.win) << label;
    EXPECT_EQ(result.marked, c.marked) << label;
  }
}

// The text steps on their own, with the shapes that decide between rules.
TEST(HandShapeSteps, GroupsFlushAndSequence) {
  // Three controllers are needed because the deck held by each decides how ranks are written: "2*"
  // is a card of Deuces Wild, "J." of Jacks Or Better, "K." and "JOKER*" of Joker Poker.
  testing_support::TestWorld world;
  table_test::HandShapeReference deuces(world, "Deuces Wild"), jacks(world, "Jacks Or Better"),
      joker(world, "Joker Poker");
  using List = std::vector<std::string>;
  struct GroupCase {
    table_test::HandShapeReference* game;
    std::array<std::string, 5> hand;
    // A flat list of pairs, rank text and then count as text: {"9", "3", "5", "2"} is three nines
    // and two fives. Evaluate relies on this layout when it halves the size to get the number of
    // groups and steps through the list by two.
    List groups;
  };
  // Wild cards are added to the count of a natural rank and get no group of their own: K K and a
  // joker count 3, a king with four deuces counts 5. Of two pairs, the one that comes first in the
  // hand gains the wild card, not the higher one, hence the same cards in both orders. Single
  // cards are not listed, so a hand with neither a pair nor a wild card gives an empty list.
  const GroupCase groupCases[] = {
      {&joker, {"K.", "K.", "JOKER*", "4", "9"}, {"K.", "3"}},     // pair + joker
      {&deuces, {"9", "9", "5", "5", "2*"}, {"9", "3", "5", "2"}},  // the first pair takes the wild card
      {&deuces, {"5", "5", "9", "9", "2*"}, {"5", "3", "9", "2"}},
      {&deuces, {"2*", "2*", "K", "2*", "2*"}, {"K", "5"}},  // four wild cards and a king
      {&deuces, {"8", "K", "4", "5", "2*"}, {"K", "2"}},     // no pair: the highest card pairs
      {&jacks, {"8", "K", "4", "5", "A"}, {}},
      {&jacks, {"8", "8", "8", "5", "5"}, {"8", "3", "5", "2"}},
  };
  for (const GroupCase& c : groupCases) {
    EXPECT_EQ(c.game->manager().GetSameTypeCount(c.hand), c.groups) << c.hand[0] << " " << c.hand[1] << " " << c.hand[2];
  }

  // A star on the suit marks a wild card, which fits any suit; Evaluate adds it from the rank. The
  // wild card stands first here, so comparing the others with the first entry would wrongly refuse
  // this flush.
  EXPECT_TRUE(brassmoor::CardManager::HandIsSameType(std::array<std::string, 5>{"pik*", "herz", "herz", "karo*", "herz"}));
  // Without a star, one other suit is enough to break the flush.
  EXPECT_FALSE(brassmoor::CardManager::HandIsSameType(std::array<std::string, 5>{"herz", "herz", "pik", "herz", "herz"}));
  EXPECT_TRUE(brassmoor::CardManager::HandIsSameType(std::array<std::string, 1>{"pik"}));

  struct SequenceCase {
    table_test::HandShapeReference* game;
    std::array<std::string, 5> hand;
    bool sequence;
    // Filled even when the hand is no sequence, so it can't serve as a sign of one. An ace read as
    // "1" is not reported: A 2 3 4 5 gives "2". Evaluate looks for "10" in it to tell a royal from
    // a plain straight flush.
    const char* lowest;
    // IsSequence writes into the hand it is given. Evaluate has to turn the "1" back into "A"
    // before it looks for groups and the kicker, or the rules that ask for an ace would miss it.
    std::array<std::string, 5> after;  // the hand after the test (an ace may read "1")
  };
  const SequenceCase sequenceCases[] = {
      // The wild cards stand for 10, J and Q: a lowest ten, so a royal on a flush.
      {&deuces, {"K", "A", "2*", "2*", "2*"}, true, "10", {"K", "A", "2*", "2*", "2*"}},
      {&deuces, {"Q", "K", "2*", "2*", "2*"}, true, "10", {"Q", "K", "2*", "2*", "2*"}},  // one up, one down
      {&deuces, {"9", "10", "2*", "2*", "2*"}, true, "9", {"9", "10", "2*", "2*", "2*"}},
      {&deuces, {"A", "3", "4", "5", "2*"}, true, "3", {"1", "3", "4", "5", "2*"}},
      {&jacks, {"A", "2", "3", "4", "5"}, true, "2", {"1", "2", "3", "4", "5"}},
      {&jacks, {"10", "J.", "Q", "K", "A"}, true, "10", {"10", "J.", "Q", "K", "A"}},
      {&jacks, {"K", "A", "2", "3", "4"}, false, "2", {"K", "1", "2", "3", "4"}},  // no wrap-around
      {&jacks, {"9", "9", "10", "J.", "Q"}, false, "9", {"9", "9", "10", "J.", "Q"}},
      {&joker, {"JOKER*", "2", "3", "4", "5"}, true, "2", {"JOKER*", "2", "3", "4", "5"}},
  };
  for (const SequenceCase& c : sequenceCases) {
    brassmoor::CardManager& m = c.game->manager();
    // A copy, because the call may rewrite an ace and the row is const.
    std::array<std::string, 5> hand = c.hand;
    m.SetWildCount(hand);
    // The controllers are shared between rows, so a value left by the row before could otherwise
    // pass for this one's. The order is that of Evaluate: wild count, cleared lowestNumber, then
    // the sequence.
    m.lowestNumber.clear();
    EXPECT_EQ(m.IsSequence(hand), c.sequence) << c.hand[0] << " " << c.hand[1] << " " << c.hand[2];
    EXPECT_EQ(m.lowestNumber, c.lowest) << c.hand[0] << " " << c.hand[1] << " " << c.hand[2];
    EXPECT_EQ(hand, c.after) << c.hand[0] << " " << c.hand[1] << " " << c.hand[2];
  }

  List list{"J.", "3", "J.", "J.", "4"};
  // The addresses are compared because the list is changed in place and handed back, not copied.
  // Two of the jacks are neighbours, which would show up a loop that steps past an entry after
  // erasing one; the rest keep their order.
  EXPECT_EQ(&brassmoor::CardManager::CheckForSameType(list, "J."), &list);
  EXPECT_EQ(list, (List{"3", "4"}));
}

TEST(HandShapeSteps, DeckLookupsOfTheController) {
  testing_support::TestWorld world;
  // The game that GetCardDeck falls back on once the deck is emptied below. The two references
  // don't depend on it, as their constructor gives each controller the deck of its own game.
  world.scene().CreateObject("Game")->AddComponent<brassmoor::Game>()->gameName = "Deuces Wild";
  table_test::HandShapeReference deuces(world, "Deuces Wild"), joker(world, "Joker Poker");
  brassmoor::CardManager& m = deuces.manager();
  m.SetWildCount(std::array<std::string, 5>{"2*", "K", "2*", "2*", "9"});
  EXPECT_EQ(m.wildCount, 3);
  // Set by SetMinNumber in the reference's constructor. The pair rules compare a pair's rank with
  // it, so in Joker Poker a pair of kings is the lowest that pays.
  EXPECT_EQ(m.minNumber, "2*");
  EXPECT_EQ(joker.manager().minNumber, "K.");
  // 52 cards and the joker, although the current game is Deuces Wild: a deck already built is
  // kept.
  EXPECT_EQ(joker.manager().GetCardDeck().size(), 53u);
  // Read before the deck was built, the current game's deck is built then.
  m.deck = {};
  EXPECT_EQ(m.GetCardDeck().size(), 52u);
  // The star shows that the rebuilt deck is that of Deuces Wild; a game without wild deuces would
  // begin with a plain two.
  EXPECT_EQ(m.GetCardDeck().front(), "karo_2*");
}

// Turns codes into card numbers in the order of the hand, for the form of EvaluateHand that takes
// numbers. Pass only codes of the game, marks included: the cast does not look at the negative
// answer CardOf gives for others.
std::array<CardId, 5> Cards(const HandRules& rules, const std::array<std::string, 5>& codes) {
  std::array<CardId, 5> cards{};
  for (size_t i = 0; i < 5; ++i) cards[i] = static_cast<CardId>(rules.CardOf(codes[i]));
  return cards;
}

// The list takes one of three forms, depending on the win: the rank of each group, the wild cards
// alone, or all five cards.
TEST(HandEvaluationTest, WinningCardListFollowsTheMode) {
  const HandRules& jacks = Rules("Jacks Or Better");
  const auto pair = Cards(jacks, {"herz_J.", "pik_J.", "karo_4", "kreuz_5", "herz_6"});
  EXPECT_EQ(WinCardList(jacks, EvaluateHand(jacks, pair), pair), (std::vector<std::string>{"J."}));
  const auto twoPair = Cards(jacks, {"herz_3", "pik_9", "karo_3", "kreuz_9", "herz_K"});
  // One entry for each rank, not for each card, in the order in which the ranks first appear in
  // the hand.
  EXPECT_EQ(WinCardList(jacks, EvaluateHand(jacks, twoPair), twoPair), (std::vector<std::string>{"3", "9"}));
  const auto nothing = Cards(jacks, {"herz_3", "pik_9", "karo_4", "kreuz_J.", "herz_K"});
  EXPECT_TRUE(WinCardList(jacks, EvaluateHand(jacks, nothing), nothing).empty());

  const HandRules& deuces = Rules("Deuces Wild");
  const auto four = Cards(deuces, {"karo_2*", "herz_9", "herz_2*", "pik_2*", "kreuz_2*"});
  // Here there is an entry for each wild card, so four equal texts; the nine is left out because
  // it has no part in the win.
  EXPECT_EQ(WinCardList(deuces, EvaluateHand(deuces, four), four), (std::vector<std::string>(4, "2*")));
  const auto royal = Cards(deuces, {"pik_K", "pik_A", "karo_2*", "herz_2*", "kreuz_2*"});
  EXPECT_EQ(WinCardList(deuces, EvaluateHand(deuces, royal), royal),
            (std::vector<std::string>{"K", "A", "2*", "2*", "2*"}));

  const HandRules& joker = Rules("Joker Poker");
  const auto trips = Cards(joker, {"herz_K.", "pik_K.", "karo_JOKER*", "kreuz_4", "herz_9"});
  // The joker helps to make the three of a kind but is not listed. The marks still include it: the
  // same hand is expected as 0b00111 in the table above.
  EXPECT_EQ(WinCardList(joker, EvaluateHand(joker, trips), trips), (std::vector<std::string>{"K."}));
}

// A name without a rule is passed over but keeps its place in the list.
TEST(HandEvaluationTest, UnknownWinNamesNeverMatch) {
  const HandRules rules = HandRules::Make(*RawData::GetCardSet("Jacks Or Better"), {"Five Aces", "Flush"});
  const std::array<std::string, 5> flush{"herz_K", "herz_A", "herz_2", "herz_3", "herz_9"};
  const HandResult result = EvaluateHand(rules, std::span<const std::string, 5>(flush));
  EXPECT_EQ(result.line, 1);
  EXPECT_EQ(rules.winName(result.line), "Flush");
}

// The help screens' example hands, put into the codes of every game that pays the
// hand, are that hand, and exactly their leading winning cards are marked.
TEST(HandEvaluationTest, ExampleHandsAreTheirOwnHand) {
  namespace cc = brassmoor::card_codes;
  for (const std::string& game : RawData::GetGameNameList()) {
    const HandRules& rules = Rules(game);
    const cc::GameDeck deck = cc::BuildDeck(RawData::GetCardSet(game));
    for (int line = 0; line < rules.winCount(); ++line) {
      const std::string& hand = rules.winName(line);
      // Dereferenced unchecked, as is the table entry below: a win name added to a game needs its
      // example cards and its row in HandInfoTable, or this test can't run.
      const std::vector<std::string>& example = *RawData::GetHandInfoCards(hand);
      // The first text of that column is the number of winning cards, which must stand at the
      // front of the example.
      const int winning =
          std::stoi(brassmoor::HandInfoTable::Find(hand)->at(brassmoor::HandInfoTable::kWinningCards)[0]);
      std::array<std::string, 5> codes;
      for (size_t i = 0; i < 5; ++i) {
        const cc::CardCodeParts parts = cc::SplitCardCode(example[i]);
        std::string bare(parts.rank);
        // The examples are shared by games that write their ranks differently, so the star is
        // taken off and the game's own text looked up: a bare 2 finds "2*" in Deuces Wild.
        bare.erase(std::remove(bare.begin(), bare.end(), '*'), bare.end());
        std::string rank;
        // The star is looked for in the original rank, since the bare one has lost it; a plain two
        // therefore stays a two. In Joker Poker an example's "2*" becomes "JOKER*", while Deuces
        // Wild, with no joker in its deck, takes the other branch.
        if (bare == "JOKER" || (bare == "2" && cc::IsWild(parts.rank) && !deck.joker.empty()))
          rank = deck.joker;  // the joker game shows its joker for a wild card
        else
          rank = deck.cardNumbers[static_cast<size_t>(cc::GetIndexOfCardType(deck.cardNumbers, bare, true))];
        codes[i] = std::string(parts.suit) + "_" + rank;
      }
      const HandResult result = EvaluateHand(rules, std::span<const std::string, 5>(codes));
      ASSERT_TRUE(result.won()) << game << ": " << hand;
      EXPECT_EQ(rules.winName(result.line), hand) << game;
      // Sets the lowest bits, one for each winning card: 3 gives 0b00111 and 5 gives 0x1F. A
      // marked kicker or a missed wild card would differ.
      EXPECT_EQ(result.marked, (1u << winning) - 1) << game << ": " << hand;
    }
  }
}

}  // namespace
