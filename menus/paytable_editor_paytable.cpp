/*
 * Keeps an editable copy of the pay table of each game opened, shows the current one in a set of
 * reused rows, and stores the copies that were changed. Init chooses the copy and fills the rows;
 * the selection, edit and restore calls work on that state, and SavePaytable or ClearPaytable ends
 * the session's edits. A table is a flat list of strings, six per win: the name, then the pays for
 * 1 to 5 coins. Before the first Init, lookups by index give an empty name or a pay of 0.
 */
#include "menus/paytable_editor_paytable.h"

#include <limits>

#include "catalogue/paytable_manager.h"
#include "catalogue/raw_data.h"
#include "core/data.h"
#include "core/helpers.h"
#include "core/post_man.h"
#include "engine/app/log.h"
#include "engine/canvas/image.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings_store.h"
#include "menus/paytable_editor_paytable_row.h"
#include "presentation/msg_box.h"

namespace brassmoor {

namespace {

// Scales the three colour channels and forces alpha to 1, so the result is opaque even for a
// translucent colour.
engine::Color Scaled(const engine::Color& c, float f) { return {c.r * f, c.g * f, c.b * f, 1.0f}; }

}  // namespace

void PaytableEditorPaytable::Awake() { instance = this; }

void PaytableEditorPaytable::OnDestroy() {
  // Cleared only when it still points here, so another table that has registered itself since is
  // not lost.
  if (instance == this) instance = nullptr;
}

void PaytableEditorPaytable::Setup() {
  setupDone_ = true;
  if (!instance) instance = this;
  background = gameObject().GetComponent<engine::Image>();
  // Whatever stands in the table besides its two spacers goes; the rows are ours.
  for (engine::Transform* child : std::vector<engine::Transform*>(transform().children())) {
    // The loop runs over a copy of the child list, because destroying a child changes the list
    // itself.
    const std::string& n = child->gameObject().name;
    if (n != "spacerTop" && n != "spacerBtm") gameObject().scene().DestroyImmediate(&child->gameObject());
  }
  if (!paytableRowMould) {
    engine::Log::Warning(name() + " PaytableEditorPaytable: no row template; the table stays empty");
    return;
  }
  // Enough rows for the game with the most wins; Init hides those a smaller game does not need.
  const int rows = RawData::GetHighestWinNameCount();
  paytableRowArray.reserve(static_cast<size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    engine::GameObject* go = engine::Resources::Instantiate(paytableRowMould, &transform());
    if (!go) continue;
    go->name = "row" + std::to_string(i);
    auto* row = go->GetComponent<PaytableEditorPaytableRow>();
    if (!row) continue;
    row->Setup(i);
    paytableRowArray.emplace_back(row);
  }
  // The new rows were added behind both spacers, so the spacers are moved back to the two ends.
  // Again a copy is walked, since reordering changes the child list.
  for (engine::Transform* child : std::vector<engine::Transform*>(transform().children())) {
    if (child->gameObject().name == "spacerTop") child->SetAsFirstSibling();
    if (child->gameObject().name == "spacerBtm") child->SetAsLastSibling();
  }
}

// True once Init has made a copy for the game, until ClearPaytable drops it.
bool PaytableEditorPaytable::ContainsGame(const std::string& gameName) const {
  return !gameName.empty() && paytableDict.contains(gameName);
}

// The table in force: the manager's when there is one, else the catalogue's defaults, or an empty
// table for a game the catalogue does not list. It is returned by value, so edits to a copy do not
// reach the source.
PaytableEditorPaytable::FlatTable PaytableEditorPaytable::EffectiveTable(const std::string& gameName) {
  if (PaytableManager* manager = PaytableManager::instance.get()) return manager->GetPaytableByName(gameName);
  const FlatTable* defaults = RawData::GetPaytable(gameName);
  return defaults ? *defaults : FlatTable{};
}

engine::Color PaytableEditorPaytable::WinColor(const std::string& winName) {
  const PaytableManager* manager = PaytableManager::instance.get();
  const std::shared_ptr<const RawData> asset = manager && manager->rawData ? manager->rawData : RawData::Asset();
  return asset->GetWinColor(winName);
}

// Caps the brightness at 0.62 and keeps hue and saturation: a value of 0.9 comes down to 0.62,
// while 0.4 is returned unchanged.
engine::Color PaytableEditorPaytable::Readable(const engine::Color& color) {
  float h = 0.0f, s = 0.0f, v = 0.0f;
  engine::Color::RGBToHSV(color, h, s, v);
  return v <= 0.62f ? color : engine::Color::HSVToRGB(h, s, 0.62f);
}

// Takes just the hue from the win's colour; saturation and brightness are fixed, so the wins'
// colours come out equally soft.
engine::Color PaytableEditorPaytable::DefineColorByWinName(const std::string& winName) {
  float h = 0.0f, s = 0.0f, v = 0.0f;
  engine::Color::RGBToHSV(WinColor(winName), h, s, v);
  return engine::Color::HSVToRGB(h, 0.3f, 0.8235f);
}

// Null for an index outside the table and for a row that has since been destroyed, so callers must
// test the result.
PaytableEditorPaytableRow* PaytableEditorPaytable::Row(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= paytableRowArray.size()) return nullptr;
  return paytableRowArray[static_cast<size_t>(index)].get();
}

