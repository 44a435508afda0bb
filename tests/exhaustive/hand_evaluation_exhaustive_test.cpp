// Every 5-card hand of every game's deck, checked against an oracle written here
// from the ordinary rules of poker: for a hand with wild cards it tries every
// substitution of the wild cards and takes the first win of the game's list that
// any substitution makes. For the plain games the totals per hand are also checked
// against the well-known counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "catalogue/raw_data.h"
#include "table/card_codes.h"
#include "table/hand_evaluation.h"
#include "tests/exhaustive/every_hand.h"

namespace {

using brassmoor::CardId;
using brassmoor::HandRules;
using brassmoor::RawData;

// ---- The oracle: a plain classifier of five ranks (2..14, ace high) ----

enum class Cat { High, Pair, TwoPair, Trips, Straight, Flush, FullHouse, Quads, StraightFlush, Royal, Five };

// Only the ranks a win asks about are filled in: main and kicker stay 0 for straights, flushes and
// high cards, so a range test on them must check cat first. For a full house or trips main is the
// rank of the three, for two pair the higher pair.
struct Shape {
  Cat cat = Cat::High;
  int main = 0;    // the rank of the pair, quads or five of a kind
  int kicker = 0;  // the fifth card beside quads
};

// Takes five ranks in any order and gives the best category they make. The ranks index count
// directly, so they must lie in 2..14. Substituted wild cards may repeat a rank, so five equal
// ranks are a legal input. Suits never reach this function: the caller decides whether the five
// count as a flush.
Shape Classify(const int* v, bool flush) {
  int count[15] = {};
  for (int i = 0; i < 5; ++i) ++count[v[i]];
  int five = 0, quad = 0, trips = 0, pairs = 0, pairHigh = 0, single = 0, lo = 15, hi = 0;
  for (int r = 2; r <= 14; ++r) {
    if (count[r] == 0) continue;
    lo = std::min(lo, r);
    hi = std::max(hi, r);
    if (count[r] == 5) five = r;
    if (count[r] == 4) quad = r;
    if (count[r] == 3) trips = r;
    if (count[r] == 2) {
      ++pairs;
      // Ranks are walked upwards, so 5 5 9 9 K ends with pairs 2 and pairHigh 9.
      pairHigh = std::max(pairHigh, r);
    }
    // Holds the highest unpaired rank, but is read only beside quads, where there is just one.
    if (count[r] == 1) single = r;
  }
  // The order of these returns is the ranking. Five of a kind, quads and a full house come before
  // the flush test, so they keep their category even when flush is true, while trips and pairs in
  // one suit become a flush.
  if (five) return {Cat::Five, five, 0};
  if (quad) return {Cat::Quads, quad, single};
  if (trips && pairs) return {Cat::FullHouse, trips, 0};
  // Five and quads have already returned, so no trips and no pairs means five different ranks.
  // Without this 2 2 3 4 6 would pass as a straight, since its span is 4 too.
  const bool distinct = !trips && !pairs;
  // A 2 3 4 5 has lo 2 and hi 14, a span of 12, so the ace counted low needs its own test.
  const bool wheel = count[14] && count[2] && count[3] && count[4] && count[5];
  const bool straight = distinct && (hi - lo == 4 || wheel);
  // A straight with lo 10 can only be 10 to ace. The wheel has lo 2 and so stays a plain straight
  // flush.
  if (straight && flush) return {lo == 10 ? Cat::Royal : Cat::StraightFlush, 0, 0};
  if (flush) return {Cat::Flush, 0, 0};
  if (straight) return {Cat::Straight, 0, 0};
  if (trips) return {Cat::Trips, trips, 0};
  if (pairs == 2) return {Cat::TwoPair, pairHigh, 0};
  if (pairs == 1) return {Cat::Pair, pairHigh, 0};
  return {Cat::High, 0, 0};
}

// What a hand is beyond its substituted shape.
struct HandFacts {
  int wildCount = 0;
  // Stays 0 with any other number of wild cards, which matches no rank.
  int loneNatural = 0;  // the one natural card's rank when four cards are wild
};

using Predicate = std::function<bool(const Shape&, const HandFacts&)>;

// Gives the test for one win name. The tests may overlap, since the order of the game's list
// decides between them. A name the table lacks fails the test run and gets a predicate that never
// matches, so the wins after it keep their line numbers.
Predicate PredicateFor(const std::string& win) {
  auto quads = [](int lo, int hi) {
    // The bounds are captured by value because the returned predicate outlives this call.
    return [lo, hi](const Shape& s, const HandFacts&) { return s.cat == Cat::Quads && s.main >= lo && s.main <= hi; };
  };
  auto fives = [](int lo, int hi) {
    return [lo, hi](const Shape& s, const HandFacts&) { return s.cat == Cat::Five && s.main >= lo && s.main <= hi; };
  };
  auto pairAtLeast = [](int lo) {
    return [lo](const Shape& s, const HandFacts&) { return s.cat == Cat::Pair && s.main >= lo; };
  };
  auto is = [](Cat cat) { return [cat](const Shape& s, const HandFacts&) { return s.cat == cat; }; };
  // Royal wins split on wildCount: a royal made with a wild card does not count as natural. The
  // deuce wins look only at the facts, because the substituted shape no longer shows which cards
  // were wild.
  const std::map<std::string, Predicate> table{
      {"Royal Flush", [](const Shape& s, const HandFacts& f) { return f.wildCount == 0 && s.cat == Cat::Royal; }},
      {"Natural Royal Flush",
       [](const Shape& s, const HandFacts& f) { return f.wildCount == 0 && s.cat == Cat::Royal; }},
      {"Deuces Royal Flush", [](const Shape& s, const HandFacts& f) { return f.wildCount > 0 && s.cat == Cat::Royal; }},
      {"Joker Royal Flush", [](const Shape& s, const HandFacts& f) { return f.wildCount > 0 && s.cat == Cat::Royal; }},
      {"5 of a kind", is(Cat::Five)},
      {"5 Aces", fives(14, 14)},
      {"5 of 3, 4, 5", fives(3, 5)},
      {"5 of 6 thru Kings", fives(6, 13)},
      {"Straight Flush", is(Cat::StraightFlush)},
      {"4 of a kind", is(Cat::Quads)},
      {"4 Deuces", [](const Shape&, const HandFacts& f) { return f.wildCount == 4; }},
      {"4 Deuces plus A", [](const Shape&, const HandFacts& f) { return f.wildCount == 4 && f.loneNatural == 14; }},
      {"4 of J, Q or K", quads(11, 13)},
      {"4 of 2, 3 or 4", quads(2, 4)},
      {"4 of 2 thru 10", quads(2, 10)},
      {"4 of 5 thru Kings", quads(5, 13)},
      {"4 Aces w/2, 3, 4",
       [](const Shape& s, const HandFacts&) {
         // Four aces with a 9 fail here and fall through to the broader "4 Aces" line, which also
         // accepts these kickers and so must stand later in the list to be told apart.
         return s.cat == Cat::Quads && s.main == 14 && s.kicker >= 2 && s.kicker <= 4;
       }},
      {"4 of 2, 3 or 4 w/A-4",
       [](const Shape& s, const HandFacts&) {
         // An ace kicker has rank 14, so it needs its own test: 3 3 3 3 A passes, 3 3 3 3 9 does
         // not.
         return s.cat == Cat::Quads && s.main <= 4 && (s.kicker <= 4 || s.kicker == 14);
       }},
      {"4 Aces", quads(14, 14)},
      {"Full House", is(Cat::FullHouse)},
      {"Flush", is(Cat::Flush)},
      {"Straight", is(Cat::Straight)},
      {"3 of a kind", is(Cat::Trips)},
      {"2 pair", is(Cat::TwoPair)},
      {"Jacks or Better", pairAtLeast(11)},
      {"Tens or Better", pairAtLeast(10)},
      {"Kings or Better", pairAtLeast(13)},
  };
  auto it = table.find(win);
  EXPECT_NE(it, table.end()) << "the oracle does not know " << win;
  return it == table.end() ? Predicate([](const Shape&, const HandFacts&) { return false; }) : it->second;
}

// A card as the oracle reads it from its code.
struct OracleCard {
  // Stays 0 for a joker, whose rank is never read.
  int rank = 0;  // 2..14
  int suit = 0;
  bool wild = false;
};

// Strips the '.' and '*' marks from the rank before the lookup, so "J." reads as 11. A rank
// outside the table makes at() throw instead of being taken for some other card.
OracleCard ReadCode(const std::string& code, bool deucesAreWild) {
  namespace cc = brassmoor::card_codes;
  const cc::CardCodeParts parts = cc::SplitCardCode(code);
  std::string rank(parts.rank);
  std::erase_if(rank, [](char c) { return c == '.' || c == '*'; });
  static const std::map<std::string, int> values{{"2", 2},  {"3", 3},  {"4", 4}, {"5", 5},   {"6", 6},
                                                 {"7", 7},  {"8", 8},  {"9", 9}, {"10", 10}, {"J", 11},
                                                 {"Q", 12}, {"K", 13}, {"A", 14}};
  OracleCard card;
  card.suit = cc::SuitIndex(parts.suit);
  // Must come before the lookup, which has no entry for the joker.
  if (rank == "JOKER") {
    card.wild = true;
    return card;
  }
  card.rank = values.at(rank);
  card.wild = deucesAreWild && card.rank == 2;
  return card;
}

// Keeps one predicate per win in the order of the game's list, so an index into predicates_ is the
// line number that EvaluateHand is compared on.
class Oracle {
 public:
  explicit Oracle(const std::vector<std::string>& wins) {
    for (const std::string& win : wins) predicates_.push_back(PredicateFor(win));
  }

