// Decks and the lookups on card codes.
#include "table/card_codes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalogue/raw_data.h"

namespace {

namespace cc = brassmoor::card_codes;
using brassmoor::RawData;

// Builds decks from the catalogue's rank lists and checks the lookups that read card codes. A code
// joins a suit and a rank with an underscore, and the rank may end in a dot or a star that belongs
// to it. Decks run suit by suit through karo, herz, pik and kreuz, thirteen ranks each, so a
// card's position is the suit index × 13 plus the rank index. Lookups answer unknown input with an
// empty text, -1 or a fallback colour.
cc::GameDeck DeckOf(const std::string& game) { return cc::BuildDeck(RawData::GetCardSet(game)); }

TEST(CardCodesTest, DecksOfTheCatalogue) {
  for (const std::string& game : RawData::GetGameNameList()) {
    const cc::GameDeck deck = DeckOf(game);
    EXPECT_EQ(deck.cardNumbers.size(), 13u) << game;
    EXPECT_EQ(deck.cardDeck.size(), game == "Joker Poker" ? 53u : 52u) << game;
    // Putting the codes into a set drops duplicates, so equal sizes prove that no card is in the
    // deck twice.
    EXPECT_EQ(std::set<std::string>(deck.cardDeck.begin(), deck.cardDeck.end()).size(), deck.cardDeck.size());
  }

  const cc::GameDeck jacks = DeckOf("Jacks Or Better");
  EXPECT_EQ(jacks.cardDeck.front(), "karo_2");
  EXPECT_EQ(jacks.cardDeck[12], "karo_A");
  EXPECT_EQ(jacks.cardDeck[13], "herz_2");
  EXPECT_EQ(jacks.cardDeck.back(), "kreuz_A");
  EXPECT_EQ(jacks.cardDeck[9], "karo_J.");
  // The fourth suit starts at 3 × 13 = 39 and the jack has rank index 9, which gives 48.
  EXPECT_EQ(jacks.cardDeck[48], "kreuz_J.");
  EXPECT_EQ(jacks.minNumber, "J.");
  EXPECT_EQ(cc::GetIndexOfCardType(jacks.cardNumbers, jacks.minNumber, false), 9);
  EXPECT_TRUE(jacks.joker.empty());

  const cc::GameDeck joker = DeckOf("Joker Poker");
  EXPECT_EQ(joker.cardDeck.back(), "karo_JOKER*");
  EXPECT_EQ(joker.joker, "JOKER*");
  EXPECT_EQ(joker.minNumber, "K.");
  // The joker has index 13 although the list of ranks ends at 12, so this result must not be used
  // to index cardNumbers.
  EXPECT_EQ(cc::GetIndexOfCardType(joker.cardNumbers, "JOKER*", false), 13);
  EXPECT_EQ(cc::GetIndexOfCardType(joker.cardNumbers, "K.", false), 11);

  const cc::GameDeck deuces = DeckOf("Deuces Wild");
  EXPECT_EQ(deuces.cardDeck[0], "karo_2*");
  EXPECT_EQ(deuces.cardDeck[39], "kreuz_2*");
  EXPECT_EQ(deuces.minNumber, "2*");
}

TEST(CardCodesTest, UnknownGameGivesAnEmptyDeck) {
  EXPECT_TRUE(cc::BuildDeck(nullptr).empty());
  EXPECT_TRUE(cc::BuildDeck(RawData::GetCardSet("Strip Poker")).empty());
  EXPECT_EQ(cc::MinNumber({}), "");
}

// Without the reverse flag the list entry "10." is not found by a bare "10"; with it the bare rank
// finds the marked entry at 8. Callers must choose the direction by which side may lack the mark.
TEST(CardCodesTest, RankIndexDependsOnTheDirection) {
  const cc::GameDeck tens = DeckOf("Tens Or Better");
  struct Case {
    const char* number;
    bool rewerse;
    int index;
  };
  const Case cases[] = {
      {"10.", false, 8}, {"10", true, 8}, {"10", false, -1},     {"1", false, -1},
      {"A", false, 12},  {"2", false, 0}, {"JOKER*", false, 13}, {"J", true, 9},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cc::GetIndexOfCardType(tens.cardNumbers, c.number, c.rewerse), c.index)
        << c.number << (c.rewerse ? " reverse" : "");
  const cc::GameDeck jacks = DeckOf("Jacks Or Better");
  EXPECT_EQ(cc::GetIndexOfCardType(jacks.cardNumbers, "J", false), -1);
  EXPECT_EQ(cc::GetIndexOfCardType(jacks.cardNumbers, "J", true), 9);
  for (const std::string& game : RawData::GetGameNameList())
    EXPECT_EQ(cc::GetIndexOfCardType(DeckOf(game).cardNumbers, "1", false), -1) << game;
}

TEST(CardCodesTest, SmallLookups) {
  const std::vector<std::string> hand{"2*", "K", "2*", "5", "2*"};
  EXPECT_EQ(cc::WildCount(hand), 3);

  EXPECT_EQ(cc::GetColorByType("herz"), cc::colors[1]);
  // A mark after the suit does not disturb the colour lookup, while a word that is no suit gets
  // the fallback colour.
  EXPECT_EQ(cc::GetColorByType("pik*"), cc::colors[2]);
  EXPECT_EQ(cc::GetColorByType("wild"), cc::kNoSuitColor);

  EXPECT_EQ(cc::CardNumberAsText("2*"), "Deuce");
  EXPECT_EQ(cc::CardNumberAsText("2"), "Two");
  EXPECT_EQ(cc::CardNumberAsText("JOKER*"), "Joker");
  EXPECT_EQ(cc::CardNumberAsText("A"), "Ace");
  EXPECT_EQ(cc::CardNumberAsText("J."), "");  // only the 15 keys are known

  EXPECT_EQ(cc::GetNumberByIndex(0), "2");
  // Index 13 gives the two a second time and 14 the joker. The neighbours outside, 15 and -1, give
  // an empty text.
  EXPECT_EQ(cc::GetNumberByIndex(13), "2");
  EXPECT_EQ(cc::GetNumberByIndex(14), "JOKER");
  EXPECT_EQ(cc::GetNumberByIndex(15), "");
  EXPECT_EQ(cc::GetNumberByIndex(-1), "");

  const cc::GameDeck jacks = DeckOf("Jacks Or Better");
  EXPECT_EQ(cc::GetHighestNumber(jacks.cardNumbers, std::vector<std::string>{"5", "K", "J.", "K", "2"}), "K");
  EXPECT_EQ(cc::GetHighestNumber(jacks.cardNumbers, std::vector<std::string>{}), "");
}

// The part that is a known suit decides which side is which, so both orders split alike. Without
// an underscore the suit stays empty.
TEST(CardCodesTest, SplitReadsBothForms) {
  const cc::CardCodeParts suitFirst = cc::SplitCardCode("karo_JOKER*");
  EXPECT_EQ(suitFirst.suit, "karo");
  EXPECT_EQ(suitFirst.rank, "JOKER*");
  const cc::CardCodeParts rankFirst = cc::SplitCardCode("10_herz");
  EXPECT_EQ(rankFirst.suit, "herz");
  EXPECT_EQ(rankFirst.rank, "10");
  EXPECT_TRUE(cc::SplitCardCode("karo").suit.empty());
  EXPECT_EQ(cc::SuitIndex("kreuz"), 3);
  EXPECT_EQ(cc::SuitIndex("Kreuz"), -1);
}

}  // namespace