int PaytableEditorPaytable::Init(const std::string& gameName, int activeWinIndex, int activeCoinIndex,
                                 const engine::Color& gameColor) {
  if (!setupDone_) Setup();
  // The copy is made on the first visit only, so edits survive switching to another game and back.
  auto& copy = paytableDict[gameName];
  if (!copy) copy = std::make_shared<FlatTable>(EffectiveTable(gameName));
  // Shares the list with paytableDict rather than duplicating it: what UpdateCoinValue writes
  // through `paytable` is what SavePaytable later compares and stores.
  paytable = copy;

  // A red of 0.8 gives 0.12 in the background and, halved again, 0.06 in the stripes.
  const engine::Color backgroundColor = Scaled(gameColor, 0.15f);
  const engine::Color stripeColor = Scaled(backgroundColor, 0.5f);
  if (engine::Image* bg = background.get()) bg->color = backgroundColor;

  const std::optional<RawData::StringList> wins = RawData::GetWinNameList(gameName);
  // Never more rows than the copy holds, whatever the catalogue says.
  winCount = std::min(wins ? static_cast<int>(wins->size()) : 0, static_cast<int>(paytable->size() / 6));
  for (int i = 0; i < static_cast<int>(paytableRowArray.size()); ++i) {
    PaytableEditorPaytableRow* row = Row(i);
    if (!row) continue;
    if (i >= winCount) {
      if (row->gameObject().activeSelf()) row->gameObject().SetActive(false);
      continue;
    }
    const std::string winName = GetWinNameByIndex(i);
    // coinValues serves as a scratch buffer here. After the loop it holds the pays of the last row
    // filled, not those of the selected row.
    for (int c = 0; c < 5; ++c) coinValues[static_cast<size_t>(c)] = GetWinAmountByIndex(i, c);
    row->Init(winName, coinValues, activeCoinIndex, true, stripeColor, i == activeWinIndex, Readable(WinColor(winName)),
              DefineColorByWinName(winName));
  }
  return winCount;
}

engine::Color PaytableEditorPaytable::GetTxtColorByIndex(int index) const {
  const PaytableEditorPaytableRow* row = Row(index);
  return row ? row->GetTextColor() : engine::Color::White();
}

engine::Color PaytableEditorPaytable::GetWinColorByIndex(int index) const {
  const PaytableEditorPaytableRow* row = Row(index);
  return row ? row->GetWinColor() : engine::Color::Black();
}

// Selects one row and deselects the other rows in use, then returns the selected win's name, which
// is empty for an index outside the table.
std::string PaytableEditorPaytable::UpdateWinType(int activeWinIndex, int activeCoinIndex) {
  for (int i = 0; i < winCount; ++i) {
    PaytableEditorPaytableRow* row = Row(i);
    if (!row) continue;
    if (i == activeWinIndex) {
      row->Select(activeCoinIndex);
    } else {
      row->Deselect();
    }
  }
  return GetWinNameByIndex(activeWinIndex);
}

void PaytableEditorPaytable::UpdateCoinIndex(int activeWinIndex, int activeCoinIndex) {
  if (PaytableEditorPaytableRow* row = Row(activeWinIndex)) row->UpdateCoinIndex(activeCoinIndex);
}

// Writes all five entries of coinValues into the win's row, not just the active coin's, so
// coinValues must hold that row's pays before the call.
void PaytableEditorPaytable::UpdateCoinValue(int activeWinIndex, int activeCoinIndex) {
  if (!paytable || activeWinIndex < 0) return;
  // Win 2 has its name in cell 12 and its pays in cells 13 to 17, so `first` is 13.
  const size_t first = static_cast<size_t>(activeWinIndex) * 6 + 1;
  // The whole row must exist: with 18 cells win 2 passes, as 13 + 5 is 18, and win 3 is refused.
  if (first + 5 > paytable->size()) return;
  for (size_t c = 0; c < 5; ++c) (*paytable)[first + c] = std::to_string(coinValues[c]);
  if (PaytableEditorPaytableRow* row = Row(activeWinIndex)) row->UpdateCoinValue(coinValues, activeCoinIndex);
}

