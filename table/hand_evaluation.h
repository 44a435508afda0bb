#pragma once
// Hand evaluation as a pure function of a game's rules and five cards.
//
// HandRules is the compact form of one game: its rank list and its ordered win
// list, parsed once into small tables. EvaluateHand walks the win list in order and
// takes the first win whose rule the hand meets; it allocates nothing, so whole
// decks can be evaluated in a tight loop. The wild cards (rank texts with "*":
// the deuces of the deuces games, the joker) take part in every rule.
//
// The rules work on the hand's shape:
//   flush     all natural cards share one suit
//   sequence  five consecutive ranks, ace high or low, wild cards filling gaps, then
//             extending the run upwards, then downwards; it also places the lowest card
//   groups    every rank held at least twice, in order of first appearance; the wild
//             cards join the first biggest group, or pair the highest card
//   quad rank the rank of a single group of four ("*" for four wild cards)
//   kicker    the first card whose rank text does not contain the quad rank
// A royal is a flush whose lowest card, as the sequence places it, is a ten.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brassmoor {

// The 27 hands the evaluator knows; None for a name it does not.
enum class WinRule : uint8_t {
  None,
  RoyalFlush,
  NaturalRoyalFlush,
  DeucesRoyalFlush,
  JokerRoyalFlush,
  FiveOfAKind,
  FiveAces,
  FiveOf345,
  FiveOf6ThruKings,
  StraightFlush,
  FourOfAKind,
  FourDeuces,
  FourDeucesPlusA,
  FourOfJQK,
  FourOf234,
  FourOf2Thru10,
  FourOf5ThruKings,
  FourAcesW234,
  FourOf234WA4,
  FourAces,
  FullHouse,
  Flush,
  Straight,
  ThreeOfAKind,
  TwoPair,
  JacksOrBetter,
  TensOrBetter,
  KingsOrBetter,
};
WinRule WinRuleFromName(std::string_view winName);

// Which cards a win marks: all five, the wild cards, or the cards of the groups
// (with the wild cards that joined them).
enum class WinMode : uint8_t { None = 0, ALL = 1, DEUCES = 2, OFAKIND = 3 };
WinMode ModeOf(WinRule rule);

// A card of a game's deck: suit × 13 + rank index for the 52 natural cards, 52 for
// the joker. The order is the deck's order.
using CardId = uint8_t;
inline constexpr int kJokerCard = 52;

struct HandResult;

class HandRules {
 public:
  // `rankList` as the catalogue stores it, `winNames` best first.
  static HandRules Make(const std::vector<std::string>& rankList, const std::vector<std::string>& winNames);
  // The catalogue's rules of a game; empty for a name it does not hold.
  static std::optional<HandRules> ForGame(const std::string& gameName);

  int deckSize() const { return hasJoker_ ? 53 : 52; }
  bool hasJoker() const { return hasJoker_; }
  int winCount() const { return static_cast<int>(wins_.size()); }
  const std::string& winName(int line) const { return winNames_[static_cast<size_t>(line)]; }
  WinRule winRule(int line) const { return wins_[static_cast<size_t>(line)]; }

  // The card of a code in either form ("karo_J." or "J._karo"), with this game's
  // rank texts exactly; -1 when the code names no card of this game. The joker is
  // recognised by its rank text alone.
  int CardOf(std::string_view code) const;
  // The rank text of a card ("J.", "2*", "JOKER*") and its suit-first code.
  const std::string& RankText(CardId card) const { return rankText_[rankOf_[card]]; }
  // The text of a rank (0..12 the rank list, 13 the joker), as in HandResult::groupRank.
  const std::string& RankTextOf(int rank) const { return rankText_[static_cast<size_t>(rank)]; }
  std::string SuitFirstCode(CardId card) const;

 private:
  friend HandResult EvaluateHand(const HandRules& rules, const std::array<CardId, 5>& cards);

  static constexpr int kRanks = 14;  // 13 ranks and the joker
  static constexpr int kStarQuad = 14;
  static constexpr int kEmptyQuad = 15;

  bool hasJoker_ = false;
  int rankCount_ = 0;  // entries of the rank list without the joker
  std::array<std::string, kRanks> rankText_{};
  std::array<int8_t, kRanks> rankIndex_{};  // the rank index of each rank text
  std::array<bool, kRanks> wild_{};
  int aceRank_ = -1;  // the rank whose text is exactly "A"
  // Per card: its rank (0..13) and suit.
  std::array<uint8_t, 53> rankOf_{};
  std::array<uint8_t, 53> suitOf_{};
  // Per rank index: whether that rank text contains "10".
  std::array<bool, kRanks> indexIsTen_{};
  // Per rank: whether its text contains "A", "2", "3", "4".
  std::array<bool, kRanks> hasA_{}, has2_{}, has3_{}, has4_{};
  // contains_[q][r]: the text of rank r contains the quad rank q (q may be "*" or empty).
  std::array<std::array<bool, kRanks>, 16> contains_{};
  // Rank indexes of the rule's bare rank names.
  int idx2_ = -1, idx3_ = -1, idx4_ = -1, idx5_ = -1, idx6_ = -1;
  int idxR10_ = -1, idxRJ_ = -1, idxRK_ = -1, idxMin_ = -1;

  std::vector<WinRule> wins_;
  std::vector<std::string> winNames_;
};

struct HandResult {
  int line = -1;  // the win's line in the game's win list; -1 without a win
  WinRule rule = WinRule::None;
  WinMode mode = WinMode::None;
  uint8_t marked = 0;  // bit i set: card i is a winning card
  // The groups of equal ranks, in order of first appearance (at most two).
  uint8_t groupCount = 0;
  std::array<uint8_t, 2> groupRank{};

  bool won() const { return line >= 0; }
};

// The evaluation itself: no allocation, no scene.
HandResult EvaluateHand(const HandRules& rules, const std::array<CardId, 5>& cards);
// The same from five card codes in either form; a code that names no card of the
// game gives no win, with a log line.
HandResult EvaluateHand(const HandRules& rules, std::span<const std::string, 5> codes);

// The rank texts a winning hand hands on as its winning cards: the five cards for
// ALL, the wild cards for DEUCES, one text per group for OFAKIND; empty without a win.
std::vector<std::string> WinCardList(const HandRules& rules, const HandResult& result,
                                     const std::array<CardId, 5>& cards);

}  // namespace brassmoor