  // The line of the first win that any substitution of the wild cards makes; -1 for none.
  int Evaluate(const std::array<OracleCard, 5>& hand) const {
    // Natural ranks are packed at the front; Substitute fills the places after them.
    int ranks[5];
    int naturals = 0;
    HandFacts facts;
    int suit = -1;
    bool oneSuit = true;
    for (const OracleCard& card : hand) {
      if (card.wild) {
        ++facts.wildCount;
        continue;
      }
      // Only natural cards are compared, since a wild card can take any suit. A hand with a single
      // natural therefore always counts as one suit.
      if (suit >= 0 && card.suit != suit) oneSuit = false;
      suit = card.suit;
      ranks[naturals++] = card.rank;
    }
    if (facts.wildCount == 4) facts.loneNatural = ranks[0];
    // kNone is larger than any line number, so std::min can keep the earliest line without a
    // special case for nothing found yet.
    int best = kNone;
    if (facts.wildCount == 0)
      best = FirstLine(Classify(ranks, oneSuit), facts);
    else
      // Wild cards are interchangeable, so a non-decreasing choice of ranks covers
      // every substitution; suits matter only as "all one suit" or not.
      Substitute(ranks, naturals, 2, facts, oneSuit, best);
    return best == kNone ? -1 : best;
  }

