// The game catalogue, the hand-information table and the win colours.
#include "catalogue/raw_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "catalogue/hand_info_table.h"
#include "tests/catalogue/catalogue_reference.h"

namespace {

using brassmoor::HandInfoTable;
using brassmoor::RawData;

// The order is part of the contract, not just the set of names: the help text test below pairs its
// expected lengths with games by position in this list.
TEST(RawDataTest, GamesInCatalogueOrder) {
  const std::vector<std::string> names = RawData::GetGameNameList();
  const std::vector<std::string> expected{
      "Jacks Or Better", "All American",        "Tens Or Better",    "Deuces Wild",    "Joker Poker", "Bonus Poker",
      "Double Bonus",    "Double Double Bonus", "Deuces Wild Bonus", "Aces And Faces", "Loose Deuces"};
  EXPECT_EQ(names, expected);
  // A new list each time: changing one leaves the catalogue alone.
  std::vector<std::string> copy = RawData::GetGameNameList();
  copy.clear();
  EXPECT_EQ(RawData::GetGameNameList().size(), 11u);
}

TEST(RawDataTest, PayTablesAreWellFormedAndNameOnlyKnownHands) {
  // Collects win names over all games. A set drops repeats, so a hand paid by several games counts
  // once.
  std::set<std::string> used;
  for (const std::string& game : RawData::GetGameNameList()) {
    const std::vector<std::string>* table = RawData::GetPaytable(game);
    ASSERT_NE(table, nullptr) << game;
    ASSERT_EQ(table->size() % 6, 0u) << game;
    for (size_t cell = 0; cell < table->size(); ++cell) {
      const std::string& text = (*table)[cell];
      if (cell % 6 == 0) {
        EXPECT_NE(RawData::GetHandInfoText(text), nullptr) << game << ": " << text;
        used.insert(text);
      } else {
        // Checked by itself because the digit test below finds nothing wrong in an empty string
        // and would let it pass.
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << game << " cell " << cell;
      }
    }
  }
  // Every hand of the hand table is paid by at least one game, and no other name is.
  EXPECT_EQ(used.size(), 27u);
  // Each name used was found in the hand table above, so equal counts mean that no hand is left
  // unpaid.
  EXPECT_EQ(HandInfoTable::handsInfoList().size(), 27u);
}

// The whole catalogue against the reference copied from the design: every pay
// cell in line order, the rank lists, the colours and the help texts.
TEST(RawDataTest, EveryGameIsAsWrittenDown) {
  using catalogue_reference::kGames;
  std::vector<std::string> names;
  for (const auto& game : kGames) names.push_back(game.name);
  // Stops the test if the names or their order differ, as everything that follows is looked up by
  // name.
  ASSERT_EQ(RawData::GetGameNameList(), names);

  size_t mostLines = 0;
  for (const auto& game : kGames) {
    SCOPED_TRACE(game.name);
    const std::vector<std::string>* table = RawData::GetPaytable(game.name);
    ASSERT_NE(table, nullptr);
    // The loop below indexes cells by line and coins, so a table of the wrong size has to end the
    // test here.
    ASSERT_EQ(table->size(), game.lines.size() * 6);
    std::vector<std::string> wins;
    for (size_t line = 0; line < game.lines.size(); ++line) {
      const auto& expected = game.lines[line];
      EXPECT_EQ((*table)[line * 6], expected.win) << "line " << line;
      for (size_t coins = 1; coins <= 5; ++coins)
        EXPECT_EQ((*table)[line * 6 + coins], expected.pays[coins - 1])
            << "line " << line << " (" << expected.win << "), " << coins << " coins";
      wins.push_back(expected.win);
    }
    EXPECT_EQ(RawData::GetWinNameList(game.name), wins);
    // Keeps the longest table's line count, which GetHighestWinNameCount must return after the
    // loop.
    mostLines = std::max(mostLines, game.lines.size());

    ASSERT_NE(RawData::GetCardSet(game.name), nullptr);
    EXPECT_EQ(*RawData::GetCardSet(game.name), game.ranks);

    // The reference gives bytes and the catalogue gives channels from 0 to 1, so 107 becomes about
    // 0.42. Alpha is always full.
    const engine::Color expectedColor{static_cast<float>(game.rgb[0]) / 255.0f,
                                      static_cast<float>(game.rgb[1]) / 255.0f,
                                      static_cast<float>(game.rgb[2]) / 255.0f, 1.0f};
    EXPECT_EQ(RawData::GetColor(game.name), expectedColor);

    std::string help;
    // Line feeds go between the lines only: "a" and "b" give "a\nb". A text that also ends with
    // one says so through its own flag.
    for (const std::string& line : game.helpLines) help += (help.empty() ? "" : "\n") + line;
    if (game.helpEndsWithLineFeed) help += '\n';
    ASSERT_NE(RawData::GetHelpText(game.name), nullptr);
    EXPECT_EQ(*RawData::GetHelpText(game.name), std::vector<std::string>{help});
  }
  EXPECT_EQ(RawData::GetHighestWinNameCount(), static_cast<int>(mostLines));
}

// The 27 hands in their stored order, every entry as written down; together the
// pay tables name exactly these hands.
TEST(RawDataTest, EveryHandIsAsWrittenDown) {
  using catalogue_reference::kHands;
  const HandInfoTable::Table& hands = HandInfoTable::handsInfoList();
  // Both lists are walked by the same index below, so their lengths must agree first.
  ASSERT_EQ(hands.size(), kHands.size());
  std::set<std::string> handNames;
  for (size_t i = 0; i < kHands.size(); ++i) {
    const auto& expected = kHands[i];
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(hands[i].first, expected.name) << "entry " << i;
    const HandInfoTable::Record& record = hands[i].second;
    EXPECT_EQ(record[HandInfoTable::kText], expected.text);
    EXPECT_EQ(record[HandInfoTable::kCards], expected.cards);
    // Every field of a record is a list of strings, so the single winning-cards string is wrapped
    // in a list of one for the comparison.
    EXPECT_EQ(record[HandInfoTable::kWinningCards], std::vector<std::string>{expected.winningCards});
    handNames.insert(expected.name);
  }
  std::set<std::string> paid;
  for (const auto& game : catalogue_reference::kGames)
    for (const auto& line : game.lines) paid.insert(line.win);
  // Comparing the sets checks both directions at once: no pay line without a hand entry, and no
  // hand entry without a pay line.
  EXPECT_EQ(paid, handNames);
}

TEST(RawDataTest, LookupsByName) {
  EXPECT_EQ(RawData::GetPaytable("Jacks or Better"), nullptr);  // a win name, not a game
  ASSERT_NE(RawData::GetPaytable("Jacks Or Better"), nullptr);
  // 54 cells are 9 lines of 6, and the 78 of the next game are 13 lines, the longest table in the
  // catalogue.
  EXPECT_EQ(RawData::GetPaytable("Jacks Or Better")->size(), 54u);
  EXPECT_EQ(RawData::GetPaytable("Double Double Bonus")->size(), 78u);

  const std::vector<std::string>& joker = *RawData::GetCardSet("Joker Poker");
  // The usual 13 ranks with the joker added at the end, so the positions of the other ranks do not
  // shift.
  EXPECT_EQ(joker.size(), 14u);
  EXPECT_EQ(joker.back(), "JOKER*");
  // Ranks run upwards from the 2 at index 0, which puts the 10 at 8 and the king at 11. The mark
  // after the rank is part of the stored text.
  EXPECT_EQ(joker[11], "K.");
  for (const std::string& game : RawData::GetGameNameList()) {
    if (game == "Joker Poker") continue;
    EXPECT_EQ(RawData::GetCardSet(game)->size(), 13u) << game;
  }
  EXPECT_EQ((*RawData::GetCardSet("Tens Or Better"))[8], "10.");
  EXPECT_EQ((*RawData::GetCardSet("Loose Deuces"))[0], "2*");
  EXPECT_EQ(RawData::GetCardSet(""), nullptr);

  const auto wins = RawData::GetWinNameList("Double Double Bonus");
  ASSERT_TRUE(wins.has_value());
  EXPECT_EQ(wins->size(), 13u);
  EXPECT_EQ(wins->front(), "4 Aces w/2, 3, 4");
  EXPECT_EQ(wins->back(), "Jacks or Better");
  // An unknown game gives an empty optional here, while the lookups for pay table, card set and
  // help text answer with a null pointer.
  EXPECT_FALSE(RawData::GetWinNameList("Poker").has_value());
  EXPECT_EQ(RawData::GetHighestWinNameCount(), 13);
}

TEST(RawDataTest, Colours) {
  const engine::Color tens = RawData::GetColor("Tens Or Better");
  EXPECT_EQ(tens, (engine::Color{107 / 255.0f, 191 / 255.0f, 95 / 255.0f, 1.0f}));
  EXPECT_EQ(RawData::GetColor("Loose Deuces"), (engine::Color{1.0f, 145 / 255.0f, 0.0f, 1.0f}));
  EXPECT_EQ(RawData::GetColor(""), engine::Color::White());
  // A name that is no game gives white. Win colours differ: there an unknown name gives black.
  EXPECT_EQ(RawData::GetColor("Jacks or Better"), engine::Color::White());
}

TEST(RawDataTest, HelpTextsAreOneStringOfTheRightLength) {
  // One length per game in catalogue order, line feeds included. Adding or moving a game means
  // changing this list in the same place.
  const std::vector<size_t> lengths{94, 95, 84, 200, 177, 73, 70, 90, 214, 111, 194};
  const std::vector<std::string> games = RawData::GetGameNameList();
  for (size_t i = 0; i < games.size(); ++i) {
    const std::vector<std::string>* help = RawData::GetHelpText(games[i]);
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(help->size(), 1u);
    EXPECT_EQ(help->front().size(), lengths[i]) << games[i];
  }
  EXPECT_EQ(RawData::GetHelpText("Jacks Or Better")->front(),
            "(or Draw Poker) is the most common variation of video poker.\nPayoffs begin at a pair of jacks.");
  const std::string& joker = RawData::GetHelpText("Joker Poker")->front();
  EXPECT_EQ(joker.back(), '\n');
  EXPECT_EQ(RawData::GetHelpText("Deuces Wild")->front().substr(0, 51),
            "\"Deuce\" means two ... and \"wild\" means joker... \nso");
  EXPECT_EQ(RawData::GetHelpText("Nope"), nullptr);
}

TEST(RawDataTest, HandInformation) {
  using Dim = std::array<bool, 5>;
  // True marks a card that takes no part in the win: two pairs leave one of five cards over, a
  // royal flush none and a single pair three.
  EXPECT_EQ(RawData::GetHandInfoDimList("2 pair"), (Dim{false, false, false, false, true}));
  EXPECT_EQ(RawData::GetHandInfoDimList("Royal Flush"), (Dim{false, false, false, false, false}));
  EXPECT_EQ(RawData::GetHandInfoDimList("Jacks or Better"), (Dim{false, false, true, true, true}));
  // The game name is not a hand name, so there is no entry, again by the case of one letter.
  EXPECT_FALSE(RawData::GetHandInfoDimList("Jacks Or Better").has_value());

  const std::vector<std::string>& deuces = *RawData::GetHandInfoCards("Deuces Royal Flush");
  // A card is written as rank, underscore and suit, and a wild deuce keeps its star in the rank.
  EXPECT_EQ(deuces, (std::vector<std::string>{"10_herz", "2*_herz", "Q_herz", "K_herz", "2*_pik"}));
  EXPECT_EQ(*RawData::GetHandInfoText("4 Deuces"), (std::vector<std::string>{"Four wilds"}));
  const std::vector<std::string>& natural = *RawData::GetHandInfoText("Natural Royal Flush");
  ASSERT_EQ(natural.size(), 3u);
  EXPECT_EQ(natural.back(), "no wild");
  EXPECT_EQ(RawData::GetHandInfoText("Jacks Or Better"), nullptr);
  EXPECT_EQ(RawData::GetHandInfoCards("Jacks Or Better"), nullptr);

  // Checks the shape of every record: one to three text lines, five cards and one winning-cards
  // entry.
  for (const auto& [name, record] : HandInfoTable::handsInfoList()) {
    EXPECT_GE(record[HandInfoTable::kText].size(), 1u) << name;
    EXPECT_LE(record[HandInfoTable::kText].size(), 3u) << name;
    EXPECT_EQ(record[HandInfoTable::kCards].size(), 5u) << name;
    ASSERT_EQ(record[HandInfoTable::kWinningCards].size(), 1u) << name;
  }
}

// WCAG relative luminance, to check that a colour reads on the dark table.
double Luminance(const engine::Color& c) {
  // Undoes the sRGB curve for one channel, with a straight segment for very dark values, so that
  // the weighted sum below works on linear light.
  auto channel = [](float v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

TEST(RawDataTest, EveryWinHasItsOwnReadableColour) {
  // The asset is held in a local for the whole loop, so every colour comes from the same object.
  const auto asset = RawData::Asset();
  const engine::Color table = engine::Color::FromBytes(20, 60, 35);  // the casino-green felt
  std::set<std::tuple<float, float, float>> seen;
  for (const auto& [name, record] : HandInfoTable::handsInfoList()) {
    const engine::Color c = asset->GetWinColor(name);
    // Black is what GetWinColor returns for a name it does not know, so a hand missing from the
    // colour list shows up here.
    EXPECT_NE(c, engine::Color::Black()) << name << " has no colour";
    // insert reports false when the same three channels are already in the set, which means
    // another hand has this colour.
    EXPECT_TRUE(seen.insert({c.r, c.g, c.b}).second) << name << " shares its colour";
    // The win colour is on top of the fraction, so it has to be lighter than the felt. A darker
    // one gives a ratio below 1 and fails, however strong the contrast.
    const double contrast = (Luminance(c) + 0.05) / (Luminance(table) + 0.05);
    EXPECT_GE(contrast, 4.5) << name;
  }
}

TEST(RawDataTest, WinColourTakesTheLastEntryAndBlackForUnknown) {
  RawData data;
  // "Flush" stands at 0 with red and again at 2 with blue, so the colour returned tells which
  // entry was taken.
  data.winNameList = {"Flush", "Straight", "Flush"};
  data.winColorList = {engine::Color{1, 0, 0, 1}, engine::Color{0, 1, 0, 1}, engine::Color{0, 0, 1, 1}};
  EXPECT_EQ(data.GetWinColor("Flush"), (engine::Color{0, 0, 1, 1}));
  EXPECT_EQ(data.GetWinColor("Straight"), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(data.GetWinColor("flush"), engine::Color::Black());
  // A colour list shorter than the names never reads past its end.
  data.winColorList.pop_back();
  // With two colours left for three names, the "Flush" at index 2 has none and is passed over,
  // leaving the red one at index 0.
  EXPECT_EQ(data.GetWinColor("Flush"), (engine::Color{1, 0, 0, 1}));
}

}  // namespace
