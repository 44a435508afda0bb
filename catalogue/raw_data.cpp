/*
 * Builds a fixed list of video-poker games on first use and answers lookups into it by name.
 * BuildGames writes each game as readable lines, which Flatten turns into one flat list of texts,
 * six cells to a line. The static getters go through FindGame or HandInfoTable::Find and mostly
 * return pointers into those tables, so a reader copies nothing but must be ready for null. Win
 * colours take another path: Asset fills two parallel lists from kWinColors once, and GetWinColor
 * searches them by win name. The win names in both tables are therefore keys as well as display
 * texts.
 */
#include "catalogue/raw_data.h"

#include <algorithm>
#include <initializer_list>

#include "catalogue/hand_info_table.h"
#include "core/data.h"
#include "engine/app/log.h"

namespace brassmoor {

namespace {

// One line of a pay table as it is written below. The pays stand in coin order; a brace with fewer
// than five numbers would leave the rest at 0 without an error.
struct PayLine {
  const char* winName;
  int pays[5];  // for 1, 2, 3, 4 and 5 coins
};

// Lays the lines end to end as text, with the name first and its five pays behind it. Line n
// starts at cell n * 6 and its pay for c coins is cell n * 6 + c, so in "Jacks Or Better" the Full
// House (n = 3) for 2 coins is cell 20, "18". Readers divide and step by 6, so a change of this
// width must be made in all of them.
RawData::StringList Flatten(std::initializer_list<PayLine> lines) {
  RawData::StringList cells;
  cells.reserve(lines.size() * 6);
  for (const PayLine& line : lines) {
    cells.emplace_back(line.winName);
    for (int pay : line.pays) cells.push_back(std::to_string(pay));
  }
  return cells;
}

// The marks are part of the rank text, so a plain comparison with "J" misses "J.". The dot stands
// on the rank of the lowest paying pair, here jacks, and the star on a wild card. Both lists are
// set up at program start and copied by BuildGames, so paytable() must not be called before that,
// for instance from another file's static initializer.
const RawData::StringList kNaturalRanks{"2", "3", "4", "5", "6", "7", "8", "9", "10", "J.", "Q", "K", "A"};
const RawData::StringList kDeucesRanks{"2*", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};

// Adds the games in the order that GetGameNameList hands on. Within a game the lines descend by
// their pay for one coin, not for five: "Double Double Bonus" puts "4 Aces w/2, 3, 4" (400) above
// the Royal Flush (250), though the latter pays more at 5 coins.
RawData::GameTable BuildGames() {
  RawData::GameTable games;
  // The lists come in by value, so moving them into the record below leaves the shared
  // kNaturalRanks and kDeucesRanks untouched for the next game.
  auto add = [&games](const char* name, RawData::StringList table, RawData::StringList ranks,
                      std::initializer_list<const char*> helpLines, RawData::StringList color) {
    // The lines of a help text are joined by one line feed each.
    std::string help;
    // The separator goes before every line but the first. An empty last line still gets one, so a
    // help text whose list ends in "" ends in a line feed.
    bool first = true;
    for (const char* line : helpLines) {
      if (!first) help += '\n';
      help += line;
      first = false;
    }
    // The four lists must stand in the order of kPaytable, kCardSet, kHelpText and kColor, since
    // the getters reach them by these indices. The help text becomes a list of one string.
    games.emplace_back(name, RawData::GameRecord{std::move(table), std::move(ranks), {help}, std::move(color)});
  };

  // Pays have to be read from their cell, not multiplied up from the first one: a Royal Flush pays
  // 250 for one coin but 4000 for five, where 5 * 250 would be 1250.
  add("Jacks Or Better",
      Flatten({{"Royal Flush", {250, 500, 750, 1000, 4000}},
               {"Straight Flush", {50, 100, 150, 200, 250}},
               {"4 of a kind", {25, 50, 75, 100, 125}},
               {"Full House", {9, 18, 27, 36, 45}},
               {"Flush", {6, 12, 18, 24, 35}},
               {"Straight", {4, 8, 12, 16, 20}},
               {"3 of a kind", {3, 6, 9, 12, 15}},
               {"2 pair", {2, 4, 6, 8, 10}},
               {"Jacks or Better", {1, 2, 3, 4, 5}}}),
      kNaturalRanks,
      {"(or Draw Poker) is the most common variation of video poker.", "Payoffs begin at a pair of jacks."},
      {"88", "179", "255"});

  add("All American",
      Flatten({{"Royal Flush", {250, 500, 750, 1000, 4000}},
               {"Straight Flush", {200, 400, 600, 800, 1000}},
               {"4 of a kind", {35, 70, 105, 140, 175}},
               {"Full House", {8, 16, 24, 32, 40}},
               {"Flush", {8, 16, 24, 32, 40}},
               {"Straight", {8, 16, 24, 32, 40}},
               {"3 of a kind", {3, 6, 9, 12, 15}},
               {"2 pair", {1, 2, 3, 4, 5}},
               {"Jacks or Better", {1, 2, 3, 4, 5}}}),
      kNaturalRanks,
      {"is based on \"Jacks Or Better\" with a higher payout for flushes, straights and straight flushes."},
      {"119", "131", "172"});

  // This game has its own rank list because the dot moves to the ten, its lowest paying pair.
  add("Tens Or Better",
      Flatten({{"Royal Flush", {500, 1000, 2000, 3000, 4000}},
               {"Straight Flush", {50, 100, 150, 200, 250}},
               {"4 of a kind", {20, 40, 60, 80, 100}},
               {"Full House", {6, 12, 18, 24, 30}},
               {"Flush", {5, 10, 15, 20, 25}},
               {"Straight", {4, 8, 12, 16, 20}},
               {"3 of a kind", {3, 6, 9, 12, 15}},
               {"2 pair", {2, 4, 6, 8, 10}},
               {"Tens or Better", {1, 2, 3, 4, 5}}}),
      {"2", "3", "4", "5", "6", "7", "8", "9", "10.", "J", "Q", "K", "A"},
      {"is a variation of \"Jacks Or Better\" where the minimum paying hand is a pair of tens."}, {"107", "191", "95"});

  add("Deuces Wild",
      Flatten({{"Natural Royal Flush", {250, 500, 750, 1000, 4000}},
               {"4 Deuces", {200, 400, 600, 800, 1000}},
               {"Deuces Royal Flush", {25, 50, 75, 100, 125}},
               {"5 of a kind", {15, 30, 45, 60, 80}},
               {"Straight Flush", {12, 24, 36, 48, 70}},
               {"4 of a kind", {4, 8, 12, 16, 20}},
               {"Full House", {3, 6, 9, 12, 15}},
               {"Flush", {2, 4, 6, 8, 10}},
               {"Straight", {2, 4, 6, 8, 10}},
               {"3 of a kind", {1, 2, 3, 4, 5}}}),
      kDeucesRanks,
      {"\"Deuce\" means two ... and \"wild\" means joker... ",
       "so all 2s are joker-cards and substitute/replace for any other card to make a better hand.",
       "The wild cards also add another winning hand in 5 of a kind."},
      {"220", "133", "242"});

  // The rank list has 14 entries here, with the joker last, so code that walks a card set must use
  // the list's size and not assume 13.
  add("Joker Poker",
      Flatten({{"Natural Royal Flush", {750, 1500, 2250, 3000, 5000}},
               {"5 of a kind", {200, 400, 600, 800, 1000}},
               {"Joker Royal Flush", {100, 200, 300, 400, 500}},
               {"Straight Flush", {50, 100, 150, 200, 250}},
               {"4 of a kind", {17, 34, 51, 68, 85}},
               {"Full House", {7, 14, 21, 28, 35}},
               {"Flush", {5, 10, 15, 20, 25}},
               {"Straight", {3, 6, 9, 12, 15}},
               {"3 of a kind", {2, 4, 6, 8, 10}},
               {"2 pair", {1, 2, 3, 4, 5}},
               {"Kings or Better", {1, 2, 3, 4, 5}}}),
      {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K.", "A", "JOKER*"},
      {"adds a joker card to the deck which substitutes/replaces for any other card to make a better hand.",
       "The addition of the joker card also adds another winning hand in 5 of a kind.", ""},
      {"244", "181", "143"});

  add("Bonus Poker",
      Flatten({{"Royal Flush", {250, 500, 750, 1000, 4000}},
               {"4 Aces", {80, 160, 240, 320, 400}},
               {"Straight Flush", {50, 100, 150, 200, 250}},
               {"4 of 2, 3 or 4", {40, 80, 120, 160, 200}},
               {"4 of 5 thru Kings", {25, 50, 75, 100, 125}},
               {"Full House", {7, 14, 21, 28, 35}},
               {"Flush", {5, 10, 15, 20, 25}},
               {"Straight", {4, 8, 12, 16, 20}},
               {"3 of a kind", {3, 6, 9, 12, 15}},
               {"2 pair", {2, 4, 6, 8, 10}},
               {"Jacks or Better", {1, 2, 3, 4, 5}}}),
      kNaturalRanks, {"is based on \"Jacks Or Better\", but offers higher payouts for 4 of a kind."},
      {"242", "151", "71"});

  add("Double Bonus",
      Flatten({{"Royal Flush", {250, 500, 750, 1000, 4000}},
               {"4 Aces", {160, 320, 480, 640, 800}},
               {"4 of 2, 3 or 4", {80, 160, 240, 320, 400}},
               {"4 of 5 thru Kings", {50, 100, 150, 200, 250}},
               {"Straight Flush", {50, 100, 150, 200, 250}},
               {"Full House", {10, 20, 30, 40, 50}},
               {"Flush", {7, 14, 21, 28, 35}},
               {"Straight", {5, 10, 15, 20, 25}},
               {"3 of a kind", {3, 6, 9, 12, 15}},
               {"2 pair", {1, 2, 3, 4, 5}},
               {"Jacks or Better", {1, 2, 3, 4, 5}}}),
      kNaturalRanks, {"is a variation of \"Bonus Poker\" with an extra bonus payout for 4 aces."},
      {"149", "193", "80"});

  // With 13 lines, or 78 cells, this is one of the two longest tables; "Deuces Wild Bonus" is the
  // other. Two neighbouring wins both pay 160 for one coin, so a win can't be told from its pay
  // alone, only from its name or line.
  add("Double Double Bonus",
      Flatten({{"4 Aces w/2, 3, 4", {400, 800, 1200, 1600, 2000}},
               {"Royal Flush", {250, 500, 750, 1000, 4000}},
               {"4 of 2, 3 or 4 w/A-4", {160, 320, 480, 640, 800}},
               {"4 Aces", {160, 320, 480, 640, 800}},
               {"4 of 2, 3 or 4", {80, 160, 240, 320, 400}},
               {"4 of 5 thru Kings", {50, 100, 150, 200, 250}},
               {"Straight Flush", {50, 100, 150, 200, 250}},
               {"Full House", {10, 20, 30, 40, 50}},
               {"Flush", {6, 12, 18, 24, 30}},
               {"Straight", {4, 8, 12, 16, 20}},
               {"3 of a kind", {3, 6, 9, 12, 15}},
               {"2 pair", {1, 2, 3, 4, 5}},
               {"Jacks or Better", {1, 2, 3, 4, 5}}}),
      kNaturalRanks, {"is a variation of \"Double Bonus\" which offers bonus payouts for different four of a kinds."},
      {"135", "101", "71"});

  add("Deuces Wild Bonus",
      Flatten({{"4 Deuces plus A", {400, 800, 1200, 1600, 2000}},
               {"Natural Royal Flush", {250, 500, 750, 1000, 4000}},
               {"4 Deuces", {200, 400, 600, 800, 1000}},
               {"5 Aces", {80, 160, 240, 320, 400}},
               {"5 of 3, 4, 5", {40, 80, 120, 160, 200}},
               {"Deuces Royal Flush", {25, 50, 75, 100, 125}},
               {"5 of 6 thru Kings", {20, 40, 60, 80, 100}},
               {"Straight Flush", {10, 20, 30, 40, 50}},
               {"4 of a kind", {4, 8, 12, 16, 20}},
               {"Full House", {3, 6, 9, 12, 15}},
               {"Flush", {2, 4, 6, 8, 10}},
               {"Straight", {1, 2, 3, 4, 5}},
               {"3 of a kind", {1, 2, 3, 4, 5}}}),
      kDeucesRanks,
      {"is based on \"Deuces Wild\" with Bonus payouts for different five of a kinds.",
       "\"Deuce\" means two ... and \"wild\" means joker...",
       "so all 2s are joker-cards and substitute/replace for any other card to make a better hand."},
      {"231", "112", "94"});

  // The two literals of the help text without a comma between them are joined by the language into
  // one line. A comma there would put a line feed in the middle of the sentence.
  add("Aces And Faces",
      Flatten({{"Royal Flush", {500, 1000, 2000, 3000, 4000}},
               {"4 Aces", {80, 160, 240, 320, 400}},
               {"Straight Flush", {50, 100, 150, 200, 250}},
               {"4 of J, Q or K", {40, 80, 120, 160, 200}},
               {"4 of 2 thru 10", {25, 50, 75, 100, 125}},
               {"Full House", {8, 16, 24, 32, 40}},
               {"Flush", {5, 10, 15, 20, 25}},
               {"Straight", {4, 8, 12, 16, 20}},
               {"3 of a kind", {3, 6, 9, 12, 15}},
               {"2 pair", {2, 4, 6, 8, 10}},
               {"Jacks or Better", {1, 2, 3, 4, 5}}}),
      kNaturalRanks,
      {"is based on Jacks or Better with higher payouts for 4 of a kind combinations in Aces, Kings, Queens "
       "and Jacks ",
       ""},
      {"111", "124", "194"});

  add("Loose Deuces",
      Flatten({{"4 Deuces", {500, 1000, 1500, 2000, 2500}},
               {"Natural Royal Flush", {250, 500, 750, 1000, 4000}},
               {"Deuces Royal Flush", {25, 50, 75, 100, 125}},
               {"5 of a kind", {17, 34, 51, 68, 85}},
               {"Straight Flush", {10, 20, 30, 40, 50}},
               {"4 of a kind", {4, 8, 12, 16, 20}},
               {"Full House", {3, 6, 9, 12, 15}},
               {"Flush", {2, 4, 6, 8, 10}},
               {"Straight", {1, 2, 3, 4, 5}},
               {"3 of a kind", {1, 2, 3, 4, 5}}}),
      kDeucesRanks,
      {"is based on \"Deuces Wild\" with higher payouts for 4 Deuces.",
       "\"Deuce\" means two and \"wild\" means joker...",
       "so all 2s are joker-cards and substitute/replace for any other card to make a better hand."},
      {"255", "145", "0"});
  return games;
}

// Walks the list and compares names exactly, case included. The pointer leads into the static
// table, which doesn't change after it is built, so callers may keep it; null means that the name
// is unknown.
const RawData::GameRecord* FindGame(const std::string& gameName) {
  for (const auto& [name, record] : RawData::paytable())
    if (name == gameName) return &record;
  return nullptr;
}

// The log names a missing name as " null " when there is none at all.
std::string NameForLog(const std::string& name) { return name.empty() ? " null " : name; }

// The catalogue's numbers are plain decimal digits.
int ParseDigits(const std::string& text) {
  // Reads from the left and stops at the first character that is no digit: "179" goes 1, 17, 179,
  // while an empty text or one with a leading sign gives 0. The value must fit an int.
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value;
}

// One colour for every win name, light enough to read on the dark table and far
// enough apart that neighbouring lines of a pay table never look alike.
struct WinColor {
  // The key for GetWinColor. It has to match the name in the pay tables letter for letter.
  const char* winName;
  uint8_t r, g, b;
};
// Every win name used in BuildGames needs an entry here, or GetWinColor falls back to black for
// it. The order has no effect on the lookup as long as no name stands twice.
constexpr WinColor kWinColors[] = {
    {"Royal Flush", 255, 223, 13},
    {"Natural Royal Flush", 115, 255, 205},
    {"Deuces Royal Flush", 255, 105, 242},
    {"Joker Royal Flush", 126, 255, 13},
    {"5 of a kind", 156, 158, 255},
    {"5 Aces", 255, 145, 64},
    {"5 of 3, 4, 5", 13, 255, 223},
    {"5 of 6 thru Kings", 255, 115, 211},
    {"Straight Flush", 110, 255, 64},
    {"4 of a kind", 171, 150, 255},
    {"4 Deuces", 255, 205, 115},
    {"4 Deuces plus A", 64, 238, 255},
    {"4 of J, Q or K", 255, 120, 183},
    {"4 of 2, 3 or 4", 118, 255, 115},
    {"4 of 2 thru 10", 192, 145, 255},
    {"4 of 5 thru Kings", 255, 131, 99},
    {"4 Aces w/2, 3, 4", 115, 211, 255},
    {"4 of 2, 3 or 4 w/A-4", 255, 125, 157},
    {"4 Aces", 13, 255, 61},
    {"Full House", 212, 135, 255},
    {"Flush", 238, 255, 64},
    {"Straight", 94, 169, 255},
    {"3 of a kind", 255, 130, 133},
    {"2 pair", 64, 255, 145},
    {"Jacks or Better", 237, 120, 255},
    {"Tens or Better", 211, 255, 115},
    {"Kings or Better", 135, 164, 255},
};

}  // namespace

const RawData::GameTable& RawData::paytable() {
  // Built on the first call and kept, which is what lets the getters hand out pointers into it.
  static const GameTable games = BuildGames();
  return games;
}

// Returns a copy, so a caller may sort or change its list without touching the catalogue.
RawData::StringList RawData::GetGameNameList() {
  StringList names;
  names.reserve(paytable().size());
  for (const auto& entry : paytable()) names.push_back(entry.first);
  return names;
}

const RawData::StringList* RawData::GetPaytable(const std::string& gameName) {
  if (const GameRecord* game = FindGame(gameName)) return &(*game)[kPaytable];
  // A missing name is logged only in debug mode here, while the card set, help text and colour
  // lookups warn in every mode. The result is null either way.
  if (Data::isDebug) engine::Log::Info("RawData  payTable... game name not in paytable list ... " + gameName);
  return nullptr;
}

const RawData::StringList* RawData::GetCardSet(const std::string& gameName) {
  if (const GameRecord* game = FindGame(gameName)) return &(*game)[kCardSet];
  engine::Log::Warning("RawData  cardTabe... game name not in paytable list ... " + NameForLog(gameName));
  return nullptr;
}

const RawData::StringList* RawData::GetHelpText(const std::string& gameName) {
  if (const GameRecord* game = FindGame(gameName)) return &(*game)[kHelpText];
  engine::Log::Warning("RawData  helpText... game name not in paytable list ... " + gameName);
  return nullptr;
}

// Turns the three decimal texts into channels from 0 to 1, so "179" becomes 179 / 255, about 0.70.
// Alpha is not in the catalogue and keeps the value it has in white.
engine::Color RawData::GetColor(const std::string& gameName) {
  engine::Color color = engine::Color::White();
  const GameRecord* game = FindGame(gameName);
  if (!game) {
    engine::Log::Warning("RawData  color... game name not in paytable list ... " + NameForLog(gameName));
    return color;
  }
  const StringList& rgb = (*game)[kColor];
  color.r = static_cast<float>(ParseDigits(rgb[0])) / 255.0f;
  color.g = static_cast<float>(ParseDigits(rgb[1])) / 255.0f;
  color.b = static_cast<float>(ParseDigits(rgb[2])) / 255.0f;
  return color;
}

std::optional<RawData::StringList> RawData::GetWinNameList(const std::string& gameName) {
  const GameRecord* game = FindGame(gameName);
  if (!game) return std::nullopt;
  const StringList& table = (*game)[kPaytable];
  StringList names;
  names.reserve(table.size() / 6);
  // Picks the first cell of each group of six. The test on i + 5 lets only complete lines through:
  // 54 cells give the starts 0, 6 and so on up to 48, which makes 9 names.
  for (size_t i = 0; i + 5 < table.size(); i += 6) names.push_back(table[i]);
  return names;
}

// Counts the lines of the longest table by dividing its cells by 6, which gives 13 with the
// present games. It walks the whole catalogue on each call.
int RawData::GetHighestWinNameCount() {
  int highest = 0;
  for (const auto& entry : paytable())
    highest = std::max(highest, static_cast<int>(entry.second[kPaytable].size() / 6));
  return highest;
}

// An unknown hand gives null without a log entry, as in the two lookups after it.
const RawData::StringList* RawData::GetHandInfoText(const std::string& handName) {
  const HandInfoTable::Record* hand = HandInfoTable::Find(handName);
  return hand ? &(*hand)[HandInfoTable::kText] : nullptr;
}

const RawData::StringList* RawData::GetHandInfoCards(const std::string& handName) {
  const HandInfoTable::Record* hand = HandInfoTable::Find(handName);
  return hand ? &(*hand)[HandInfoTable::kCards] : nullptr;
}

// Marks the card places that take no part in the hand. The record's count says how many places
// from the left stay lit, so a count of 3 gives false, false, false, true, true; 0 dims all five
// and 5 dims none. The count's list must hold at least one text, because front() is taken
// unchecked.
std::optional<std::array<bool, 5>> RawData::GetHandInfoDimList(const std::string& handName) {
  const HandInfoTable::Record* hand = HandInfoTable::Find(handName);
  if (!hand) return std::nullopt;
  const int winningCards = ParseDigits((*hand)[HandInfoTable::kWinningCards].front());
  std::array<bool, 5> dim{};
  for (int i = 0; i < 5; ++i) dim[static_cast<size_t>(i)] = i >= winningCards;
  return dim;
}

// Made once, on the first call, and shared by all callers as read only. Name and colour are added
// in the same step, which keeps the two lists parallel.
std::shared_ptr<const RawData> RawData::Asset() {
  static const std::shared_ptr<const RawData> asset = [] {
    auto data = std::make_shared<RawData>();
    for (const WinColor& entry : kWinColors) {
      data->winNameList.emplace_back(entry.winName);
      data->winColorList.push_back(engine::Color::FromBytes(entry.r, entry.g, entry.b));
    }
    return data;
  }();
  return asset;
}

engine::Color RawData::GetWinColor(const std::string& winTypeName) const {
  // Both lists are public and may differ in length, so only the part they share is searched.
  const size_t count = std::min(winNameList.size(), winColorList.size());
  // Runs backwards so that a later entry overrides an earlier one of the same name. The index is
  // unsigned; testing it before the decrement ends the loop after entry 0 without wrapping.
  for (size_t i = count; i-- > 0;)
    if (winNameList[i] == winTypeName) return winColorList[i];
  return engine::Color::Black();
}

}  // namespace brassmoor