 private:
  static constexpr int kNone = 1 << 30;

  // Fills the open places one by one and lowers best to the earliest line found. from is the
  // lowest rank still allowed, which keeps the choice non-decreasing: one wild card gives 13
  // fillings, four give 1820 instead of 28561.
  void Substitute(int* ranks, int filled, int from, const HandFacts& facts, bool oneSuit, int& best) const {
    // No line comes before 0, so the remaining fillings cannot improve the result.
    if (best == 0) return;
    if (filled == 5) {
      // Both readings are needed when the naturals share a suit: the wild cards may join that suit
      // or not, and Classify with flush set reports a flush in place of a pair, trips or straight.
      best = std::min(best, FirstLine(Classify(ranks, false), facts));
      if (oneSuit) best = std::min(best, FirstLine(Classify(ranks, true), facts));
      return;
    }
    for (int r = from; r <= 14; ++r) {
      ranks[filled] = r;
      // Passes r and not r + 1, so that two wild cards may take the same rank, as five of a kind
      // needs.
      Substitute(ranks, filled + 1, r, facts, oneSuit, best);
    }
  }

  // Wins are tried in list order and the first match counts, even if a later line fits as well.
  int FirstLine(const Shape& shape, const HandFacts& facts) const {
    for (size_t line = 0; line < predicates_.size(); ++line)
      if (predicates_[line](shape, facts)) return static_cast<int>(line);
    return kNone;
  }

