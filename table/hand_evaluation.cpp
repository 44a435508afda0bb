/*
 * Finds the first line of a game's win list that a five-card hand satisfies, and the cards that
 * earned it. HandRules::Make turns rank texts and win names into tables once, so evaluating card
 * ids needs array reads and no text search. EvaluateHand splits wild from natural cards, tests for
 * a run, forms groups, picks quad and kicker, and packs the rules into one bit mask to check the
 * win list against. Ids and rank slots refer to the tables of one HandRules, so the same object
 * has to encode, evaluate and name the cards.
 */
#include "table/hand_evaluation.h"

#include <algorithm>

#include "catalogue/raw_data.h"
#include "engine/app/log.h"
#include "table/card_codes.h"

namespace brassmoor {

namespace {

struct RuleName {
  std::string_view name;
  WinRule rule;
};
// Names are matched whole and by exact spelling: "4 of 2, 3 or 4" and "4 of 2, 3 or 4 w/A-4" are
// different rules. A name absent from this table becomes WinRule::None.
constexpr RuleName kRuleNames[] = {
    {"Royal Flush", WinRule::RoyalFlush},
    {"Natural Royal Flush", WinRule::NaturalRoyalFlush},
    {"Deuces Royal Flush", WinRule::DeucesRoyalFlush},
    {"Joker Royal Flush", WinRule::JokerRoyalFlush},
    {"5 of a kind", WinRule::FiveOfAKind},
    {"5 Aces", WinRule::FiveAces},
    {"5 of 3, 4, 5", WinRule::FiveOf345},
    {"5 of 6 thru Kings", WinRule::FiveOf6ThruKings},
    {"Straight Flush", WinRule::StraightFlush},
    {"4 of a kind", WinRule::FourOfAKind},
    {"4 Deuces", WinRule::FourDeuces},
    {"4 Deuces plus A", WinRule::FourDeucesPlusA},
    {"4 of J, Q or K", WinRule::FourOfJQK},
    {"4 of 2, 3 or 4", WinRule::FourOf234},
    {"4 of 2 thru 10", WinRule::FourOf2Thru10},
    {"4 of 5 thru Kings", WinRule::FourOf5ThruKings},
    {"4 Aces w/2, 3, 4", WinRule::FourAcesW234},
    {"4 of 2, 3 or 4 w/A-4", WinRule::FourOf234WA4},
    {"4 Aces", WinRule::FourAces},
    {"Full House", WinRule::FullHouse},
    {"Flush", WinRule::Flush},
    {"Straight", WinRule::Straight},
    {"3 of a kind", WinRule::ThreeOfAKind},
    {"2 pair", WinRule::TwoPair},
    {"Jacks or Better", WinRule::JacksOrBetter},
    {"Tens or Better", WinRule::TensOrBetter},
    {"Kings or Better", WinRule::KingsOrBetter},
};

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Sorts up to five values ascending; insertion sort is the fastest at this size.
void SortSmall(int* values, int n) {
  for (int i = 1; i < n; ++i) {
    const int v = values[i];
    int j = i - 1;
    while (j >= 0 && values[j] > v) {
      values[j + 1] = values[j];
      --j;
    }
    values[j + 1] = v;
  }
}

// One pass of the sequence test over the sorted rank indexes of the natural cards
// (the ace-low ace as -1). Sets `lowest` to the rank index of the run's lowest card.
bool SequencePass(const int* ranks, int n, int wildCount, int rankCount, int& lowest) {
  int remaining = wildCount;
  // An ace counted as low sits at -1, which is no rank index, so the run is reported from the next
  // card up.
  lowest = (ranks[0] == -1 && n > 1) ? ranks[1] : ranks[0];
  for (int i = 1; i < n; ++i) {
    const int d = ranks[i] - ranks[i - 1];
    if (d == 1) continue;
    if (d == 0) return false;  // a pair never runs
    // A step of d leaves d - 1 ranks to fill. Indexes 3, 4, 6, 7 with one wild card have a step of
    // 2, which uses up that card and passes; a step of 3 would fail.
    if (d - remaining >= 2) return false;
    remaining -= d - 1;  // wild cards fill the gap
  }
  if (remaining == 0) return true;
  // Left-over wild cards extend the run upwards first, then downwards.
  const int above = rankCount - 1 - ranks[n - 1];
  // Take indexes 0 to 12 for 2 to A. With 10 J Q K and one wild card there is one rank above, so
  // the wild card goes on top and the lowest stays 8. With J Q K A there is none above, so it goes
  // below and the lowest becomes 9 - 1 = 8. Both runs therefore start at the ten.
  if (above >= 1) remaining = std::max(0, remaining - above);
  lowest = std::max(ranks[0], 0) - remaining;
  return true;
}

}  // namespace

WinRule WinRuleFromName(std::string_view winName) {
  for (const RuleName& entry : kRuleNames)
    if (entry.name == winName) return entry.rule;
  return WinRule::None;
}

// The mode decides which cards are marked. Rules that depend on the kicker, such as FourAcesW234
// or FourDeucesPlusA, fall to ALL because the fifth card is part of the win; plain FourAces marks
// just its group and the wild cards.
WinMode ModeOf(WinRule rule) {
  switch (rule) {
    case WinRule::None:
      return WinMode::None;
    case WinRule::FourOfAKind:
    case WinRule::FourAces:
    case WinRule::FourOf234:
    case WinRule::FourOf2Thru10:
    case WinRule::FourOf5ThruKings:
    case WinRule::FourOfJQK:
    case WinRule::ThreeOfAKind:
    case WinRule::TwoPair:
    case WinRule::JacksOrBetter:
    case WinRule::TensOrBetter:
    case WinRule::KingsOrBetter:
      return WinMode::OFAKIND;
    case WinRule::FourDeuces:
      return WinMode::DEUCES;
    default:
      return WinMode::ALL;
  }
}

HandRules HandRules::Make(const std::vector<std::string>& rankList, const std::vector<std::string>& winNames) {
  HandRules rules;
  card_codes::GameDeck deck = card_codes::BuildDeck(&rankList);
  std::vector<std::string>& numbers = deck.cardNumbers;
  if (numbers.size() > 13) {
    engine::Log::Warning("hand rules... a rank list of more than 13 ranks is cut to 13");
    // A suit takes up thirteen card ids, so a fourteenth rank would run into the next suit, and
    // slot 13 is kept for the joker.
    numbers.resize(13);
  }
  rules.hasJoker_ = !deck.joker.empty();
  rules.rankCount_ = static_cast<int>(numbers.size());

  for (int r = 0; r < rules.rankCount_; ++r) rules.rankText_[static_cast<size_t>(r)] = numbers[static_cast<size_t>(r)];
  if (rules.hasJoker_) rules.rankText_[13] = deck.joker;
  for (size_t r = 0; r < kRanks; ++r) {
    const std::string& text = rules.rankText_[r];
    // A list shorter than thirteen ranks, or one without a joker, leaves slots empty; these keep
    // their default table values.
    if (text.empty()) continue;
    rules.rankIndex_[r] = static_cast<int8_t>(card_codes::GetIndexOfCardType(numbers, text, false));
    rules.wild_[r] = card_codes::IsWild(text);
    // These are substring tests, so a rank text that carries an extra mark, such as "*", still
    // counts as its number or letter.
    rules.hasA_[r] = Contains(text, "A");
    rules.has2_[r] = Contains(text, "2");
    rules.has3_[r] = Contains(text, "3");
    rules.has4_[r] = Contains(text, "4");
    if (text == "A") rules.aceRank_ = static_cast<int>(r);
  }
  for (int i = 0; i < rules.rankCount_; ++i)
    rules.indexIsTen_[static_cast<size_t>(i)] = Contains(numbers[static_cast<size_t>(i)], "10");
  // Row q tells for each rank whether its text contains the text of q. After the real ranks come
  // two special rows: "*" for a quad of wild cards and the empty text for no quad. EvaluateHand
  // finds the kicker with one lookup per card this way.
  for (size_t q = 0; q < 16; ++q)
    for (size_t r = 0; r < kRanks; ++r) {
      const std::string& text = rules.rankText_[r];
      if (q < kRanks)
        rules.contains_[q][r] = !rules.rankText_[q].empty() && !text.empty() && Contains(text, rules.rankText_[q]);
      else if (q == kStarQuad)
        rules.contains_[q][r] = Contains(text, "*");
      else
        rules.contains_[q][r] = true;  // every text contains the empty text
    }

  for (size_t card = 0; card < 53; ++card) {
    // This undoes the encoding in CardOf, suit × 13 + rank: id 31 is rank slot 5 of suit 2. The
    // joker has slot 13 and a nominal suit of 0.
    rules.rankOf_[card] = static_cast<uint8_t>(card == kJokerCard ? 13 : card % 13);
    rules.suitOf_[card] = static_cast<uint8_t>(card == kJokerCard ? 0 : card / 13);
  }

  auto idx = [&numbers](std::string_view name) { return card_codes::GetIndexOfCardType(numbers, name, false); };
  auto idxR = [&numbers](std::string_view name) { return card_codes::GetIndexOfCardType(numbers, name, true); };
  rules.idx2_ = idx("2");
  rules.idx3_ = idx("3");
  rules.idx4_ = idx("4");
  rules.idx5_ = idx("5");
  rules.idx6_ = idx("6");
  rules.idxR10_ = idxR("10");
  rules.idxRJ_ = idxR("J");
  rules.idxRK_ = idxR("K");
  rules.idxMin_ = idx(deck.minNumber);

  rules.winNames_ = winNames;
  rules.wins_.reserve(winNames.size());
  // wins_ stays parallel to winNames_, including unknown names as None, so a line number found in
  // one is valid in the other.
  for (const std::string& name : winNames) rules.wins_.push_back(WinRuleFromName(name));
  return rules;
}

// Gives nothing when the game lacks either its rank list or its win names, so callers have to test
// the result.
std::optional<HandRules> HandRules::ForGame(const std::string& gameName) {
  const std::vector<std::string>* ranks = RawData::GetCardSet(gameName);
  std::optional<std::vector<std::string>> wins = RawData::GetWinNameList(gameName);
  if (!ranks || !wins) return std::nullopt;
  return Make(*ranks, *wins);
}

int HandRules::CardOf(std::string_view code) const {
  const card_codes::CardCodeParts parts = card_codes::SplitCardCode(code);
  const int suit = card_codes::SuitIndex(parts.suit);
  // The suit is checked before the joker, so a joker code also needs a known suit. Unknown suits
  // and ranks both give -1.
  if (suit < 0) return -1;
  if (hasJoker_ && parts.rank == rankText_[13]) return kJokerCard;
  for (int r = 0; r < rankCount_; ++r)
    if (parts.rank == rankText_[static_cast<size_t>(r)]) return suit * 13 + r;
  return -1;
}

std::string HandRules::SuitFirstCode(CardId card) const {
  return card_codes::colorTypes[suitOf_[card]] + "_" + RankText(card);
}

HandResult EvaluateHand(const HandRules& rules, const std::array<CardId, 5>& cards) {
  // The natural cards, in card order.
  int naturalRank[5];
  int naturalCount = 0;
  int wildCount = 0;
  uint8_t wildMask = 0;
  bool flush = true;
  int flushSuit = -1;
  for (int i = 0; i < 5; ++i) {
    const int rank = rules.rankOf_[cards[static_cast<size_t>(i)]];
    if (rules.wild_[static_cast<size_t>(rank)]) {
      ++wildCount;
      // Bit i stands for the card at position i, the same layout as the result's marked field.
      wildMask = static_cast<uint8_t>(wildMask | (1u << i));
      continue;
    }
    const int suit = rules.suitOf_[cards[static_cast<size_t>(i)]];
    // Wild cards never get here, so they fit any suit; the first natural card sets the suit the
    // others must match.
    if (flushSuit < 0)
      flushSuit = suit;
    else if (suit != flushSuit)
      flush = false;
    naturalRank[naturalCount++] = rank;
  }

  // Sequence, with one ace-low try when the first one fails.
  bool sequence = false;
  int lowest = -1;
  if (naturalCount > 0) {
    int indexes[5];
    for (int i = 0; i < naturalCount; ++i) indexes[i] = rules.rankIndex_[static_cast<size_t>(naturalRank[i])];
    SortSmall(indexes, naturalCount);
    sequence = SequencePass(indexes, naturalCount, wildCount, rules.rankCount_, lowest);
    // The ace gets its normal high place first. A 2 3 4 5 gives 0, 1, 2, 3, 12 and fails on the
    // step of 9; with the ace moved to -1 the sorted indexes run without a gap.
    if (!sequence && indexes[0] != -1 && rules.aceRank_ >= 0) {
      const int aceIndex = rules.rankIndex_[static_cast<size_t>(rules.aceRank_)];
      bool hasAce = false;
      for (int i = 0; i < naturalCount && !hasAce; ++i) hasAce = naturalRank[i] == rules.aceRank_;
      if (hasAce) {
        for (int i = 0; i < naturalCount; ++i)
          if (indexes[i] == aceIndex) {
            indexes[i] = -1;
            break;
          }
        SortSmall(indexes, naturalCount);
        sequence = SequencePass(indexes, naturalCount, wildCount, rules.rankCount_, lowest);
      }
    }
  }
  // The range check comes first because lowest can be -1, as in a hand without natural cards.
  const bool lowestIsTen = lowest >= 0 && lowest < rules.rankCount_ && rules.indexIsTen_[static_cast<size_t>(lowest)];

  // Groups of equal natural ranks, in order of first appearance.
  HandResult result;
  int groupSize[2] = {0, 0};
  {
    uint8_t counts[HandRules::kRanks] = {};
    for (int i = 0; i < naturalCount; ++i) ++counts[naturalRank[i]];
    int biggest = -1;
    int biggestSize = 0;
    for (int i = 0; i < naturalCount; ++i) {
      const int rank = naturalRank[i];
      const int count = counts[rank];
      // Single cards form no group. Ranks already grouped have their count set to 0 and are
      // skipped here as well.
      if (count < 2) continue;
      counts[rank] = 0;  // each rank forms its group once
      if (result.groupCount < 2) {
        result.groupRank[result.groupCount] = static_cast<uint8_t>(rank);
        groupSize[result.groupCount] = count;
        // The comparison is strict, so of two pairs the first one found counts as the biggest and
        // receives the wild cards.
        if (count > biggestSize) {
          biggest = result.groupCount;
          biggestSize = count;
        }
        ++result.groupCount;
      }
    }
    if (wildCount >= 1) {
      if (result.groupCount > 0) {
        // Two pairs and one wild card become 3 + 2, a full house; three equal cards and one wild
        // card become four of a kind.
        groupSize[biggest] += wildCount;
      } else if (naturalCount > 0) {
        // The wild cards pair up with the highest natural card (the first of equals).
        int highest = naturalRank[0];
        for (int i = 1; i < naturalCount; ++i)
          if (rules.rankIndex_[static_cast<size_t>(naturalRank[i])] > rules.rankIndex_[static_cast<size_t>(highest)])
            highest = naturalRank[i];
        result.groupRank[0] = static_cast<uint8_t>(highest);
        // K 9 4 with two wild cards becomes three kings: the highest card plus both wild cards.
        groupSize[0] = 1 + wildCount;
        result.groupCount = 1;
      }
    }
  }
  const bool oneGroup = result.groupCount == 1;
  const int groupRank = result.groupRank[0];
  // k stays 0 with two groups, so a full house does not also count as three of a kind, nor two
  // pairs as a paying pair.
  const int k = oneGroup ? groupSize[0] : 0;
  const int groupIndex = oneGroup ? rules.rankIndex_[static_cast<size_t>(groupRank)] : -1;

  // Quad rank and kicker.
  int quad = HandRules::kEmptyQuad;
  // Four wild cards beside a natural one make k = 5, so the first test fails and the second picks
  // the "*" row. Such a hand meets both the five-of-a-kind and the four-deuces rules, and the
  // order of the win list decides.
  if (oneGroup && k == 4)
    quad = groupRank;
  else if (wildCount == 4)
    quad = HandRules::kStarQuad;
  int kicker = -1;
  // The kicker is the first card, in hand order, whose text does not contain the quad's text.
  // Without a quad, the empty text matches every card and the kicker stays -1.
  for (int i = 0; i < 5; ++i) {
    const int rank = rules.rankOf_[cards[static_cast<size_t>(i)]];
    if (!rules.contains_[static_cast<size_t>(quad)][static_cast<size_t>(rank)]) {
      kicker = rank;
      break;
    }
  }
  const int quadIndex = quad < HandRules::kRanks ? rules.rankIndex_[static_cast<size_t>(quad)] : -1;
  const bool quadHasA = quad < HandRules::kRanks && rules.hasA_[static_cast<size_t>(quad)];
  const bool quadHas234 =
      quad < HandRules::kRanks && (rules.has2_[static_cast<size_t>(quad)] || rules.has3_[static_cast<size_t>(quad)] ||
                                   rules.has4_[static_cast<size_t>(quad)]);
  const bool kickerHas234 =
      kicker >= 0 && (rules.has2_[static_cast<size_t>(kicker)] || rules.has3_[static_cast<size_t>(kicker)] ||
                      rules.has4_[static_cast<size_t>(kicker)]);
  const bool kickerHasA = kicker >= 0 && rules.hasA_[static_cast<size_t>(kicker)];

  // Every rule at once, one bit each: a plain mask test per line afterwards keeps
  // the walk down the game's list free of hard-to-predict jumps.
  const bool k5 = k == 5, k4 = k == 4;
  // No run test is needed when the list ends in 10 J Q K A: different cards of one suit with
  // nothing below the ten can only belong to that run, and wild cards fill its gaps.
  const bool royal = flush && lowestIsTen;
  // The lowest paying pair comes from the deck's minNumber. The Jacks, Tens and Kings rules share
  // this one test, and their names do not set the limit.
  const bool pairPays = k == 2 && groupIndex >= rules.idxMin_;
  // The enum value is the bit position in a 32-bit mask, so every WinRule has to stay below 32.
  auto bit = [](WinRule rule, bool holds) { return static_cast<uint32_t>(holds) << static_cast<int>(rule); };
  const uint32_t hits =
      bit(WinRule::RoyalFlush, royal && wildCount == 0) | bit(WinRule::NaturalRoyalFlush, royal && wildCount == 0) |
      bit(WinRule::DeucesRoyalFlush, royal && wildCount >= 1) | bit(WinRule::JokerRoyalFlush, royal && wildCount >= 1) |
      bit(WinRule::StraightFlush, flush && sequence && !lowestIsTen) | bit(WinRule::FiveOfAKind, k5) |
      bit(WinRule::FiveAces, k5 && rules.hasA_[static_cast<size_t>(groupRank)]) |
      bit(WinRule::FiveOf345, k5 && rules.idx3_ <= groupIndex && groupIndex <= rules.idx5_) |
      bit(WinRule::FiveOf6ThruKings, k5 && rules.idx6_ <= groupIndex && groupIndex <= rules.idxRK_) |
      bit(WinRule::FourOfAKind, k4) | bit(WinRule::FourAces, k4 && quadHasA) |
      bit(WinRule::FourOf234, k4 && quadIndex <= rules.idx4_) |
      bit(WinRule::FourOf2Thru10, k4 && rules.idx2_ <= quadIndex && quadIndex <= rules.idxR10_) |
      bit(WinRule::FourOf5ThruKings, k4 && rules.idx5_ <= quadIndex && quadIndex <= rules.idxRK_) |
      bit(WinRule::FourOfJQK, k4 && rules.idxRJ_ <= quadIndex && quadIndex <= rules.idxRK_) |
      bit(WinRule::FourAcesW234, k4 && quadHasA && kickerHas234) |
      bit(WinRule::FourOf234WA4, k4 && quadHas234 && (kickerHas234 || kickerHasA)) |
      bit(WinRule::FourDeuces, wildCount == 4) | bit(WinRule::FourDeucesPlusA, wildCount == 4 && kickerHasA) |
      bit(WinRule::FullHouse, result.groupCount == 2 && groupSize[0] + groupSize[1] == 5) |
      bit(WinRule::Flush, flush && !sequence) | bit(WinRule::Straight, sequence && !flush) |
      bit(WinRule::ThreeOfAKind, k == 3) |
      bit(WinRule::TwoPair, result.groupCount == 2 && groupSize[0] == 2 && groupSize[1] == 2) |
      bit(WinRule::JacksOrBetter, pairPays) | bit(WinRule::TensOrBetter, pairPays) |
      bit(WinRule::KingsOrBetter, pairPays);
  // The groups found so far stay in the result, so a pair too low to pay still reports its rank
  // without a winning line.
  if (hits == 0) return result;

  // The first matching line wins. Four aces set the bits of both FourAces and FourOfAKind, so a
  // list has to name the special rule before the general one for it to be reached.
  for (size_t line = 0; line < rules.wins_.size(); ++line) {
    const bool hit = (hits >> static_cast<int>(rules.wins_[line])) & 1u;
    if (!hit) continue;

    result.line = static_cast<int>(line);
    result.rule = rules.wins_[line];
    result.mode = ModeOf(result.rule);
    switch (result.mode) {
      case WinMode::ALL:
        result.marked = 0x1F;
        break;
      case WinMode::DEUCES:
        result.marked = wildMask;
        break;
      case WinMode::OFAKIND: {
        // With K 9 K 4 and a wild card last, the mask starts at 16 and the kings add 1 and 4,
        // giving 21: positions 0, 2 and 4.
        uint8_t marked = wildMask;
        for (int i = 0; i < 5; ++i) {
          const int rank = rules.rankOf_[cards[static_cast<size_t>(i)]];
          for (int g = 0; g < result.groupCount; ++g)
            if (rank == result.groupRank[g]) marked = static_cast<uint8_t>(marked | (1u << i));
        }
        result.marked = marked;
        break;
      }
      case WinMode::None:
        break;
    }
    return result;
  }
  return result;
}

HandResult EvaluateHand(const HandRules& rules, std::span<const std::string, 5> codes) {
  std::array<CardId, 5> cards{};
  for (size_t i = 0; i < 5; ++i) {
    const int card = rules.CardOf(codes[i]);
    // One unknown code discards the whole hand and returns an empty result. The test also has to
    // precede the cast, because -1 is no card id.
    if (card < 0) {
      engine::Log::Warning("EvaluateHand... not a card of this game: " + codes[i]);
      return {};
    }
    cards[i] = static_cast<CardId>(card);
  }
  return EvaluateHand(rules, cards);
}

// Gives the rank texts behind a win, in different forms by mode: ALL lists all five cards with
// repeats, DEUCES each wild card, and OFAKIND each group's rank once without its wild cards. Two
// pairs of kings and nines give two entries; a result without a mode gives an empty list.
std::vector<std::string> WinCardList(const HandRules& rules, const HandResult& result,
                                     const std::array<CardId, 5>& cards) {
  std::vector<std::string> list;
  switch (result.mode) {
    case WinMode::ALL:
      for (CardId card : cards) list.push_back(rules.RankText(card));
      break;
    case WinMode::DEUCES:
      for (CardId card : cards)
        if (card_codes::IsWild(rules.RankText(card))) list.push_back(rules.RankText(card));
      break;
    case WinMode::OFAKIND:
      for (int g = 0; g < result.groupCount; ++g) list.push_back(rules.RankTextOf(result.groupRank[g]));
      break;
    case WinMode::None:
      break;
  }
  return list;
}

}  // namespace brassmoor
