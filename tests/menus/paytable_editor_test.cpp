// The pay-table editor: its rules, the table it edits, its wheels, keys and typed
// cells, and what Okay, Cancel and the resets leave in the store.
#include "menus/paytable_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/paytable_manager.h"
#include "catalogue/raw_data.h"
#include "content/paytable_editor_content.h"
#include "core/data.h"
#include "core/post_man.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/scroll_snap.h"
#include "engine/canvas/text.h"
#include "menus/glyph_input_test.h"
#include "menus/paytable_editor_change_coin_values.h"
#include "menus/paytable_editor_change_color.h"
#include "menus/paytable_editor_change_win_name.h"
#include "menus/paytable_editor_number_scroll.h"
#include "menus/paytable_editor_paytable.h"
#include "menus/paytable_editor_paytable_row.h"
#include "tests/support/log_capture.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::GlyphInputTest;
using brassmoor::PaytableEditor;
using brassmoor::PaytableEditorPaytable;
using brassmoor::RawData;
using engine::KeyCode;

// Tests the pay-table editor first through its static rules, as tables of cases, and then as a
// whole editor on a canvas. The fixture creates the message post, the data and table managers and
// a spy, and builds the editor on the first Open; later calls only activate it again. Tests select
// cells, type, press keys, drag wheels or send Okay and Cancel, then compare the cell texts, the
// table's strings, the wheel digits and the store. Edits live in the editor's own table until Okay
// writes them, so a cell and the store can differ in between.
const std::string kJacks = "Jacks Or Better";
// A game's table is stored under "paytable_" and the game's name, as one string with the cells
// joined by semicolons.
const std::string kJacksKey = "paytable_Jacks Or Better";

// Builds the stored form of a table: the separator goes before each cell but the first, so two
// cells "a" and "b" give "a;b" and an empty list gives an empty string.
std::string Join(const std::vector<std::string>& cells) {
  std::string text;
  for (size_t i = 0; i < cells.size(); ++i) text += (i ? ";" : "") + cells[i];
  return text;
}

// ---------------------------------------------------------------- pure rules