  std::vector<Predicate> predicates_;
};

// ---- The sweep ----

struct Sweep {
  int64_t hands = 0;
  // Counts every disagreement, though only the first ten are printed.
  int64_t mismatches = 0;
  std::map<std::string, int64_t> counts;  // per win name; "" for no win
};

Sweep EveryHand(const std::string& game) {
  namespace cc = brassmoor::card_codes;
  const HandRules rules = *HandRules::ForGame(game);
  const std::vector<std::string> wins = *RawData::GetWinNameList(game);
  const cc::GameDeck deck = cc::BuildDeck(RawData::GetCardSet(game));
  // The card set marks its deuces with '*' when they are wild, and the deuce is its first entry.
  const bool deucesAreWild = (*RawData::GetCardSet(game))[0] == "2*";
  const Oracle oracle(wins);

  std::vector<CardId> ids;
  std::vector<OracleCard> oracleCards;
  // Codes are turned into both forms once, before the sweep. ids and oracleCards share the deck's
  // order, so one pick names the same card in both.
  for (const std::string& code : deck.cardDeck) {
    const int id = rules.CardOf(code);
    EXPECT_GE(id, 0) << code;
    ids.push_back(static_cast<CardId>(id));
    oracleCards.push_back(ReadCode(code, deucesAreWild));
  }

  Sweep sweep;
  // Shifted by one: slot 0 takes line -1, no win, and slot line + 1 takes each win.
  std::vector<int64_t> perLine(wins.size() + 1, 0);
  const int n = static_cast<int>(ids.size());
  std::array<CardId, 5> hand{};
  std::array<OracleCard, 5> oracleHand{};
  exhaustive_test::ForEveryHand(n, [&](const std::array<int, 5>& pick) {
    for (size_t i = 0; i < 5; ++i) {
      hand[i] = ids[static_cast<size_t>(pick[i])];
      oracleHand[i] = oracleCards[static_cast<size_t>(pick[i])];
    }
    const int line = brassmoor::EvaluateHand(rules, hand).line;
    ++sweep.hands;
    ++perLine[static_cast<size_t>(line + 1)];
    const int expected = oracle.Evaluate(oracleHand);
    // The counter goes up only on a mismatch, because && skips it otherwise.
    if (line != expected && ++sweep.mismatches <= 10) {
      ADD_FAILURE() << game << ": " << deck.cardDeck[static_cast<size_t>(pick[0])] << " "
                    << deck.cardDeck[static_cast<size_t>(pick[1])] << " " << deck.cardDeck[static_cast<size_t>(pick[2])]
                    << " " << deck.cardDeck[static_cast<size_t>(pick[3])] << " "
                    << deck.cardDeck[static_cast<size_t>(pick[4])] << " evaluated "
                    << (line < 0 ? "no win" : wins[static_cast<size_t>(line)]) << ", oracle "
                    << (expected < 0 ? "no win" : wins[static_cast<size_t>(expected)]);
    }
  });
  sweep.counts[""] = perLine[0];
  for (size_t line = 0; line < wins.size(); ++line) sweep.counts[wins[line]] = perLine[line + 1];
  return sweep;
}

// Totals per hand for a plain deck of 52: the same in every game, apart from how
// the game splits the four of a kind and which pair it pays.
std::map<std::string, int64_t> PlainCounts(std::map<std::string, int64_t> specific, int64_t paidPairs) {
  std::map<std::string, int64_t> counts{{"Royal Flush", 4}, {"Straight Flush", 36}, {"Full House", 3744},
                                        {"Flush", 5108},    {"Straight", 10200},    {"3 of a kind", 54912},
                                        {"2 pair", 123552}};
  counts.insert(specific.begin(), specific.end());
  // The paid pairs are not in the map, so the sum starts with them. For Jacks or Better the wins
  // come to 536100, which leaves 2062860 of the 2598960 hands without a win.
  int64_t wins = paidPairs;
  for (const auto& [name, count] : counts) wins += count;
  counts[""] = 2598960 - wins;
  return counts;
}

// The pair win has a different name from game to game, so expected carries it under the key
// "pair". It is taken out of both maps and compared by itself.
void CheckPlain(const std::string& game, const std::map<std::string, int64_t>& expected) {
  const Sweep sweep = EveryHand(game);
  EXPECT_EQ(sweep.hands, 2598960);
  EXPECT_EQ(sweep.mismatches, 0);
  std::map<std::string, int64_t> counts = sweep.counts;
  // The pair win is whichever of the three the game pays.
  int64_t pairs = 0;
  for (const char* pair : {"Jacks or Better", "Tens or Better", "Kings or Better"})
    if (counts.count(pair)) {
      pairs = counts[pair];
      counts.erase(pair);
    }
  std::map<std::string, int64_t> want = expected;
  const int64_t wantPairs = want["pair"];
  want.erase("pair");
  EXPECT_EQ(counts, want) << game;
  EXPECT_EQ(pairs, wantPairs) << game;
}

// Each rank gives 6 pairs times 220 choices of three other ranks times 64 suits, 84480 hands; four
// ranks make 337920, and the tens add a fifth.
constexpr int64_t kJacksPairs = 337920;  // pairs of J, Q, K or A
constexpr int64_t kTensPairs = 422400;

std::map<std::string, int64_t> WithPairs(std::map<std::string, int64_t> counts, int64_t pairs) {
  counts = PlainCounts(std::move(counts), pairs);
  // Added after PlainCounts, which would otherwise count the pairs twice in the wins.
  counts["pair"] = pairs;
  return counts;
}

TEST(EveryHand, JacksOrBetter) { CheckPlain("Jacks Or Better", WithPairs({{"4 of a kind", 624}}, kJacksPairs)); }
TEST(EveryHand, AllAmerican) { CheckPlain("All American", WithPairs({{"4 of a kind", 624}}, kJacksPairs)); }
TEST(EveryHand, TensOrBetter) { CheckPlain("Tens Or Better", WithPairs({{"4 of a kind", 624}}, kTensPairs)); }
TEST(EveryHand, BonusPoker) {
  // Each rank has 48 hands with four of a kind, one per fifth card, so the split 48 + 144 + 432
  // adds up to the 624 of the unsplit games.
  CheckPlain("Bonus Poker",
             WithPairs({{"4 Aces", 48}, {"4 of 2, 3 or 4", 144}, {"4 of 5 thru Kings", 432}}, kJacksPairs));
}
TEST(EveryHand, DoubleBonus) {
  CheckPlain("Double Bonus",
             WithPairs({{"4 Aces", 48}, {"4 of 2, 3 or 4", 144}, {"4 of 5 thru Kings", 432}}, kJacksPairs));
}
TEST(EveryHand, DoubleDoubleBonus) {
  // Four aces have 12 kickers of rank 2 to 4 and 36 others. Each of the ranks 2, 3 and 4 has 12
  // kickers among the ace and the other two low ranks: 36 in all, leaving 108 of the 144.
  CheckPlain("Double Double Bonus", WithPairs({{"4 Aces w/2, 3, 4", 12},
                                               {"4 Aces", 36},
                                               {"4 of 2, 3 or 4 w/A-4", 36},
                                               {"4 of 2, 3 or 4", 108},
                                               {"4 of 5 thru Kings", 432}},
                                              kJacksPairs));
}
TEST(EveryHand, AcesAndFaces) {
  CheckPlain("Aces And Faces",
             WithPairs({{"4 Aces", 48}, {"4 of J, Q or K", 144}, {"4 of 2 thru 10", 432}}, kJacksPairs));
}

TEST(EveryHand, DeucesWild) {
  const Sweep sweep = EveryHand("Deuces Wild");
  EXPECT_EQ(sweep.hands, 2598960);
  EXPECT_EQ(sweep.mismatches, 0);
  // The published totals of the game, a check of the oracle as much as of the rules.
  const std::map<std::string, int64_t> published{{"Natural Royal Flush", 4},
                                                 {"4 Deuces", 48},
                                                 {"Deuces Royal Flush", 480},
                                                 {"5 of a kind", 624},
                                                 {"Straight Flush", 2068},
                                                 {"4 of a kind", 31552},
                                                 {"Full House", 12672},
                                                 {"Flush", 14472},
                                                 {"Straight", 62232},
                                                 {"3 of a kind", 355080},
                                                 {"", 2119728}};
  EXPECT_EQ(sweep.counts, published);
}

TEST(EveryHand, DeucesWildBonus) {
  const Sweep sweep = EveryHand("Deuces Wild Bonus");
  EXPECT_EQ(sweep.hands, 2598960);
  EXPECT_EQ(sweep.mismatches, 0);
}

TEST(EveryHand, LooseDeuces) {
  const Sweep sweep = EveryHand("Loose Deuces");
  EXPECT_EQ(sweep.hands, 2598960);
  EXPECT_EQ(sweep.mismatches, 0);
}

TEST(EveryHand, JokerPoker) {
  const Sweep sweep = EveryHand("Joker Poker");
  // The joker makes 53 cards, hence more hands than the 2598960 of a 52-card deck.
  EXPECT_EQ(sweep.hands, 2869685);
  EXPECT_EQ(sweep.mismatches, 0);
  EXPECT_EQ(sweep.counts.at("Natural Royal Flush"), 4);
  // One per rank: all four cards and the joker.
  EXPECT_EQ(sweep.counts.at("5 of a kind"), 13);
  // Four suits times the five royal cards the joker can stand in for.
  EXPECT_EQ(sweep.counts.at("Joker Royal Flush"), 20);
}

}  // namespace
