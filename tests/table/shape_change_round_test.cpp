// The window turned to the other orientation at the table: before the player
// sits down, between rounds, or in the middle of a round (the new stage waits
// for the round's end). Either way a table comes up and plays its rounds.
// Turned between the bet and the deal, the round is played out before the new
// stage comes; never paid and left behind.
#include "core/post_man.h"
#include "engine/app/screen.h"
#include "presentation/screen_orientation_manager.h"
#include "table/bet_manager.h"
#include "table/card_manager.h"
#include "tests/support/restart_world.h"

namespace {

enum class When { BeforeSittingDown, BetweenRounds, InTheRound, InTheRoundAndBack };

class ShapeChange : public testing_support::RestartWorld, public ::testing::WithParamInterface<When> {
 protected:
  void Round() {
    spy->Clear();
    world().TapKey(engine::KeyCode::Space);
    ASSERT_TRUE(RunUntilHeard("WaitForDraw", 300)) << Recent();
    if ((GetParam() == When::InTheRound || GetParam() == When::InTheRoundAndBack) && !turned_) Turn();
    if (GetParam() == When::InTheRoundAndBack) {
      world().Frames(3);
      engine::Screen::SetSize(1280, 720);
      world().Frames(3);
    }
    world().TapKey(engine::KeyCode::Space);
    ASSERT_TRUE(RunUntilHeard("RoundFinished", 600)) << static_cast<int>(Table().gameState) << " " << Recent();
    world().Frames(5);
  }
  void Turn() {
    engine::Screen::SetSize(720, 1280);
    turned_ = true;
  }
  bool turned_ = false;
};

TEST_P(ShapeChange, ATableComesUpAndPlays) {
  Boot(1280, 720);
  if (GetParam() == When::BeforeSittingDown) Turn();
  spy->Clear();
  world().TapKey(engine::KeyCode::Return);
  ASSERT_TRUE(RunUntilHeard("GameReady", 400));
  world().Frames(5);
  Round();
  if (GetParam() == When::BetweenRounds) Turn();
  spy->Clear();
  // A new stage brings the table up again once no round is on.
  if (GetParam() == When::BetweenRounds || GetParam() == When::InTheRound) {
    ASSERT_TRUE(RunUntilHeard("GameReady", 600)) << Recent();
  }
  world().Frames(5);
  Round();
  Round();
}

INSTANTIATE_TEST_SUITE_P(Whens, ShapeChange,
                         ::testing::Values(When::BeforeSittingDown, When::BetweenRounds, When::InTheRound,
                                           When::InTheRoundAndBack));

// A turn asked for (the options' Okay, the window reshaped) with the bet paid
// and not yet dealt: the deal waits for "BetIsPayed", which the message pool
// may put into the next pass. The turn used to go ahead in between, and the
// new stage came up with that round paid and never played, taking no bet
// again. Now the bet counts as the round begun: the turn waits for its end.
using ShapeChangeAtTheDeal = testing_support::RestartWorld;

TEST_F(ShapeChangeAtTheDeal, ATurnBetweenTheBetAndTheDealWaitsForTheRound) {
  Boot(1280, 720);
  world().TapKey(engine::KeyCode::Return);
  ASSERT_TRUE(RunUntilHeard("GameReady", 400));
  engine::Screen::SetSize(720, 1280);
  world().Frames(5);
  spy->Clear();
  testing_support::Books books;
  books.Open(Bank().score, *spy);
  brassmoor::ScreenOrientationManager& screen = *brassmoor::ScreenOrientationManager::instance;
  brassmoor::BetManager::instance->PayBet();  // the deal key's bet; "BetIsPayed" goes out in the next pass
  ASSERT_FALSE(Table().IsPlaying());
  screen.SetScreenOrientationSetting(brassmoor::Orientation::Portrait);
  screen.Update();  // its frame step before the messages go out
  ASSERT_TRUE(RunUntilHeard("WaitForDraw", 300)) << Recent();
  EXPECT_FALSE(spy->Heard("OnChangeScreenOrientation")) << "the stage turned under the dealt round";
  world().TapKey(engine::KeyCode::Space);
  ASSERT_TRUE(RunUntilHeard("RoundFinished", 600)) << Recent();
  ASSERT_TRUE(RunUntilHeard("GameReady", 600)) << "the new stage's table: " << Recent();
  world().Frames(5);
  books.Follow(*spy);
  EXPECT_EQ(Bank().score, books.expected()) << Recent();
  // The new table takes the next bet and plays it.
  spy->Clear();
  world().TapKey(engine::KeyCode::Space);
  ASSERT_TRUE(RunUntilHeard("WaitForDraw", 300)) << static_cast<int>(Table().gameState) << " " << Recent();
  world().TapKey(engine::KeyCode::Space);
  ASSERT_TRUE(RunUntilHeard("RoundFinished", 600)) << Recent();
}

}  // namespace
