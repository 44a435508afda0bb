/*
 * Edits the pays of one game at a time. A row (the win) and a column (one of five pays) form the
 * cursor that keys, clicks, typed cells and number wheels act on. Views are sorted once into
 * lists, and selection or pay changes are pushed to those lists. A game change is first only
 * noted; Init carries it out in LateUpdate. The table's coinValues holds the selected row's pays
 * and `numbers` the digits of the selected pay, so the row has to be loaded before the digits are
 * shown.
 */
#include "menus/paytable_editor.h"

#include <functional>

#include "catalogue/raw_data.h"
#include "core/game.h"
#include "core/post_man.h"
#include "engine/app/log.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/scroll_snap.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "menus/paytable_editor_change_coin_values.h"
#include "menus/paytable_editor_change_color.h"
#include "menus/paytable_editor_change_win_name.h"
#include "menus/paytable_editor_game_scroll.h"
#include "menus/paytable_editor_number_scroll.h"
#include "menus/paytable_editor_paytable.h"
#include "menus/paytable_editor_paytable_row.h"
#include "presentation/blend_me.h"
#include "presentation/game_selector.h"
#include "presentation/screen_orientation_manager.h"
#include "rewards/analytics_manager.h"

namespace brassmoor {

namespace {

using engine::KeyCode;

bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Alpha is set to 1 rather than scaled, so a darkened colour stays opaque.
engine::Color Dark(const engine::Color& c, float f) { return {c.r * f, c.g * f, c.b * f, 1.0f}; }

const std::string kNoName;

}  // namespace

// ---------------------------------------------------------------- pure rules

std::array<int, 4> PaytableEditor::DigitsOf(int64_t pay) {
  // The lowest digit comes first: 1250 gives {0, 5, 2, 1}. Zero and negative pays give four zeros,
  // and digits above the thousands are dropped, so 12345 gives {5, 4, 3, 2}.
  std::array<int, 4> digits{};
  for (int& d : digits) {
    if (pay <= 0) break;
    d = static_cast<int>(pay % 10);
    pay /= 10;
  }
  return digits;
}

int PaytableEditor::NumberOf(const std::array<int, 4>& digits) {
  int n = 0;
  // Runs from the thousands down to undo DigitsOf: {0, 5, 2, 1} builds 1, 12, 125, 1250.
  for (int i = 3; i >= 0; --i) n = n * 10 + digits[static_cast<size_t>(i)];
  return n;
}

std::string PaytableEditor::ResetType(std::string objectName) {
  for (size_t at = objectName.find("Button"); at != std::string::npos; at = objectName.find("Button"))
    objectName.erase(at, 6);
  // Every 'r' goes, not just a leading one: "r12Button" is first cut to "r12" and then to "12".
  std::erase(objectName, 'r');
  return objectName;
}

// Commands are given when a key comes up, at most one per call, with the arrows tested before Tab.
std::string PaytableEditor::KeyCommand() {
  using engine::Input;
  // A Tab whose chord already gave "prev" (Shift let go first) gives nothing more.
  if (!Input::GetKey(KeyCode::Tab) && !Input::GetKeyUp(KeyCode::Tab)) tabChordUsed_ = false;
  if (Input::GetKeyUp(KeyCode::UpArrow)) return "up";
  if (Input::GetKeyUp(KeyCode::DownArrow)) return "down";
  if (Input::GetKeyUp(KeyCode::LeftArrow)) return "left";
  if (Input::GetKeyUp(KeyCode::RightArrow)) return "right";
  const bool shiftHeld = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
  const bool shiftUp = Input::GetKeyUp(KeyCode::LeftShift) || Input::GetKeyUp(KeyCode::RightShift);
  const bool tabUp = Input::GetKeyUp(KeyCode::Tab);
  if (tabUp && tabChordUsed_) {
    tabChordUsed_ = false;
    return {};
  }
  if (tabUp && shiftHeld) return "prev";
  // Shift came up while Tab is still down. The chord counts now, and the flag makes the later
  // release of Tab give nothing; otherwise that release would read as "next" and undo the step
  // back.
  if (shiftUp && Input::GetKey(KeyCode::Tab)) {
    tabChordUsed_ = true;
    return "prev";
  }
  if (tabUp) return "next";
  return {};
}

PaytableEditor::ViewList PaytableEditor::ListFor(const IPaytableEditorUpdate& view) {
  const std::string name = view.GetName();
  // Coin views named after a row or the paytable stay out of the list, because its members are all
  // sent the pays of the selected row.
  if (dynamic_cast<const PaytableEditorChangeCoinValues*>(&view))
    return Has(name, "row") || Has(name, "paytable") ? ViewList::None : ViewList::CoinVal;
  if (dynamic_cast<const PaytableEditorChangeWinName*>(&view)) return ViewList::WinName;
  if (!dynamic_cast<const PaytableEditorChangeColor*>(&view)) return ViewList::None;
  // The first match wins, so a name holding both "background" and "edit" counts as a background.
  if (Has(name, "background")) return ViewList::ColorBackground;
  if (Has(name, "edit")) return ViewList::ColorForeground;
  if (Has(name, "button")) return ViewList::ColorButton;
  if (Has(name, "scrollBg")) return ViewList::ColorScrollBg;
  if (Has(name, "scrollGrad")) return ViewList::ColorScrollGrad;
  if (Has(name, "game")) return ViewList::ColorGame;
  return ViewList::None;
}

// ---------------------------------------------------------------- life cycle

void PaytableEditor::Awake() { instance = this; }

void PaytableEditor::OnDestroy() {
  // The pointer is cleared only if it still names this editor; one that woke later keeps its
  // place.
  if (instance == this) instance = nullptr;
}

void PaytableEditor::OnEnable() {
  didChangeValue = false;
  closedWithChangedValues = false;
  // On the first enabling Setup has not run yet and Start opens the menu; later enablings open it
  // from here.
  if (setupDone) OnOpenMenu();
}

void PaytableEditor::OnDisable() {
  // A drag cut short by closing must not leave the flag set, or OnScroll would take wheel turns
  // made by code for the player's.
  mouseDown = false;
}

void PaytableEditor::Start() {
  // Setup comes first because OnOpenMenu may pick its game from the name list filled there.
  Setup();
  OnOpenMenu();
}

void PaytableEditor::Setup() {
  // CollectViews only appends to the lists, so a second run would enter each view twice.
  if (setupDone) return;
  if (PostMan* post = PostMan::instance.get()) post->Register(this);
  CollectViews();
  paytable = gameObject().GetComponentInChildren<PaytableEditorPaytable>(true);
  // Positions in this list serve as the strip's page numbers and as gameNumber, which "prev" and
  // "next" step through.
  gameNameArray = RawData::GetGameNameList();
  const bool desktop = ScreenOrientationManager::instance && ScreenOrientationManager::instance->isDesktop;
  if (engine::Text* help = txt_help.get())
    help->text = desktop ? "Use keyboard or number-wheels below to edit win values."
                         : "Use number-wheels below to edit win values.";
  setupDone = true;
}

void PaytableEditor::CollectViews() {
  // The views on this object and its active descendants, in tree order.
  std::vector<IPaytableEditorUpdate*> views;
  std::function<void(engine::GameObject&)> collect = [&](engine::GameObject& go) {
    // An inactive object ends the walk for its whole branch. As the walk runs once, views hidden
    // at that moment are not listed later either.
    if (!go.activeInHierarchy()) return;
    for (const auto& c : go.components())
      if (auto* view = dynamic_cast<IPaytableEditorUpdate*>(c.get())) views.push_back(view);
    for (engine::Transform* child : go.transform().children()) collect(child->gameObject());
  };
  collect(gameObject());
  for (IPaytableEditorUpdate* view : views) {
    switch (ListFor(*view)) {
      case ViewList::CoinVal: coinValList.push_back(view); break;
      case ViewList::WinName: winNameList.push_back(view); break;
      case ViewList::ColorBackground: colorBackgroundList.push_back(view); break;
      case ViewList::ColorForeground: colorForegroundList.push_back(view); break;
      case ViewList::ColorButton: colorButtonList.push_back(view); break;
      case ViewList::ColorScrollBg: colorScrollBgList.push_back(view); break;
      case ViewList::ColorScrollGrad: colorScrollGradList.push_back(view); break;
      case ViewList::ColorGame: colorGameList.push_back(view); break;
      case ViewList::None: break;
    }
  }
}

void PaytableEditor::OnOpenMenu() {
  // The game edited last is the fallback for any state not handled below, and when the selector is
  // absent or the name list is empty.
  std::string name = gameName;
  const Game* game = Game::instance.get();
  const Game::GameState state = game ? game->gameState : Game::GameState::NOTHING;
  if (state == Game::GameState::MENU) {
    if (const GameSelector* selector = GameSelector::instance.get()) name = selector->GetCurrentGameName();
  } else if (state == Game::GameState::GAME) {
    name = game->gameName;
  } else if (state == Game::GameState::NOTHING || state == Game::GameState::START) {
    if (!gameNameArray.empty()) name = gameNameArray.front();
  }
  OnGameChange(name, -1, true);
}

void PaytableEditor::Update() {
  // While a cell has the text focus the keys are the cell's (Input hides them).
  const std::string command = KeyCommand();
  // A command uses up the frame, so Return is not looked at until a later one.
  if (!command.empty()) {
    SelectRow(command);
    return;
  }
  if (engine::Input::GetKeyDown(KeyCode::Return) || engine::Input::GetKeyDown(KeyCode::KeypadEnter))
    StartTypingInSelectedCell();
}

void PaytableEditor::LateUpdate() {
  // Runs after this frame's Update, so several requests in one frame lead to a single rebuild.
  if (init) Init(gameName, true, -1);
}

void PaytableEditor::StartTypingInSelectedCell() {
  const PaytableEditorPaytable* table = paytable.get();
  // The row index is checked against the array itself before it is used, and each link from row to
  // input field may be missing.
  if (!table || winCount < 1 || activeWinIndex >= static_cast<int>(table->paytableRowArray.size())) return;
  const PaytableEditorPaytableRow* row = table->paytableRowArray[static_cast<size_t>(activeWinIndex)].get();
  const PaytableEditorChangeCoinValues* cells = row ? row->coinValues.get() : nullptr;
  engine::InputField* field = cells ? cells->txtArray_input[static_cast<size_t>(activeCoinIndex)].get() : nullptr;
  engine::EventSystem* events = engine::EventSystem::instance.get();
  if (field && events && field->IsInteractable()) events->SetSelectedByUser(&field->gameObject());
}

// ---------------------------------------------------------------- messages

bool PaytableEditor::OnMessage(const Msg& msg) {
  if (msg.info_string.empty()) return false;
  const bool okay = msg.type == "OkayButtonUp", cancel = msg.type == "CancelButtonUp";
  // Other dialogs can send the same okay and cancel types; only an info text containing "Paytable"
  // concerns the editor.
  if ((!okay && !cancel) || !Has(msg.info_string, "Paytable")) return false;
  if (PaytableEditorPaytable* table = paytable.get()) {
    if (okay) {
      table->SavePaytable();
    } else {
      table->ClearPaytable();
    }
  }
  // Set before the analytics call, which reports it together with whether a pay was changed since
  // the editor was enabled.
  closedWithChangedValues = okay;
  if (AnalyticsManager* analytics = AnalyticsManager::instance.get())
    analytics->SetAnalytics("PaytableEditor", didChangeValue, {closedWithChangedValues ? "True" : "False"});
  return false;
}

// ---------------------------------------------------------------- game change

void PaytableEditor::OnGameChange(const std::string& name, int /*number*/, bool updateScroll) {
  if (name.empty()) return;
  PaytableEditorPaytable* table = paytable.get();
  // The name alone does not decide: if the table does not contain the game, it is built again even
  // though the name is unchanged.
  if (name == gameName && table && table->ContainsGame(name)) return;
  const engine::Color newColor = RawData::GetColor(name);
  if (BlendMe* blend = blendImage.get()) {
    // The background still has the old colour here, because Init below only notes the request and
    // repaints in LateUpdate.
    const engine::Color from = menuBackground ? menuBackground->color : engine::Color::Black();
    const engine::Color to = {newColor.r * 0.25f, newColor.g * 0.25f, newColor.b * 0.25f, newColor.a * 0.25f};
    blend->Init(from, to);
  }
  Init(name, false, -1);
  // The strip is left alone when the change came from the strip itself.
  if (updateScroll)
    if (PaytableEditorGameScroll* strip = gameScroll.get()) strip->SetGame(name);
}

void PaytableEditor::OnGameChange(int page) {
  // The strip reports the page the player chose while the drag or wheel step
  // is under way, before it has glided there: the page given is the one.
  OnGameChange(page, false);
}

void PaytableEditor::OnGameChange(int number, bool updateScroll) {
  if (number < 0 || number >= static_cast<int>(gameNameArray.size())) return;
  OnGameChange(gameNameArray[static_cast<size_t>(number)], number, updateScroll);
}

// With initNow false the name is only noted; with initNow true the work is done for gameName and
// the `name` argument is not read.
void PaytableEditor::Init(const std::string& name, bool initNow, int /*number*/) {
  if (!initNow) {
    if (init) return;  // the first request of the frame wins
    gameName = name;
    init = true;
    return;
  }
  const auto at = std::find(gameNameArray.begin(), gameNameArray.end(), gameName);
  gameNumber = at == gameNameArray.end() ? -1 : static_cast<int>(at - gameNameArray.begin());
  gameColor = RawData::GetColor(gameName);
  if (engine::Image* bg = menuBackground.get()) bg->color = Dark(gameColor, 0.25f);
  PaytableEditorPaytable* table = paytable.get();
  winCount = table ? table->Init(gameName, activeWinIndex, activeCoinIndex, gameColor) : 0;
  // The new game may have fewer wins: row 9 in a game with 8 wins becomes 7, and a game with none
  // gives 0. This has to precede UpdateWinType, which looks the row up in the table.
  if (activeWinIndex >= winCount) activeWinIndex = std::max(0, winCount - 1);
  // The row update loads coinValues, from which the column update then takes its digits.
  UpdateWinType();
  UpdateCoinIndex();
  for (IPaytableEditorUpdate* view : colorButtonList)
    view->OnChangeWinType(nullptr, nullptr, activeCoinIndex, true, gameColor);
  for (auto* list : {&colorScrollBgList, &colorGameList})
    for (IPaytableEditorUpdate* view : *list)
      view->OnChangeWinType(nullptr, nullptr, activeCoinIndex, true, Dark(gameColor, 0.25f));
  // Cleared last, so a request raised by a view during the refresh is dropped instead of starting
  // another rebuild.
  init = false;
}

// ---------------------------------------------------------------- selection

void PaytableEditor::UpdateWinType() {
  PaytableEditorPaytable* table = paytable.get();
  if (!table || winCount < 1) return;
  const std::string winName = table->UpdateWinType(activeWinIndex, activeCoinIndex);
  const engine::Color winColor = PaytableEditorPaytable::Readable(PaytableEditorPaytable::WinColor(winName));
  // Copies the selected row's five pays into the working set that the views, the wheels and
  // ChangeValue use.
  for (int c = 0; c < 5; ++c) table->coinValues[static_cast<size_t>(c)] = table->GetWinAmountByIndex(activeWinIndex, c);
  const CoinValues& pays = table->coinValues;
  for (IPaytableEditorUpdate* view : coinValList) {
    view->OnChangeWinType(&winName, &pays, activeCoinIndex, true, engine::Color::White());
    view->SetActive(true, activeCoinIndex);
  }
  for (auto* list : {&winNameList, &colorBackgroundList})
    for (IPaytableEditorUpdate* view : *list) view->OnChangeWinType(&winName, &pays, activeCoinIndex, true, winColor);
  const engine::Color label = table->GetTxtColorByIndex(activeWinIndex);
  for (IPaytableEditorUpdate* view : colorForegroundList)
    view->OnChangeWinType(&winName, &pays, activeCoinIndex, true, label);
  for (IPaytableEditorUpdate* view : colorScrollGradList)
    view->OnChangeWinType(nullptr, nullptr, activeCoinIndex, true, Dark(winColor, 0.1f));
  ShowNumbers();
}

// The pays stay as they are when only the column moves, so the views are told the new column and
// the wheels get another pay's digits.
void PaytableEditor::UpdateCoinIndex() {
  PaytableEditorPaytable* table = paytable.get();
  if (!table || winCount < 1) return;
  table->UpdateCoinIndex(activeWinIndex, activeCoinIndex);
  for (IPaytableEditorUpdate* view : coinValList) view->SetActive(true, activeCoinIndex);
  ShowNumbers();
}

void PaytableEditor::ShowNumbers() {
  const PaytableEditorPaytable* table = paytable.get();
  SetNumbers(table ? table->coinValues[static_cast<size_t>(activeCoinIndex)] : 0);
}

void PaytableEditor::SetNumbers(int64_t pay) {
  // OnScroll edits these digits one at a time, so they must change together with the wheels;
  // otherwise the next turn would mix one new digit with three of the previous pay.
  numbers = DigitsOf(pay);
  if (PaytableEditorNumberScroll* wheels = numberScroll.get()) wheels->SetNumber(numbers);
}

void PaytableEditor::SelectRow(const std::string& command) {
  const int oldRow = activeWinIndex, oldColumn = activeCoinIndex;
  if (command == "prev") {
    // Games do not wrap, unlike rows and columns. A gameNumber of -1, a game not in the list,
    // moves neither way.
    if (gameNumber > 0) OnGameChange(gameNumber - 1, true);
    return;
  }
  if (command == "next") {
    if (gameNumber >= 0 && gameNumber + 1 < static_cast<int>(gameNameArray.size())) OnGameChange(gameNumber + 1, true);
    return;
  }
  if (winCount < 1) return;
  if (command == "up") {
    // Adding winCount keeps the remainder from going negative: row 0 of 8 gives (0 - 1 + 8) % 8 =
    // 7.
    activeWinIndex = (activeWinIndex - 1 + winCount) % winCount;
  } else if (command == "down") {
    activeWinIndex = (activeWinIndex + 1) % winCount;
  } else if (command == "left") {
    // Adding 4 modulo 5 is one step left: column 3 gives 2 and column 0 wraps to 4.
    activeCoinIndex = (activeCoinIndex + 4) % 5;
  } else if (command == "right") {
    activeCoinIndex = (activeCoinIndex + 1) % 5;
  } else {
    return;
  }
  if (activeWinIndex != oldRow) UpdateWinType();
  if (activeCoinIndex != oldColumn) UpdateCoinIndex();
}

void PaytableEditor::OnClicked(const std::string& button) { SelectRow(button); }

void PaytableEditor::OnClickedCoinVal(const std::string& button) {
  std::string digits = button;
  for (size_t at = digits.find("background"); at != std::string::npos; at = digits.find("background"))
    digits.erase(at, 10);
  // Only a single digit from 1 to 5 may remain: "background3" leaves "3", which selects column
  // index 2.
  if (digits.size() != 1 || digits[0] < '1' || digits[0] > '5') return;
  const int k = digits[0] - '0';
  if (k == activeCoinIndex + 1) return;
  activeCoinIndex = k - 1;
  UpdateCoinIndex();
}

bool PaytableEditor::OnSelectValue(int winIndex, int coinIndex) {
  if (winIndex < 0 || winIndex >= winCount || coinIndex < 0 || coinIndex > 4) return false;
  bool changed = false;
  // The row goes first, so its pays are loaded by the time the column update picks one. The result
  // tells whether the cursor moved.
  if (winIndex != activeWinIndex) {
    activeWinIndex = winIndex;
    UpdateWinType();
    changed = true;
  }
  if (coinIndex != activeCoinIndex) {
    activeCoinIndex = coinIndex;
    UpdateCoinIndex();
    changed = true;
  }
  return changed;
}

// ---------------------------------------------------------------- pays

void PaytableEditor::OnScroll(int value) {
  if (!mouseDown) return;  // the wheels turned by code
  // The value packs the wheel in the tens and the digit in the units, with wheel 1 for the lowest
  // place. With 1250 shown, 37 puts a 7 on wheel 3 and the digits become {0, 5, 7, 1}, or 1750.
  const int wheel = value / 10, digit = value % 10;
  if (wheel < 1 || wheel > 4 || digit < 0) return;
  int& current = numbers[static_cast<size_t>(wheel - 1)];
  if (digit == current) return;
  current = digit;
  ChangeValue(GetNumber());
}

// Between drag start and drag end OnScroll accepts turns as the player's.
void PaytableEditor::OnDragStart(const std::string& /*senderName*/) { mouseDown = true; }
void PaytableEditor::OnDragEnd(const std::string& /*senderName*/) { mouseDown = false; }

void PaytableEditor::ChangeValue(int32_t value) {
  PaytableEditorPaytable* table = paytable.get();
  if (!table || winCount < 1) return;
  // UpdateCoinValue receives only the position, so the new pay has to be in coinValues before that
  // call. The wheels are not set here, since a turning wheel is one source of the change;
  // OnValueChanged sets them itself.
  table->coinValues[static_cast<size_t>(activeCoinIndex)] = value;
  for (IPaytableEditorUpdate* view : coinValList)
    view->OnChangeWinType(nullptr, &table->coinValues, activeCoinIndex, false, engine::Color::White());
  table->UpdateCoinValue(activeWinIndex, activeCoinIndex);
  didChangeValue = true;
}

void PaytableEditor::OnValueChanged(int32_t value, int winIndex, int coinIndex) {
  // Moving the cursor to the typed cell first loads that row's pays, so the comparison below is
  // made against the cell's own value.
  OnSelectValue(winIndex, coinIndex);
  PaytableEditorPaytable* table = paytable.get();
  if (table && table->coinValues[static_cast<size_t>(activeCoinIndex)] == value) {
    // The same pay again: only its text is written back (formatted).
    table->UpdateCoinValue(activeWinIndex, activeCoinIndex);
    return;
  }
  ChangeValue(value);
  SetNumbers(value);
}

void PaytableEditor::OnClickedUp(engine::GameObject& object) {
  const std::string type = ResetType(object.name);
  if (PaytableEditorPaytable* table = paytable.get())
    table->RestoreDefault(type, gameName, activeWinIndex, activeCoinIndex);
  // Requests the rebuild directly, because OnGameChange would return early for the game already
  // shown.
  Init(gameName, false, -1);
}

}  // namespace brassmoor
