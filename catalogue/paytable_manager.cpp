/*
 * Holds the flat table of the current game, six cells to a win: its name, then its pays for 1 to 5
 * coins. Set-up runs in two phases: "MasterCardReady" loads the table, then the first Update that
 * finds a registered view initialises the views and sends "PayTableReady". Later changes of coin
 * value, hands or multipliers go to the view list picked by hands, while rowIndex keeps the
 * selected coin value for both lists. PaytableMulti asks back through GetWinAmount, so its numbers
 * are worked out here from the same cells.
 */
#include "catalogue/paytable_manager.h"

#include <algorithm>
#include <limits>

#include "catalogue/pay_table.h"
#include "core/data.h"
#include "core/game.h"
#include "table/card_manager.h"
#include "table/card_set.h"
#include "table/master_cardset_scaler.h"
#include "core/helpers.h"
#include "core/post_man.h"
#include "core/round_stakes.h"
#include "core/saturating.h"
#include "engine/app/log.h"
#include "engine/app/log_text.h"

namespace brassmoor {

namespace {

// A pay cell as a 32-bit signed decimal: white space around it and a leading sign
// allowed, nothing else.
std::optional<int32_t> ReadPay(const std::string& text) {
  int64_t value = 0;
  // The text is read into 64 bits so the range can be tested before the cast: 2147483648 gives no
  // value, where the cast alone would turn it into a negative pay.
  if (!Helpers::ParseWholeNumber(text, value) || value < std::numeric_limits<int32_t>::min() ||
      value > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(value);
}

bool IsSingle(const PayTable* view) { return view->name().find("Single") != std::string::npos; }

// The views of a list that are still alive, so a call may change the list itself.
std::vector<PayTable*> Live(const std::vector<engine::Ref<PayTable>>& list) {
  // A snapshot of plain pointers: a view registered during the caller's loop is first reached by
  // the next call, and no view may be destroyed while the loop still runs.
  std::vector<PayTable*> views;
  views.reserve(list.size());
  for (const engine::Ref<PayTable>& ref : list)
    if (PayTable* view = ref.get()) views.push_back(view);
  return views;
}

}  // namespace

void PaytableManager::Awake() { instance = this; }

void PaytableManager::Start() {
  if (PostMan::instance) PostMan::instance->Register(this);
}

void PaytableManager::OnDestroy() {
  // Another manager may have taken instance in its own Awake since; the end of this one must not
  // clear it.
  if (instance == this) instance = nullptr;
}

void PaytableManager::Update() {
  // The request stays pending until a view exists. With empty lists phase two would announce a
  // ready pay table although no view had been set up.
  if (initInNextUpdate && AnyViewRegistered()) {
    RunPhaseTwo();
    initInNextUpdate = false;
  }
}

bool PaytableManager::OnMessage(const Msg& msg) {
  const std::string& key = msg.type;
  if (key == "InitGame") {
    announcedGameName_ = msg.info_string;
  } else if (key == "MasterCardReady") {
    InitGame();
  } else if (key == "BetIsPayed") {
    Reset();
  } else if (key == "NewCoinValue") {
    if (IsInitOnTablesDone()) {
      // Reset runs while rowIndex still holds the old coin value, so the views clear the win on
      // the row where it was shown; the new row is selected afterwards.
      Reset();
      SelectRow(std::clamp(msg.info_int, 0, 5));
    }
  } else if (key == "NewLineValue") {
    if (IsInitOnTablesDone()) {
      // The hand count decides which list is active, so it is set before Reset. The other way
      // round, the views just hidden would be reset and those just shown would keep their old
      // wins.
      SelectPaytable(msg.info_int);
      Reset();
    }
  } else if (key == "UpdateBoosterValue" || key == "UpdateCoinMultiplierValue") {
    if (IsInitOnTablesDone()) {
      Reset();
      UpdatePayTableNumbers();
    }
  } else if (key == "PaytableUpdate") {
    // Only while a game is played; at the selector the next set-up reads the store.
    // Without the application flow (a bare table) a set-up game counts as played.
    const bool playing = Game::instance ? Game::instance->gameState == Game::GameState::GAME : initDone;
    if (playing) {
      paytable = GetPaytableByName(gameName);
      UpdatePayTableNumbers();
    }
  } else if (key == "LoadMenu") {
    // Without a Game instance this makes "PaytableUpdate" do nothing until phase two has run
    // again.
    initDone = false;
  }
  return false;
}

std::vector<std::string> PaytableManager::GetPaytableByName(const std::string& game) const {
  const std::vector<std::string>* defaults = RawData::GetPaytable(game);
  if (!defaults) {
    engine::Log::Warning(name() + " GetPaytableByName... no pay table for the game " + game);
    // With an empty table every lookup of a win fails with -1 instead of paying something.
    return {};
  }
  const std::string stored = Data::instance ? Data::instance->LoadFromStashbook(kStoredKeyPrefix + game, "") : "";
  if (stored.empty()) return *defaults;
  std::vector<std::string> cells = Helpers::SplitString(stored, ";");
  auto refuse = [&](const std::string& why) {
    engine::Log::Warning(name() + " GetPaytableByName... the stored pay table of " + game + " is not used (" + why +
                         "); the default table is played");
    return *defaults;
  };
  // Checked before the cells are compared, because the loop below reads the default table at the
  // same index.
  if (cells.size() != defaults->size())
    return refuse(std::to_string(cells.size()) + " cells, " + std::to_string(defaults->size()) + " expected");

  // An edit is only used when it keeps the game's wins and every pay reads as a
  // whole number from 0 to 2,147,483,647: a damaged text is never half played.
  for (size_t i = 0; i < cells.size(); ++i) {
    // Cell 12 is the name of the third win, cells 13 to 17 are its pays for 1 to 5 coins.
    const bool nameCell = i % 6 == 0;
    const std::optional<int32_t> pay = nameCell ? std::nullopt : ReadPay(cells[i]);
    // Names must match the default exactly and in the same order. ReadPay lets a minus sign
    // through, so negative pays are refused here.
    if ((nameCell && cells[i] != (*defaults)[i]) || (!nameCell && (!pay || *pay < 0)))
      return refuse("cell " + std::to_string(i) + " = #" + engine::LogText(cells[i]) + "#");
  }
  return cells;
}

void PaytableManager::InitGame() {
  // Phase one. A second announcement before phase two ran only refreshes the table:
  // phase two runs once per set-up.
  gameName = Game::instance ? Game::instance->gameName : announcedGameName_;
  // The table has to be in place before phase two, since the views read their win names from it in
  // Init.
  paytable = GetPaytableByName(gameName);
  initInNextUpdate = true;
}

void PaytableManager::RunPhaseTwo() {
  engine::Log::Info(name() + " ****************** init paytables start *********************");
  // Both lists are initialised, whichever is active, so a later change of the hand count finds its
  // views ready.
  for (PayTable* view : Live(paytableList_single)) view->Init(gameName);
  for (PayTable* view : Live(paytableList_multi)) view->Init(gameName);
  engine::Log::Info(name() + " ****************** paytable ready *********************");
  // Set before the message goes out, so a receiver that asks for new numbers is not turned away by
  // UpdatePayTableNumbers.
  readyForGame = true;
  if (PostMan::instance) PostMan::instance->SendMessage("PayTableReady");
  initDone = true;
}

std::vector<engine::Ref<PayTable>>& PaytableManager::ListFor(const PayTable* view) {
  return IsSingle(view) ? paytableList_single : paytableList_multi;
}

void PaytableManager::RegisterPaytable(PayTable* view) {
  if (!view) return;
  std::vector<engine::Ref<PayTable>>& list = ListFor(view);
  // Views that were destroyed without being removed are swept out here; registering the same view
  // twice leaves one entry.
  std::erase_if(list, [](const engine::Ref<PayTable>& ref) { return !ref; });
  if (std::find(list.begin(), list.end(), view) == list.end()) list.emplace_back(view);
}

void PaytableManager::RemovePaytable(PayTable* view) {
  if (!view) return;
  // Both lists, so a view renamed since it registered cannot stay behind.
  for (auto* list : {&paytableList_single, &paytableList_multi})
    std::erase_if(*list, [view](const engine::Ref<PayTable>& ref) { return !ref || ref == view; });
}

bool PaytableManager::AnyViewRegistered() const {
  auto alive = [](const engine::Ref<PayTable>& ref) { return static_cast<bool>(ref); };
  return std::any_of(paytableList_single.begin(), paytableList_single.end(), alive) ||
         std::any_of(paytableList_multi.begin(), paytableList_multi.end(), alive);
}

// One living view that is not initialised holds back the coin, hand and multiplier messages. With
// no living view the answer is true.
bool PaytableManager::IsInitOnTablesDone() const {
  for (const auto* list : {&paytableList_single, &paytableList_multi})
    for (const engine::Ref<PayTable>& ref : *list)
      if (const PayTable* view = ref.get(); view && !view->initDone) return false;
  return true;
}

void PaytableManager::SelectPaytable(int handCount) {
  hands = handCount;
  // Both lists are visited, so one kind is switched off as the other is switched on. A hand count
  // of 0 shows the one-hand views.
  for (PayTable* view : Live(paytableList_single)) view->SetOn(hands < 2, rowIndex);
  for (PayTable* view : Live(paytableList_multi)) view->SetOn(hands > 1, rowIndex);
  // The player's hand takes the scale of the table type now shown.
  if (const CardManager* table = CardManager::instance.get())
    if (const CardSet* master = table->masterSet.get())
      if (auto* scaler = master->gameObject().GetComponent<MasterCardsetScaler>())
        scaler->CheckScaling(hands < 2 ? "single" : "multi");
}

void PaytableManager::SelectRow(int newRowIndex) {
  // The views get the new and the old row, so rowIndex may change only after the loop. Reset
  // passes the same row twice to have the current one drawn again.
  for (PayTable* view : Live(ActiveList())) view->SelectRow(newRowIndex, rowIndex);
  rowIndex = newRowIndex;
}

void PaytableManager::UpdatePayTableNumbers() {
  if (!readyForGame) {
    if (Data::isDebug) engine::Log::Info(name() + " UpdatePayTableNumbers ... not ready for game ");
    return;
  }
  if (rowIndex == 0) {
    // Normal at a game's start, when the hands arrive before the coin value:
    // a diagnostic line, not a warning.
    engine::Log::Info(name() + " UpdatePayTableNumbers ... WARNING... rowIndex = 0");
    return;
  }
  for (PayTable* view : Live(ActiveList())) view->UpdatePayTableNumbers(rowIndex, -1);
}

void PaytableManager::ShowWin(const std::string& comboType, int row) {
  const int position = GetIndexOfType(comboType);
  if (position < 0) {
    // Lighting some other line would show the player a win they did not get.
    engine::Log::Warning(name() + " ShowWin... not a win of this pay table: " + comboType);
    return;
  }
  for (PayTable* view : Live(ActiveList())) view->ShowWin(position / 6, row);
}

void PaytableManager::HideWin() {
  for (PayTable* view : Live(ActiveList())) view->HideWin(rowIndex);
}

void PaytableManager::Reset() {
  // The order matters: the win display is taken down and the views are cleared first, then the
  // amounts are written and the row is selected on clean views.
  HideWin();
  for (PayTable* view : Live(ActiveList())) view->Reset(rowIndex);
  UpdatePayTableNumbers();
  SelectRow(rowIndex);
}

int PaytableManager::GetIndexOfType(const std::string& typeName) const {
  // Stepping by whole lines keeps a pay cell from being taken for a name. If a name stands twice,
  // the first line answers.
  for (size_t i = 0; i < paytable.size(); i += 6)
    if (paytable[i] == typeName) return static_cast<int>(i);
  return -1;
}

std::string PaytableManager::GetWinNameByColumn(int column) const {
  if (column < 0) return {};
  // Widened before the multiplication, so a very large column ends outside the table instead of
  // overflowing an int.
  const size_t position = static_cast<size_t>(column) * 6;
  return position < paytable.size() ? paytable[position] : std::string();
}

// The coin value is checked first, so a bad one is logged whatever the win.
bool PaytableManager::CoinValueUsable(int coinValue) const {
  if (coinValue < 1) {
    engine::Log::Warning(name() + " getWinAmount... WARNING... coinValue = 0");
    return false;
  }
  // The coin value is used as an offset within the line: 6 would land on the name of the next win.
  return coinValue <= 5;
}

int64_t PaytableManager::GetWinAmount(int comboIndex, int coinValue) {
  if (!CoinValueUsable(coinValue) || comboIndex < 0) return -1;
  return AmountAt(int64_t{comboIndex} * 6 + coinValue, " comboIndex = " + std::to_string(comboIndex), coinValue);
}

int64_t PaytableManager::GetWinAmount(const std::string& comboType, int coinValue) {
  if (!CoinValueUsable(coinValue)) return -1;
  const int position = GetIndexOfType(comboType);
  if (position < 0) return -1;
  return AmountAt(position + coinValue, " comboType = " + comboType, coinValue);
}

int64_t PaytableManager::AmountAt(int64_t position, const std::string& what, int coinValue) {
  if (position < 0 || static_cast<uint64_t>(position) >= paytable.size()) return -1;

  std::optional<int32_t> pay = ReadPay(paytable[static_cast<size_t>(position)]);
  if (!pay) {
    engine::Log::Warning(name() + " GetWinAmount.... ERRROR...." + what + " coinValue = " + std::to_string(coinValue) +
                         " winAmountString = #" + paytable[static_cast<size_t>(position)] + "#");
    // An unreadable cell is replaced in the current table and read once more. The repair lasts
    // until the table is loaded again; the stored text is not touched.
    ResetWinValue(static_cast<int>(position));
    pay = ReadPay(paytable[static_cast<size_t>(position)]);
    if (!pay) return -1;
  }
  // A pay of 800 with booster 2 and coin multiplier 5 gives 1600, then 8000. The factors are read
  // at each call, so an amount is valid only until one of them changes.
  return SaturatingMul(SaturatingMul(*pay, RoundStakes::BoosterValue()), RoundStakes::CoinMultiplier());
}

void PaytableManager::ResetWinValue(int index) {
  const std::vector<std::string>* defaults = RawData::GetPaytable(gameName);
  // The index must lie in both tables, as the current one can be empty or differ in length from
  // the default of gameName.
  if (!defaults || index < 0 || static_cast<size_t>(index) >= defaults->size() ||
      static_cast<size_t>(index) >= paytable.size())
    return;
  paytable[static_cast<size_t>(index)] = (*defaults)[static_cast<size_t>(index)];
}

}  // namespace brassmoor
