// The pay-table editor in the running game: a pay edited and saved with Okay is
// what the next round pays, and it stays stored.
#include <gtest/gtest.h>

#include "catalogue/paytable_manager.h"
#include "core/data.h"
#include "core/post_man.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/input_field.h"
#include "menus/paytable_editor.h"
#include "menus/paytable_editor_change_coin_values.h"
#include "menus/paytable_editor_paytable.h"
#include "menus/paytable_editor_paytable_row.h"
#include "core/round_stakes.h"
#include "table/bet_manager.h"
#include "tests/support/canvas_driver.h"
#include "tests/table/table_world.h"

namespace {

// Follows one edited pay from the editor's cell to the player's score. The test types a new Flush
// pay at the current coin count, confirms it with Okay, and looks for it in the store and in the
// manager's table. It then forces a flush and checks the win and the score against the edited
// number.
class EditedRound : public table_test::TableWorld {};

TEST_F(EditedRound, ARoundAfterOkayPaysTheEditedAmount) {
  StartAt(1280, 720, "Jacks Or Better");
  const int coins = brassmoor::BetManager::instance->GetCoins();
  spy->Clear();
  Send("PaytableButtonUp");
  ASSERT_TRUE(RunUntilHeard("PopupWindowOpen", 200));
  brassmoor::PaytableEditor* editor = brassmoor::PaytableEditor::instance.get();
  ASSERT_NE(editor, nullptr);
  world.Frames(3);
  EXPECT_EQ(editor->gameName, "Jacks Or Better") << "the game at the table";

  // "Flush" (row 4) at the bet's coins: typed into its cell.
  brassmoor::PaytableEditorPaytable& table = *editor->paytable;
  // Coins count from 1 and the cells from 0, so a bet of 5 coins edits cell 4.
  engine::InputField& cell =
      *table.paytableRowArray[4]->coinValues->txtArray_input[static_cast<size_t>(coins - 1)];
  // The layout must be up to date before the cell's rectangle is read, or the tap could miss it.
  engine::Canvas::ForceUpdateCanvases();
  const engine::Rect r = engine::RectTransform::Of(cell.gameObject())->worldRect();
  world.TapAt(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
  world.backend().TypeText("4321");
  world.Frame();
  world.TapKey(engine::KeyCode::Return);
  testing_support::CanvasDriver driver(world);
  spy->Clear();
  ASSERT_TRUE(driver.Tap("OkayButton"));
  ASSERT_TRUE(RunUntilHeard("PopupWindowClosed", 200));
  EXPECT_EQ(spy->Count("PaytableUpdate"), 1);
  const std::string stored = world.store().GetString("paytable_Jacks Or Better", "");
  EXPECT_NE(stored.find("Flush;"), std::string::npos);
  // The table is a flat list with six entries per win, the name and then five pays: Flush at 5
  // coins is entry 4 * 6 + 5 = 29.
  EXPECT_EQ(brassmoor::PaytableManager::instance->GetPaytableByName("Jacks Or Better")[4 * 6 + coins], "4321");

  // Score and bet are read before the deal, since the final sum expects the bet to be taken off
  // this score.
  const int64_t bank = brassmoor::Data::instance->score;
  const int64_t bet = brassmoor::BetManager::instance->GetBet();
  Deal();
  // Five cards of one suit, neither paired nor in sequence, make a plain flush; holding them all
  // keeps the draw from replacing any.
  Master().SetCards({"2_herz", "5_herz", "9_herz", "7_herz", "K_herz"});
  Master().HoldAll(true);
  DrawAndFinish();
  EXPECT_EQ(Master().winType, "Flush");
  // With a coin multiplier of 1 and a booster of 2, the win would be 4321 * 1 * 2 = 8642.
  EXPECT_EQ(Master().winAmount, 4321 * brassmoor::BetManager::instance->GetCoinMultiplier() * brassmoor::RoundStakes::BoosterValue()) << brassmoor::RoundStakes::BoosterValue() << " " << brassmoor::BetManager::instance->GetLines();
  EXPECT_EQ(brassmoor::Data::instance->score, bank - bet + Master().winAmount);
}

}  // namespace