TEST(PaytableEditorRules, DigitsAreTheLastFourOnesFirst) {
  struct Case {
    int64_t pay;
    std::array<int, 4> digits;
    int wheels;  // what the wheels read back
  };
  // Digit i counts for 10 to the power i. 12500 keeps only 0, 0, 5, 2, which reads back as 5 * 100
  // + 2 * 1000 = 2500, so the round trip is exact only from 0 to 9999. A negative pay shows as
  // zeros.
  const Case cases[] = {{4000, {0, 0, 0, 4}, 4000}, {12500, {0, 0, 5, 2}, 2500}, {7, {7, 0, 0, 0}, 7},
                        {9999, {9, 9, 9, 9}, 9999}, {0, {0, 0, 0, 0}, 0},        {-3, {0, 0, 0, 0}, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(PaytableEditor::DigitsOf(c.pay), c.digits) << c.pay;
    EXPECT_EQ(PaytableEditor::NumberOf(c.digits), c.wheels) << c.pay;
  }
}

TEST(PaytableEditorRules, ResetTypeDropsButtonThenEveryLowerCaseR) {
  // Only the small letter is dropped: "rRowButton" becomes "rRow" and then "Row", with its capital
  // kept. "resetButton" becomes "reset" and then "eset", which names no reset.
  const std::pair<const char*, const char*> cases[] = {
      {"rSingleButton", "Single"}, {"rRowButton", "Row"}, {"rAllButton", "All"}, {"resetButton", "eset"}};
  for (const auto& [name, type] : cases) EXPECT_EQ(PaytableEditor::ResetType(name), type) << name;
}

TEST(PaytableEditorRules, TypedPaysArePlainDigitsWithin32Bits) {
  // 2147483647 is the largest 32-bit value and one more is refused, not wrapped. Leading zeros are
  // read as part of the number, while signs, spaces and empty text give no pay at all.
  const std::pair<std::string, std::optional<int32_t>> cases[] = {
      {"4500", 4500},       {"0", 0},          {"2147483647", 2147483647}, {"007", 7},
      {"12a", std::nullopt}, {"-5", std::nullopt}, {"99999999999", std::nullopt}, {"2147483648", std::nullopt},
      {"", std::nullopt},    {"+5", std::nullopt}, {" 5", std::nullopt},      {"paste of some text", std::nullopt}};
  for (const auto& [text, pay] : cases) EXPECT_EQ(GlyphInputTest::ReadTypedPay(text), pay) << "#" << text << "#";
  // Cells show pays with thousands separators, which have to go before the text can be edited or
  // read as a number.
  EXPECT_EQ(GlyphInputTest::PlainDigits("1,234,567"), "1234567");
}

// ---------------------------------------------------------------- the editor on a canvas

class EditorWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    world.postMan();
    world.scene().CreateObject("Data")->AddComponent<brassmoor::Data>();
    world.scene().CreateObject("PaytableManager")->AddComponent<brassmoor::PaytableManager>();
    spy = world.scene().CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
    canvasRoot = world.scene().CreateObject("Canvas");
    canvasRoot->AddComponent<engine::Canvas>();
    // The moulds are registered before Open builds the editor from the content code.
    content::RegisterPaytableEditorMoulds();
    world.Frame();
    // As the menu manager does for the editor's popup: Tab is the editor's.
    engine::EventSystem::instance->tabNavigation = false;
  }
  // The editor is kept between calls, so a second Open after SetActive(false) tests reopening the
  // same object, with whatever state it still holds. The frames let it load its table and fill the
  // rows.
  void Open() {
    if (!editor) editor = content::BuildPaytableEditor(world.scene(), canvasRoot);
    editor->gameObject().SetActive(true);
    world.Frames(3);
  }
  PaytableEditorPaytable& Table() { return *editor->paytable; }
  brassmoor::PaytableEditorPaytableRow& Row(int i) { return *Table().paytableRowArray[static_cast<size_t>(i)]; }
  // Both indices start at 0, so coin 4 is the pay for 5 coins.
  engine::InputField& Cell(int row, int coin) {
    return *Row(row).coinValues->txtArray_input[static_cast<size_t>(coin)];
  }
  std::string CellText(int row, int coin) { return Cell(row, coin).text(); }
  // Taps the middle of the element. The layout is brought up to date first, because a rectangle
  // read before that could be an old one and the tap would miss.
  void Tap(engine::GameObject& go) {
    engine::Canvas::ForceUpdateCanvases();
    const engine::Rect r = engine::RectTransform::Of(go)->worldRect();
    world.TapAt(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
  }
  // The tap gives the cell the focus and the typed text replaces what it held. The field is left
  // in editing, so each test chooses how the edit ends: a key, a click elsewhere or Escape.
  void TypeInto(int row, int coin, const std::string& text) {
    Tap(Cell(row, coin).gameObject());
    world.backend().TypeText(text);
    world.Frame();
  }
  void Key(KeyCode key) { world.TapKey(key); }
  // The text names the menu whose button was pressed. The message is delivered in a later frame,
  // hence the wait before a test looks at the store.
  void Okay() {
    brassmoor::PostMan::instance->SendMessage("OkayButtonUp", std::string("PaytableMenu"));
    world.Frames(2);
  }
  void Cancel() {
    brassmoor::PostMan::instance->SendMessage("CancelButtonUp", std::string("PaytableMenu"));
    world.Frames(2);
  }
  // Places count from 1 at the ones, so place 3 is the hundreds wheel, at index 2 of the array.
  engine::ScrollSnap& Wheel(int place) { return *editor->numberScroll->scrollArray[static_cast<size_t>(place - 1)]; }
  // Drags a wheel by a number of pages, one page being the wheel's own height, and then waits a
  // second so that it has snapped to a digit before the test reads it.
  void DragWheel(int place, float pages) {
    engine::Canvas::ForceUpdateCanvases();
    engine::ScrollSnap& wheel = Wheel(place);
    const engine::Rect r = engine::RectTransform::Of(wheel.gameObject())->worldRect();
    const glm::vec2 at = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const float by = pages * r.height;
    world.backend().PressPointer(at.x, at.y);
    world.Frame();
    // The way is split over six frames so that the wheel sees a drag in progress and not a single
    // jump; the last step, 6 / 6, lands on the full distance.
    for (int i = 1; i <= 6; ++i) {
      world.backend().MovePointer(at.x, at.y + by * static_cast<float>(i) / 6.0f);
      world.Frame();
    }
    world.backend().ReleasePointer();
    world.Frame();
    world.Seconds(1.0f);
  }

  testing_support::TestWorld world;
  testing_support::LogCapture log;
  testing_support::MsgSpy* spy = nullptr;
  engine::GameObject* canvasRoot = nullptr;
  PaytableEditor* editor = nullptr;
};

