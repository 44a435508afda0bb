// The help popup and the pay-table editor in the running game, in a wide and a
// tall window: what opens, for which game, and screenshots of each (into
// $BRASSMOOR_SHOTS when it is set).
#include <gtest/gtest.h>

#include "core/post_man.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"
#include "menus/paytable_editor.h"
#include "menus/paytable_editor_change_coin_values.h"
#include "menus/paytable_editor_paytable.h"
#include "menus/paytable_editor_paytable_row.h"
#include "menus/ui_help_menu_paytable.h"
#include "tests/table/table_world.h"

namespace {

// Plays the real table in two window shapes, the bool parameter choosing 720x1280 or 1280x720, and
// opens popups by sending the button messages a player's press would send. Each test starts a
// named game, opens a popup, checks that its singleton exists and then its contents. The spy's
// record of messages tells when a popup has opened or closed, so it is cleared before the message
// whose effect is awaited.
class EditorAndHelp : public table_test::TableWorld, public ::testing::WithParamInterface<bool> {
 protected:
  bool portrait() const { return GetParam(); }
  int width() const { return portrait() ? 720 : 1280; }
  int height() const { return portrait() ? 1280 : 720; }
  std::string Tag() const { return portrait() ? "portrait" : "landscape"; }
  // The spy is emptied first so that an earlier popup's message cannot end the wait at once. A
  // failed assertion here leaves only this helper, not the calling test, so callers still check
  // the popup's instance for null.
  void Open(const std::string& button) {
    spy->Clear();
    Send(button);
    ASSERT_TRUE(RunUntilHeard("PopupWindowOpen", 200));
    world.Frames(10);
  }
  void Close() {
    spy->Clear();
    Send("MenuCloseButtonUp");
    ASSERT_TRUE(RunUntilHeard("PopupWindowClosed", 200));
  }
};

TEST_P(EditorAndHelp, HelpOfANaturalGame) {
  StartAt(width(), height(), "Jacks Or Better");
  Open("HelpButtonUp");
  brassmoor::UIHelpMenuPaytable* page = brassmoor::UIHelpMenuPaytable::instance.get();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->gameName, "Jacks Or Better");
  Shot("help_natural_" + Tag());
  Close();
}

TEST_P(EditorAndHelp, HelpOfAWildGame) {
  StartAt(width(), height(), "Deuces Wild");
  Open("HelpButtonUp");
  brassmoor::UIHelpMenuPaytable* page = brassmoor::UIHelpMenuPaytable::instance.get();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->gameName, "Deuces Wild");
  EXPECT_TRUE(page->cardList[0]->sprite) << "the example cards have faces";
  Shot("help_wild_" + Tag());
}

TEST_P(EditorAndHelp, EditorWithASelectedCell) {
  StartAt(width(), height(), "Jacks Or Better");
  Open("PaytableButtonUp");
  brassmoor::PaytableEditor* editor = brassmoor::PaytableEditor::instance.get();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->gameName, "Jacks Or Better");
  editor->OnSelectValue(4, 2);
  world.Frames(30);
  Shot("editor_" + Tag());
  Close();
}

TEST_P(EditorAndHelp, EscapeFirstRevertsATypedCellThenCloses) {
  StartAt(width(), height(), "Jacks Or Better");
  Open("PaytableButtonUp");
  brassmoor::PaytableEditor* editor = brassmoor::PaytableEditor::instance.get();
  ASSERT_NE(editor, nullptr);
  // The first row's first coin column, whose stored pay is 250 in this game.
  engine::InputField& cell = *editor->paytable->paytableRowArray[0]->coinValues->txtArray_input[0];
  world.TapKey(engine::KeyCode::Return);  // starts typing in the selected cell
  ASSERT_TRUE(cell.isFocused());
  world.backend().TypeText("5");
  world.Frame();
  // Cleared here so that the check below hears only what the first Escape sends.
  spy->Clear();
  world.TapKey(engine::KeyCode::Escape);
  world.Frames(5);
  EXPECT_FALSE(cell.isFocused());
  // The typed 5 is dropped and the old pay is back.
  EXPECT_EQ(cell.text(), "250");
  EXPECT_FALSE(spy->Heard("CloseMenu")) << "the first Escape belongs to the cell";
  // The cell has lost the focus by now, so this Escape closes the popup.
  world.TapKey(engine::KeyCode::Escape);
  EXPECT_TRUE(RunUntilHeard("PopupWindowClosed", 200));
}

// Bool() yields false and true, so every test above runs once in landscape and once in portrait.
INSTANTIATE_TEST_SUITE_P(Shapes, EditorAndHelp, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "portrait" : "landscape"; });

}  // namespace
