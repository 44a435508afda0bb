#pragma once
// The catalogue of the eleven games: default pay tables, rank lists, help texts and
// colours, plus the win colours of the catalogue asset.
//
// The game table and the hand table are static and never change once built; the
// lookups hand out the tables' own lists (read only) or null for a name that the
// catalogue does not hold. Names are compared exactly: the game "Jacks Or Better"
// is not the win "Jacks or Better".
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/geometry.h"

namespace brassmoor {

class RawData {
 public:
  using StringList = std::vector<std::string>;

  // The four lists kept for every game, in this order.
  static constexpr int kPaytable = 0;  // flat pay table: win name + pays for 1..5 coins, per line
  static constexpr int kCardSet = 1;   // rank texts, ascending, with the "*" and "." marks
  static constexpr int kHelpText = 2;  // one string
  static constexpr int kColor = 3;     // red, green, blue as decimal text 0..255
  using GameRecord = std::array<StringList, 4>;
  using GameTable = std::vector<std::pair<std::string, GameRecord>>;

  // The games in catalogue order (the order of every list of games in the system).
  static const GameTable& paytable();

  static StringList GetGameNameList();
  static const StringList* GetPaytable(const std::string& gameName);
  static const StringList* GetCardSet(const std::string& gameName);
  static const StringList* GetHelpText(const std::string& gameName);
  // White for a name that is not in the catalogue.
  static engine::Color GetColor(const std::string& gameName);
  static std::optional<StringList> GetWinNameList(const std::string& gameName);
  static int GetHighestWinNameCount();

  // The hand-information table (see hand_info_table.h).
  static const StringList* GetHandInfoText(const std::string& handName);
  static const StringList* GetHandInfoCards(const std::string& handName);
  static std::optional<std::array<bool, 5>> GetHandInfoDimList(const std::string& handName);

  // The catalogue asset as shipped: one colour for each of the 27 win names.
  static std::shared_ptr<const RawData> Asset();

  // Parallel lists: entry i of winNameList is coloured by entry i of winColorList.
  std::vector<engine::Color> winColorList;
  StringList winNameList;

  // The colour of the last entry named so; black when there is none.
  engine::Color GetWinColor(const std::string& winTypeName) const;
};

}  // namespace brassmoor