TEST_F(EditorWorld, OpensOnTheFirstGameWithARowPerWin) {
  Open();
  EXPECT_EQ(editor->gameName, kJacks);
  EXPECT_EQ(editor->winCount, 9);
  EXPECT_EQ(Row(0).txt_winName->text, "Royal Flush");
  EXPECT_EQ(CellText(0, 4), "4,000");
  EXPECT_EQ(CellText(4, 4), "35");
  // The table has more rows than this game has wins, and the spare ones are switched off, not
  // removed.
  for (size_t i = 9; i < Table().paytableRowArray.size(); ++i)
    EXPECT_FALSE(Table().paytableRowArray[i]->gameObject().activeSelf()) << i;
  EXPECT_EQ(editor->numbers, (std::array<int, 4>{0, 5, 2, 0})) << "row 0 at 1 coin: 250";
}

TEST_F(EditorWorld, SelectedRowAndCellStandOut) {
  Open();
  editor->OnSelectValue(3, 2);
  struct Case {
    int row, coin;
    float alpha;
    bool marker;
  };
  // Three strengths of text: the selected cell is full, the rest of its row 0.7 and other rows
  // 0.25. The marker belongs to the one selected cell.
  const Case cases[] = {{3, 2, 1.0f, true}, {3, 0, 0.7f, false}, {3, 4, 0.7f, false}, {2, 2, 0.25f, false},
                        {4, 0, 0.25f, false}};
  for (const Case& c : cases) {
    auto& cells = *Row(c.row).coinValues;
    EXPECT_FLOAT_EQ(cells.txtArray[static_cast<size_t>(c.coin)]->color.a, c.alpha) << c.row << "/" << c.coin;
    EXPECT_EQ(cells.imageObj[static_cast<size_t>(c.coin)]->activeSelf(), c.marker) << c.row << "/" << c.coin;
  }
  EXPECT_EQ(Row(3).background->color, PaytableEditorPaytable::Readable(PaytableEditorPaytable::WinColor("Full House")));
  EXPECT_TRUE(Row(3).background->enabled());
  EXPECT_FALSE(Row(2).background->enabled()) << "an even row shows no stripe";
  EXPECT_TRUE(Row(1).background->enabled()) << "an odd row shows the stripe";
  EXPECT_EQ(Row(1).background->color, Row(1).backgroundColor);
  // The read-out follows the row.
  EXPECT_EQ(editor->coinValList.size(), 1u);
  EXPECT_EQ(editor->winNameList.size(), 1u);
}

