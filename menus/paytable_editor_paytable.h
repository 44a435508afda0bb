#pragma once
// The model and the table of the pay-table editor: one working copy of the
// flat pay table of every game shown since the last Okay or Cancel, the rows
// of the on-screen table (made once, for the game with the most wins), and
// the writer of the stored edit: on Okay every game whose copy differs from
// its effective table is stored under "paytable_" + game, its cells joined by
// ";", and "PaytableUpdate" is queued once.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "menus/paytable_editor_update.h"
#include "engine/app/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class Image;
}

namespace brassmoor {

class PaytableEditorPaytableRow;

class PaytableEditorPaytable : public engine::Component {
 public:
  using FlatTable = std::vector<std::string>;
  static inline engine::Ref<PaytableEditorPaytable> instance;  // empty once destroyed

  std::shared_ptr<const engine::Mould> paytableRowMould;  // set in the scene
  std::vector<engine::Ref<PaytableEditorPaytableRow>> paytableRowArray;
  CoinValues coinValues{};  // the selected row's pays; the editor's views share it
  std::shared_ptr<FlatTable> paytable;  // the current game's working copy (shared with paytableDict)
  int winCount = 0;
  engine::Ref<engine::Image> background;
  std::map<std::string, std::shared_ptr<FlatTable>> paytableDict;

  void Awake() override;
  void OnDestroy() override;

  void Setup();
  bool ContainsGame(const std::string& gameName) const;
  // Loads or reuses the game's working copy and fills the rows; the game's win count.
  int Init(const std::string& gameName, int activeWinIndex, int activeCoinIndex, const engine::Color& gameColor);
  // The label colour of a win: the win colour's hue at saturation 0.3 and value 0.8235.
  static engine::Color DefineColorByWinName(const std::string& winName);
  engine::Color GetTxtColorByIndex(int index) const;
  engine::Color GetWinColorByIndex(int index) const;
  std::string UpdateWinType(int activeWinIndex, int activeCoinIndex);
  void UpdateCoinIndex(int activeWinIndex, int activeCoinIndex);
  void UpdateCoinValue(int activeWinIndex, int activeCoinIndex);
  // "Single" (the cell), "Row" or "All": the catalogue's defaults back into the working copy.
  void RestoreDefault(const std::string& resetType, const std::string& gameName, int activeWinIndex,
                      int activeCoinIndex);
  std::string GetWinNameByIndex(int winIndex) const;
  // A pay of the working copy (coinValue 0..4 for 1..5 coins); 0 for a cell that does not read.
  int32_t GetWinAmountByIndex(int winIndex, int coinValue) const;
  static std::string ConvertWinAmount(int64_t winAmount);
  void SavePaytable();
  void ClearPaytable();

  // The effective table of a game: the stored edit when it is usable, else the default.
  static FlatTable EffectiveTable(const std::string& gameName);
  // The colour of a win as the catalogue asset gives it.
  static engine::Color WinColor(const std::string& winName);
  // A win colour behind white text: its hue and saturation, no brighter than
  // value 0.62 (a yellow would swallow the white name).
  static engine::Color Readable(const engine::Color& color);

 private:
  PaytableEditorPaytableRow* Row(int index) const;
  bool setupDone_ = false;
};

}  // namespace brassmoor
