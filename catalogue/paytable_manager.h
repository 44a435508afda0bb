#pragma once
// The pay table of the game being played: what a win pays, and the pay-table
// views at the table (one-hand views while fewer than two hands are played, the
// many-hands views otherwise).
//
// The current table is the catalogue's default or, when the player stored an edit
// of it under "paytable_" + game name, that edit. A win amount is the table's pay
// at the coin value × the active booster value × the coin multiplier, in 64 bits.
//
// Terms shared with the views: the row index is a coin value 1..5 (0: none
// selected); the column index of a win is its line in the current table.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/raw_data.h"
#include "core/msg_receiver.h"
#include "engine/scene/ref.h"

namespace brassmoor {

class PayTable;

class PaytableManager : public MsgReceiver {
 public:
  static inline engine::Ref<PaytableManager> instance;  // empty once the manager is destroyed
  static inline const std::string kStoredKeyPrefix = "paytable_";

  // The catalogue asset; views, hands and cards read the win colours through it.
  std::shared_ptr<const RawData> rawData = RawData::Asset();
  std::vector<engine::Ref<PayTable>> paytableList_single;  // views named with "Single"
  std::vector<engine::Ref<PayTable>> paytableList_multi;   // all other views
  std::vector<std::string> paytable;                       // the current flat table, our own copy
  int rowIndex = 0;
  int hands = 0;
  bool readyForGame = false;
  bool initInNextUpdate = false;
  bool initDone = false;
  std::string gameName;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  bool OnMessage(const Msg& msg) override;

  // The effective table of a game: a usable stored edit, else a copy of the default.
  std::vector<std::string> GetPaytableByName(const std::string& game) const;
  // Phase one of a game's set-up; phase two follows in the first frame with a view.
  void InitGame();

  void RegisterPaytable(PayTable* view);
  void RemovePaytable(PayTable* view);
  bool IsInitOnTablesDone() const;

  void SelectPaytable(int handCount);
  void SelectRow(int newRowIndex);
  void UpdatePayTableNumbers();
  void ShowWin(const std::string& comboType, int row);
  void HideWin();
  void Reset();

  // Position of the name cell of a win, testing cells 0, 6, 12, ...; -1 if none.
  int GetIndexOfType(const std::string& typeName) const;
  // The win name on a line; empty outside the table.
  std::string GetWinNameByColumn(int column) const;
  // The amount of a win at 1..5 coins, or -1 when the table cannot give it.
  int64_t GetWinAmount(int comboIndex, int coinValue);
  int64_t GetWinAmount(const std::string& comboType, int coinValue);
  // Puts the default table's cell back into the current table.
  void ResetWinValue(int index);

 private:
  std::vector<engine::Ref<PayTable>>& ListFor(const PayTable* view);
  std::vector<engine::Ref<PayTable>>& ActiveList() { return hands < 2 ? paytableList_single : paytableList_multi; }
  bool AnyViewRegistered() const;
  void RunPhaseTwo();
  bool CoinValueUsable(int coinValue) const;
  int64_t AmountAt(int64_t position, const std::string& what, int coinValue);

  // The game named by the last "InitGame"; the set-up reads it on "MasterCardReady"
  // when there is no application flow to ask.
  std::string announcedGameName_;
};

}  // namespace brassmoor