TEST_F(EditorWorld, ViewsJoinListsByNameFragments) {
  Open();
  struct Case {
    const char* name;
    PaytableEditor::ViewList list;
  };
  // The order of the rules matters where a name holds two fragments: "background_edit" goes to the
  // background list although "edit" alone means the foreground. A plain "Background" joins none.
  const Case cases[] = {{"background_edit", PaytableEditor::ViewList::ColorBackground},
                        {"editFrame", PaytableEditor::ViewList::ColorForeground},
                        {"buttonBar", PaytableEditor::ViewList::ColorButton},
                        {"scrollBgTable", PaytableEditor::ViewList::ColorScrollBg},
                        {"scrollGrad", PaytableEditor::ViewList::ColorScrollGrad},
                        {"gameHeader", PaytableEditor::ViewList::ColorGame},
                        {"Background", PaytableEditor::ViewList::None},
                        {"logo", PaytableEditor::ViewList::None}};
  for (const Case& c : cases) {
    engine::GameObject* go = world.scene().CreateObject(c.name);
    auto* view = go->AddComponent<brassmoor::PaytableEditorChangeColor>();
    EXPECT_EQ(PaytableEditor::ListFor(*view), c.list) << c.name;
  }
  // A coin-value view named as part of a row joins no list, while the separate read-out does.
  auto* coins = world.scene().CreateObject("rowCoins")->AddComponent<brassmoor::PaytableEditorChangeCoinValues>();
  EXPECT_EQ(PaytableEditor::ListFor(*coins), PaytableEditor::ViewList::None);
  auto* readout = world.scene().CreateObject("readout")->AddComponent<brassmoor::PaytableEditorChangeCoinValues>();
  EXPECT_EQ(PaytableEditor::ListFor(*readout), PaytableEditor::ViewList::CoinVal);
  EXPECT_EQ(editor->colorScrollGradList.size(), 4u) << "one shade per wheel";
}

TEST_F(EditorWorld, NavigationWrapsAndKeepsTheGameAtTheEnds) {
  Open();
  // Rows and coins wrap around: from row 0 of nine, up leads to 8, and from coin 0 of five, left
  // leads to 4. Games do not wrap, so prev and next at the ends leave the game as it is.
  editor->SelectRow("up");
  EXPECT_EQ(editor->activeWinIndex, 8) << "up from the first row";
  editor->SelectRow("down");
  EXPECT_EQ(editor->activeWinIndex, 0);
  editor->SelectRow("left");
  EXPECT_EQ(editor->activeCoinIndex, 4);
  editor->SelectRow("right");
  EXPECT_EQ(editor->activeCoinIndex, 0);
  editor->SelectRow("prev");
  world.Frames(2);
  EXPECT_EQ(editor->gameName, kJacks) << "prev on the first game";
  const std::vector<std::string> games = RawData::GetGameNameList();
  editor->OnGameChange(static_cast<int>(games.size()) - 1, true);
  world.Frames(2);
  editor->SelectRow("next");
  world.Frames(2);
  EXPECT_EQ(editor->gameName, games.back()) << "next on the last game";
}

TEST_F(EditorWorld, KeysMoveTheSelectionAndTabTheGame) {
  Open();
  const std::vector<std::string> games = RawData::GetGameNameList();
  Key(KeyCode::DownArrow);
  Key(KeyCode::RightArrow);
  EXPECT_EQ(editor->activeWinIndex, 1);
  EXPECT_EQ(editor->activeCoinIndex, 1);
  Key(KeyCode::Tab);
  // Game changes are applied in a later frame than the key, so the name is read after two more.
  world.Frames(2);
  EXPECT_EQ(editor->gameName, games[1]);
  // Shift+Tab, whichever key is released last.
  world.backend().PressKey(KeyCode::LeftShift);
  world.backend().PressKey(KeyCode::Tab);
  world.Frame();
  world.backend().ReleaseKey(KeyCode::Tab);
  world.Frame();
  world.backend().ReleaseKey(KeyCode::LeftShift);
  world.Frames(2);
  EXPECT_EQ(editor->gameName, games[0]);
  // Starts the second order from game 1, so that a single prev ends on game 0, while a prev
  // followed by a next would end on game 1 again.
  Key(KeyCode::Tab);
  world.Frames(2);
  world.backend().PressKey(KeyCode::Tab);
  world.backend().PressKey(KeyCode::RightShift);
  world.Frame();
  // Shift goes up first here, so when Tab is released no Shift is held any more. That release must
  // not count as a plain Tab.
  world.backend().ReleaseKey(KeyCode::RightShift);
  world.Frame();
  world.backend().ReleaseKey(KeyCode::Tab);
  world.Frames(2);
  EXPECT_EQ(editor->gameName, games[0]) << "one prev, not a prev and a next";
  EXPECT_EQ(engine::EventSystem::instance->focusedObject(), nullptr) << "Tab moved no focus";
}