// Puts default pays back into the game's copy for one cell, one row or the whole table; any other
// resetType changes nothing. It does not redraw the rows, and a game without a copy is left alone.
void PaytableEditorPaytable::RestoreDefault(const std::string& resetType, const std::string& gameName,
                                            int activeWinIndex, int activeCoinIndex) {
  const FlatTable* defaults = RawData::GetPaytable(gameName);
  const auto found = paytableDict.find(gameName);
  if (!defaults || found == paytableDict.end() || !found->second || activeWinIndex < 0) return;
  FlatTable& copy = *found->second;
  const size_t first = static_cast<size_t>(activeWinIndex) * 6 + 1;
  if (resetType == "Single") {
    const size_t cell = first + static_cast<size_t>(activeCoinIndex);
    // The cell must exist in both lists, since the copy and the defaults need not be equally long.
    // A negative coin index is turned away here, before its converted value is used.
    if (activeCoinIndex >= 0 && activeCoinIndex < 5 && cell < copy.size() && cell < defaults->size())
      copy[cell] = (*defaults)[cell];
  } else if (resetType == "Row") {
    if (first + 5 > copy.size() || first + 5 > defaults->size()) return;
    for (size_t c = 0; c < 5; ++c) {
      copy[first + c] = (*defaults)[first + c];
      int64_t pay = 0;
      // coinValues follows the restored row, so a later UpdateCoinValue does not write the old
      // pays back; a default that does not read as a number counts as 0.
      coinValues[c] = Helpers::ParseWholeNumber(copy[first + c], pay) ? static_cast<int32_t>(pay) : 0;
    }
  } else if (resetType == "All") {
    // A fresh list; `paytable` keeps the old one until the next Init, which the
    // editor asks for at once.
    found->second = std::make_shared<FlatTable>(*defaults);
  }
}

std::string PaytableEditorPaytable::GetWinNameByIndex(int winIndex) const {
  if (!paytable || winIndex < 0) return {};
  const size_t cell = static_cast<size_t>(winIndex) * 6;
  return cell < paytable->size() ? (*paytable)[cell] : std::string();
}

// The pay of win 1 for coin index 2 is in cell 1 * 6 + 2 + 1 = 9. An index out of range gives 0,
// the same as an unreadable pay.
int32_t PaytableEditorPaytable::GetWinAmountByIndex(int winIndex, int coinValue) const {
  if (!paytable || winIndex < 0 || coinValue < 0 || coinValue > 4) return 0;
  const size_t cell = static_cast<size_t>(winIndex) * 6 + static_cast<size_t>(coinValue) + 1;
  int64_t pay = 0;
  // The effective table only holds pays that read; a cell that would not shows 0.
  if (cell >= paytable->size() || !Helpers::ParseWholeNumber((*paytable)[cell], pay) || pay < 0 ||
      pay > std::numeric_limits<int32_t>::max())
    return 0;
  return static_cast<int32_t>(pay);
}

std::string PaytableEditorPaytable::ConvertWinAmount(int64_t winAmount) { return MsgBox::FormatAmount(winAmount); }

void PaytableEditorPaytable::SavePaytable() {
  bool stored = false;
  for (const auto& [game, copy] : paytableDict) {
    // Compared with the table in force, not with the defaults: a game put back to its defaults is
    // still stored when the table in force differs from them.
    if (!copy || *copy == EffectiveTable(game)) continue;
    if (Data* data = Data::instance.get()) {
      // The whole table is stored as one string, its cells joined by semicolons, under a key that
      // ends in the game's name.
      data->SaveToStashbook(PaytableManager::kStoredKeyPrefix + game, Helpers::ConvertArrayToString(*copy, ";"));
      stored = true;
    } else {
      engine::Log::Warning(name() + " SavePaytable... no Data; the edit of " + game + " is not stored");
    }
  }
  // With nothing stored there is neither a disk write nor a message.
  if (!stored) return;
  // On disk at once: a crash after Okay keeps what the player saved.
  engine::SettingsStore::Current().Save();
  // Sent after the save, so receivers that read the stored tables find the new ones.
  if (PostMan::instance) PostMan::instance->SendMessage("PaytableUpdate");
}

// Drops every copy along with its unsaved edits. `paytable` must go too, as it would keep the last
// list alive; the next Init copies the table in force afresh.
void PaytableEditorPaytable::ClearPaytable() {
  paytableDict.clear();
  paytable.reset();
}

}  // namespace brassmoor
