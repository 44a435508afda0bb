// The window turned to the other orientation at the table: before the player
// sits down, between rounds, or in the middle of a round (the new stage waits
// for the round's end). Either way a table comes up and plays its rounds.
#include "core/post_man.h"
#include "engine/app/screen.h"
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

}  // namespace