TEST_F(EditorWorld, TheFirstGameChangeOfAFrameWins) {
  Open();
  const std::vector<std::string> games = RawData::GetGameNameList();
  // Two requests fall into the same frame, game 1 and then game 5. The first one is carried out
  // and the second is dropped.
  editor->SelectRow("next");
  editor->OnGameChange(5);
  world.Frames(2);
  EXPECT_EQ(editor->gameName, games[1]);
  EXPECT_EQ(editor->gameNumber, 1);
  // Long enough for the strip to turn to its new page and settle. Settling reports a page too, and
  // must not start another game change.
  world.Seconds(1.5f);
  EXPECT_EQ(editor->headScroller->CurrentPage(), 1) << "the strip turned along";
  EXPECT_EQ(editor->gameName, games[1]) << "its settling changes nothing";
}

TEST_F(EditorWorld, WheelsSetThePayOnlyWhenThePlayerTurnsThem) {
  Open();
  editor->OnSelectValue(0, 4);  // Royal Flush at 5 coins: 4000
  world.Seconds(1.0f);
  EXPECT_EQ(editor->numbers, (std::array<int, 4>{0, 0, 0, 4}));
  DragWheel(3, 1.0f);  // the hundreds up by one page
  // The hundreds went from 0 to 1, so 4000 became 4100.
  EXPECT_EQ(editor->numbers[2], 1);
  EXPECT_EQ(CellText(0, 4), "4,100");
  // The table is a flat list with six strings per row, the pays starting at the second: the index
  // is row * 6 + 1 + coin, here 0 + 1 + 4. It holds plain digits, without the separator the cell
  // shows.
  EXPECT_EQ(editor->paytable->paytable->at(5), "4100");
  EXPECT_TRUE(editor->didChangeValue);
  EXPECT_FALSE(editor->mouseDown);

  // One notch of the mouse wheel is one digit.
  engine::Canvas::ForceUpdateCanvases();
  const engine::Rect r = engine::RectTransform::Of(Wheel(1).gameObject())->worldRect();
  // The pointer has to be over the ones wheel for the notch to reach it.
  world.backend().MovePointer(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
  world.backend().Scroll(-1.0f);
  world.Frame();
  // Read after a single frame: the pay changes with the notch itself and does not wait for the
  // wheel to settle.
  EXPECT_EQ(CellText(0, 4), "4,101");
  world.Seconds(1.0f);
  EXPECT_EQ(CellText(0, 4), "4,101") << "settling adds nothing";

  // Turned by code (a new cell selected): no pay changes.
  editor->OnSelectValue(1, 0);
  // The wheels now turn to 50 by themselves. If that motion were taken for the player's, digits
  // passed on the way would be written into the new cell or the old one.
  world.Seconds(1.0f);
  EXPECT_EQ(CellText(1, 0), "50");
  EXPECT_EQ(CellText(0, 4), "4,101");
}

TEST_F(EditorWorld, TypedPaysCommitOnReturnTabArrowOrClickAndRevertOnEscape) {
  Open();
  TypeInto(0, 1, "4500");
  EXPECT_TRUE(Cell(0, 1).isFocused());
  Key(KeyCode::Return);
  EXPECT_EQ(CellText(0, 1), "4,500");
  EXPECT_EQ(editor->activeWinIndex, 0);
  EXPECT_EQ(editor->activeCoinIndex, 1);
  EXPECT_EQ(editor->numbers, (std::array<int, 4>{0, 0, 5, 4}));

  // A typed pay above 9999 is kept; the wheels show its last four digits.
  TypeInto(1, 1, "12500");
  Key(KeyCode::Return);
  // Row 1 starts at index 6 and its second pay is two further on, at 8.
  EXPECT_EQ(Table().paytable->at(6 + 2), "12500");
  EXPECT_EQ(CellText(1, 1), "12,500");
  EXPECT_EQ(editor->numbers, (std::array<int, 4>{0, 0, 5, 2}));
  TypeInto(1, 2, "321");
  // Tab both commits the edit and asks for the next game, and the commit has to come first, or the
  // 321 would be lost or land in the wrong table.
  Key(KeyCode::Tab);
  world.Frame();
  // Looked up by game name, because the current table is already that of the next game.
  EXPECT_EQ(Table().paytableDict.at(kJacks)->at(6 + 3), "321");
  EXPECT_EQ(editor->gameNumber, 1) << "the Tab committed, then changed the game";
  editor->OnGameChange(0, true);
  world.Frames(2);

  TypeInto(2, 0, "77");
  Key(KeyCode::RightArrow);
  EXPECT_EQ(CellText(2, 0), "77");
  EXPECT_EQ(editor->activeCoinIndex, 1) << "the arrow committed and then moved";

  TypeInto(3, 0, "31");
  // Tapping a win name takes the focus from the cell, and losing the focus commits like Return
  // does.
  Tap(Row(6).txt_winName->gameObject());  // a click elsewhere
  EXPECT_EQ(CellText(3, 0), "31");

  TypeInto(4, 0, "66");
  Key(KeyCode::Escape);
  EXPECT_EQ(CellText(4, 0), "6");
  EXPECT_FALSE(Cell(4, 0).isFocused());
  // The table never saw the 66: only a commit writes to it, so Escape just has to put the old text
  // back in the cell.
  EXPECT_EQ(Table().paytable->at(4 * 6 + 1), "6");
}

TEST_F(EditorWorld, TypedTextThatIsNoPayChangesNothing) {
  Open();
  editor->OnSelectValue(0, 4);
  for (const char* typed : {"12a", "-5", "99999999999", "", "a paste of text"}) {
    // Cleared for each text, so that the check at the end speaks for this one alone.
    editor->didChangeValue = false;
    Tap(Cell(0, 4).gameObject());
    world.Frame();
    EXPECT_EQ(CellText(0, 4), "4000") << "editing starts with plain digits";
    // Empties the field. For the empty text nothing is typed afterwards, and without this the old
    // 4000 would be committed instead.
    Key(KeyCode::Delete);
    world.backend().TypeText(typed);
    world.Frame();
    Key(KeyCode::Return);
    EXPECT_EQ(CellText(0, 4), "4,000") << typed;
    EXPECT_EQ(Table().paytable->at(5), "4000") << typed;
    EXPECT_FALSE(editor->didChangeValue) << typed;
  }
}

TEST_F(EditorWorld, OkayStoresOnlyChangedGamesAndCancelDropsEveryEdit) {
  Open();
  Okay();
  EXPECT_FALSE(world.store().HasKey(kJacksKey)) << "nothing changed, nothing stored";
  EXPECT_FALSE(spy->Heard("PaytableUpdate"));
  // The flag is set by Okay even when no pay was changed, so it does not tell whether anything was
  // stored.
  EXPECT_TRUE(editor->closedWithChangedValues);

  TypeInto(4, 0, "9");
  Key(KeyCode::Return);
  editor->OnGameChange(1, true);
  world.Frames(2);
  TypeInto(0, 0, "333");
  Key(KeyCode::Return);
  Okay();
  // A copy of the catalogue's table with one pay changed: row 4, first coin, index 4 * 6 + 1 = 25.
  // The stored string must hold the full table, not just the edit.
  std::vector<std::string> expected = *RawData::GetPaytable(kJacks);
  expected[4 * 6 + 1] = "9";
  EXPECT_EQ(world.store().GetString(kJacksKey, ""), Join(expected));
  const std::string second = "paytable_" + RawData::GetGameNameList()[1];
  EXPECT_TRUE(world.store().HasKey(second));
  // Two games were stored, yet one Okay posts a single update.
  EXPECT_EQ(spy->Count("PaytableUpdate"), 1);

  // Changed and changed back: nothing to store.
  spy->Clear();
  // The editor is still on the second game, whose stored pay is 333 since the last Okay. Going to
  // 1 and back makes the table equal to the stored one, so what counts is the difference and not
  // that edits took place.
  TypeInto(0, 0, "1");
  Key(KeyCode::Return);
  TypeInto(0, 0, "333");
  Key(KeyCode::Return);
  Okay();
  EXPECT_FALSE(spy->Heard("PaytableUpdate"));

  // Cancel after edits: the store keeps what it had, reopening shows it.
  const std::string before = world.store().GetString(kJacksKey, "");
  editor->OnGameChange(0, true);
  world.Frames(2);
  TypeInto(4, 0, "1234");
  Key(KeyCode::Return);
  Cancel();
  EXPECT_EQ(world.store().GetString(kJacksKey, ""), before);
  // Cancel throws away the edited tables of all games, which makes the next opening read them from
  // the store again.
  EXPECT_TRUE(Table().paytableDict.empty());
  editor->gameObject().SetActive(false);
  Open();
  // The 9 is from the earlier Okay; 1234 would mean the cancelled edit survived, and 6 would be
  // the catalogue's pay.
  EXPECT_EQ(CellText(4, 0), "9");
}

TEST_F(EditorWorld, ResetsPutTheCataloguesPaysBack) {
  std::vector<std::string> stored = *RawData::GetPaytable(kJacks);
  // Three pays differ from the catalogue: two in row 0 and one in row 4. Each wider reset
  // therefore has something left to repair that the narrower one must not touch.
  stored[1] = "111";
  stored[2] = "222";
  stored[4 * 6 + 5] = "40";
  world.store().SetString(kJacksKey, Join(stored));
  Open();
  EXPECT_EQ(CellText(0, 0), "111");
  editor->OnSelectValue(0, 0);
  // The editor takes the kind of reset from the object's name, so an empty object with the right
  // name stands in for the button.
  editor->OnClickedUp(*world.scene().CreateObject("rSingleButton"));
  world.Frame();
  EXPECT_EQ(CellText(0, 0), "250") << "the catalogue's value, not the stored one";
  EXPECT_EQ(CellText(0, 1), "222");
  // A reset does not count as a turn of the wheels or a typed pay, so this flag stays down.
  EXPECT_FALSE(editor->didChangeValue);
  editor->OnClickedUp(*world.scene().CreateObject("rRowButton"));
  world.Frame();
  EXPECT_EQ(CellText(0, 1), "500");
  EXPECT_EQ(world.store().GetString(kJacksKey, ""), Join(stored)) << "nothing stored before Okay";
  editor->OnClickedUp(*world.scene().CreateObject("rAllButton"));
  world.Frame();
  // Row 4 was never selected, so only the reset of all rows could bring back its 35.
  EXPECT_EQ(CellText(4, 4), "35");
  Okay();
  // Okay after a full reset writes the catalogue's pays under the key; the entry is replaced, not
  // removed.
  EXPECT_EQ(world.store().GetString(kJacksKey, ""), Join(*RawData::GetPaytable(kJacks)));
}

TEST_F(EditorWorld, ADamagedStoredTableOpensAsTheDefaultWithOneLogLine) {
  std::vector<std::string> stored = *RawData::GetPaytable(kJacks);
  // Index 7 is the first pay of row 1, and this text cannot be read as a number.
  stored[7] = "lots";
  world.store().SetString(kJacksKey, Join(stored));
  Open();
  EXPECT_EQ(CellText(1, 0), "50");
  EXPECT_EQ(log.CountContaining("is not used"), 1);
}

}  // namespace
