// Whole rounds at the table on the real content.
#include "tests/table/table_world.h"

namespace {

using brassmoor::CardManager;
using table_test::TableWorld;

class Round : public TableWorld {};

TEST_F(Round, OneHandDealHoldDrawIsPaid) {
  StartAt(1280, 720);
  const int64_t bank = brassmoor::Data::instance->score;
  Deal();
  EXPECT_EQ(brassmoor::Data::instance->score, bank - 1);
  EXPECT_TRUE(Master().isOpen());
  Shot("landscape_1_dealt");
  world.TapKey(engine::KeyCode::Alpha1);
  world.TapKey(engine::KeyCode::Alpha3);
  EXPECT_EQ(Master().GetHoldCardList(), (std::array<bool, 5>{true, false, true, false, false}));
  Shot("landscape_1_held");
  DrawAndFinish();
  Shot("landscape_1_drawn");
}

}  // namespace

namespace {

// The pictures to look at: rounds after the draw on 1, 10 and 100 hands in
// both orientations (only when $BRASSMOOR_SHOTS names a folder).
class Shots : public TableWorld, public ::testing::WithParamInterface<bool> {};

TEST_P(Shots, RoundsAfterTheDraw) {
  if (!std::getenv("BRASSMOOR_SHOTS")) GTEST_SKIP() << "no $BRASSMOOR_SHOTS";
  const bool portrait = GetParam();
  StartAt(portrait ? 540 : 1280, portrait ? 900 : 720);
  const std::string o = portrait ? "portrait" : "landscape";
  for (int hands : {1, 10, 100}) {
    SetHands(hands);
    Deal();
    world.TapKey(engine::KeyCode::Alpha2);
    world.TapKey(engine::KeyCode::Alpha4);
    if (hands == 1) Shot(o + "_1_held");
    DrawAndFinish();
    world.Seconds(3.0f);
    Shot(o + "_" + std::to_string(hands) + "_drawn");
  }
  // The large-index design on the 100-hand grid; its build shows the progress lights.
  Table().SetCardset("Large");
  world.Frames(4);
  Shot(o + "_design_switch");
  ASSERT_TRUE(RunUntilHeard("BetManagerSetupDone", 300));
  world.Frames(3);
  Deal();
  DrawAndFinish();
  world.Seconds(3.0f);
  Shot(o + "_100_drawn_large");
}

INSTANTIATE_TEST_SUITE_P(Orientations, Shots, ::testing::Bool());

}  // namespace
