// The selector wheel on the real stage moulds: opening, dragging, flinging,
// tapping, the keyboard steps, the limits, freezing and the tiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "content/content.h"
#include "core/post_man.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/app/log.h"
#include "engine/app/resources.h"
#include "engine/app/screen.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/game_button.h"
#include "presentation/game_selector.h"
#include "presentation/game_selector_rotator.h"
#include "presentation/swipe_button.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"
#include "tests/support/log_capture.h"

namespace {

using brassmoor::GameButton;
using brassmoor::GameSelector;
using State = brassmoor::GameSelector::GameSelectorState;

// Drives the selector wheel through simulated pointer input, direct calls and popup messages, then
// reads back its state, angle, highlighted tile, stored index and the messages a spy heard. Build
// must come first in each test of this fixture: it sets the screen, loads the stage mould and
// waits for the wheel's set-up. The stored index outlives a stage, so tests write or clear it
// before Build to choose the starting tile, and destroy the stage before building another. Tiles
// stand 15 degrees apart, so tile 2 faces the front at 30 degrees.
class Wheel : public ::testing::Test {
 protected:

  // The size is set before the mould is loaded, since orientation decides both the mould and the
  // direction of turning. The ASSERT macros need a void function, and a failure here leaves only
  // Build, not the calling test.
  void Build(bool portrait) {
    engine::Screen::SetSize(portrait ? 540 : 1280, portrait ? 900 : 720);
    content::RegisterAll();
    world.Frame();
    // Called for its effect alone; the popup tests later send through PostMan::instance.
    world.postMan();
    spy = world.scene().CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
    stage = engine::Resources::Instantiate(engine::Resources::Load(portrait ? "Moulds/portrait" : "Moulds/landscape"));
    ASSERT_NE(stage, nullptr);
    wheel = stage->GetComponentInChildren<GameSelector>();
    ASSERT_NE(wheel, nullptr);
    wheel->Init();
    world.Frames(2);  // set-up runs on the frame after the first Init
    ASSERT_TRUE(wheel->setupDone);
    // Drops whatever was heard during set-up, so message counts in the tests start from zero.
    spy->Clear();
  }

  // The index is not range-checked, so callers must stay within the eleven tiles, 0 to 10.
  GameButton* Tile(int i) const { return wheel->buttonList[static_cast<size_t>(i)].get(); }
  glm::vec2 ScreenOf(glm::vec3 p) const {
    const glm::vec3 s = wheel->cam->WorldToScreenPoint(p);
    return {s.x, s.y};
  }
  glm::vec2 FrontOfWheel() const { return ScreenOf(wheel->transform().position()); }
  // A finger put down at `from`, moved by `step` pixels in each of `frames` frames.
  void Drag(glm::vec2 from, glm::vec2 step, int frames, bool release = true) {
    world.backend().PressPointer(from.x, from.y);
    // The press gets a frame of its own, so the touch starts at `from` before the first movement
    // arrives.
    world.Frame();
    for (int i = 1; i <= frames; ++i) {
      // Each position is worked out from `from` rather than from the last one, so step {0, 25}
      // over 5 frames ends exactly 125 pixels away.
      const glm::vec2 p = from + step * static_cast<float>(i);
      world.backend().MovePointer(p.x, p.y);
      world.Frame();
    }
    // With release false the finger stays down when the call returns, and the test has to lift it
    // itself.
    if (release) {
      world.backend().ReleasePointer();
      world.Frame();
    }
  }
  // The frame limit keeps a wheel that never settles from hanging the test; the result is then
  // false. A wheel already at rest returns true without running a frame.
  bool RunUntilAtRest(int maxFrames = 600) {
    for (int i = 0; i < maxFrames && wheel->gameSelectorState() != State::WAIT; ++i) world.Frame();
    return wheel->gameSelectorState() == State::WAIT;
  }
  // Measured from where the wheel stands now, so during a drag or a spin it can differ from
  // lastCurrentGameIndex. The tests use the result as an index into the tile list.
  int CentreIndex() const { return wheel->GetClosestButtonToCenter()->id; }
  int SelectMessages() const {
    int n = 0;
    // A search limited to position 0 matches only types that begin with the prefix; one that has
    // it further in does not count.
    for (const auto& r : spy->records)
      if (r.type.rfind("SelectGame_", 0) == 0) ++n;
    return n;
  }

  testing_support::TestWorld world;
  testing_support::MsgSpy* spy = nullptr;
  engine::GameObject* stage = nullptr;
  GameSelector* wheel = nullptr;
};

// ---------------------------------------------------------------- opening

TEST_F(Wheel, FirstStartOpensOnTheThirdGameInBothOrientations) {
  for (bool portrait : {true, false}) {
    SCOPED_TRACE(portrait ? "portrait" : "landscape");
    // The portrait round leaves "2" in the store. Without clearing it, the landscape round would
    // read that value and no longer test a first start.
    world.store().DeleteAll();
    Build(portrait);
    EXPECT_EQ(wheel->lastCurrentGameIndex(), 2);
    EXPECT_EQ(world.store().GetString("GameSelector_lastCurrentGameIndex", ""), "2");
    EXPECT_EQ(CentreIndex(), 2);
    EXPECT_EQ(wheel->selectedButton.get(), Tile(2));
    EXPECT_NEAR(wheel->GetRotatorEulerAngle(), wheel->GetAngleByIndexReal(2), 1e-3f);
    EXPECT_EQ(wheel->buttonList.size(), 11u);
    world.scene().DestroyImmediate(stage);
  }
}

TEST_F(Wheel, AStoredIndexOutsideTheListOrUnreadableFallsBackSafely) {
  struct Case {
    const char* stored;
    int index;
  };
  // With eleven games "40" is cut to the last index, 10, and "-3" to 0. Text that is no number
  // gives 2, the same tile as a first start, and "6" is taken as it is.
  for (const Case c : {Case{"40", 10}, Case{"-3", 0}, Case{"abc", 2}, Case{"6", 6}}) {
    world.store().SetString("GameSelector_lastCurrentGameIndex", c.stored);
    Build(true);
    EXPECT_EQ(wheel->lastCurrentGameIndex(), c.index) << c.stored;
    EXPECT_EQ(CentreIndex(), c.index) << c.stored;
    world.scene().DestroyImmediate(stage);
  }
}

TEST_F(Wheel, InitSnapsBackToTheLastChosenGameAndAnnouncesItself) {
  Build(true);
  Drag(FrontOfWheel() - glm::vec2(0.0f, 60.0f), {0.0f, 25.0f}, 5);  // left coasting elsewhere
  ASSERT_EQ(wheel->gameSelectorState(), State::SPIN);
  world.Frames(5);
  // Makes sure the wheel has really left tile 2, since otherwise the snap back below would prove
  // nothing.
  ASSERT_NE(CentreIndex(), 2);
  wheel->Init();
  EXPECT_EQ(wheel->gameSelectorState(), State::WAIT);
  // Coasting past other tiles has not changed the current game, so Init returns to tile 2, at 2 *
  // 15 = 30 degrees.
  EXPECT_EQ(CentreIndex(), 2);
  EXPECT_NEAR(wheel->GetRotatorEulerAngle(), 30.0f, 1e-3f);
  world.Frame();
  EXPECT_TRUE(spy->Heard("GameSelectorReady"));
}

// ---------------------------------------------------------------- touch

TEST_F(Wheel, AWheelAtRestHighlightsTheTileFacingTheFrontWithoutChoosingIt) {
  struct Case {
    const char* what;
    glm::vec2 from, step;
    int frames;
  };
  // A fling that coasts, and a slow drag that stops under the finger.
  for (const Case c : {Case{"fling", {0.0f, -60.0f}, {0.0f, 25.0f}, 5}, Case{"drag", {0.0f, 0.0f}, {0.0f, -6.0f}, 12}}) {
    SCOPED_TRACE(c.what);
    world.store().DeleteAll();
    Build(true);
    const float before = wheel->GetRotatorEulerAngle();
    Drag(FrontOfWheel() + c.from, c.step, c.frames);
    ASSERT_TRUE(RunUntilAtRest());
    // More than 15 degrees is more than one tile spacing, so another tile must have come to the
    // front.
    EXPECT_GT(std::abs(wheel->GetRotatorEulerAngle() - before), 15.0f);
    const int centre = CentreIndex();
    ASSERT_NE(centre, 2);
    // Coming to rest moves the highlight and the current index but sends no choice; only
    // SelectGame or a tap does that.
    EXPECT_EQ(SelectMessages(), 0);
    EXPECT_EQ(wheel->selectedButton.get(), Tile(centre));
    EXPECT_EQ(wheel->lastCurrentGameIndex(), centre);
    // The arrows step on from what faces the front, and Return takes it.
    int chosen = centre;
    // The drag turns toward the earlier games, so a tile after the centre one is sure to exist.
    // Wrapping the text in a string compares its characters and not the pointers.
    if (std::string(c.what) == "drag") {
      wheel->UpdateGameIndex(1);
      ASSERT_TRUE(RunUntilAtRest());
      chosen = centre + 1;
      EXPECT_EQ(CentreIndex(), chosen);
    }
    wheel->SelectGame(nullptr);
    world.Frame();
    EXPECT_TRUE(spy->Heard("SelectGame_" + Tile(chosen)->name()));
    world.scene().DestroyImmediate(stage);
  }
}

TEST_F(Wheel, ReturnOrAnArrowWhileCoastingStopsTheWheelOnTheTileInFront) {
  Build(true);
  Drag(FrontOfWheel() - glm::vec2(0.0f, 60.0f), {0.0f, 25.0f}, 5);
  ASSERT_EQ(wheel->gameSelectorState(), State::SPIN);
  world.Frames(8);
  // The wheel must still be moving at this point, or the test would only repeat the case of a
  // wheel at rest.
  ASSERT_EQ(wheel->gameSelectorState(), State::SPIN);
  const int centre = CentreIndex();
  ASSERT_GT(centre, 3);
  wheel->SelectGame(nullptr);
  world.Frame();
  EXPECT_TRUE(spy->Heard("SelectGame_" + Tile(centre)->name()));
  EXPECT_EQ(wheel->gameSelectorState(), State::WAIT);

  // A chosen wheel takes no further input until Init, so the arrow half of the test has to enter
  // it again first.
  wheel->Init();
  Drag(FrontOfWheel() - glm::vec2(0.0f, 60.0f), {0.0f, 25.0f}, 5);
  world.Frames(8);
  ASSERT_EQ(wheel->gameSelectorState(), State::SPIN);
  const int from = CentreIndex();
  wheel->UpdateGameIndex(-1);
  ASSERT_TRUE(RunUntilAtRest());
  // The step counts from the tile that was in front when the arrow came, not from the game chosen
  // earlier.
  EXPECT_EQ(CentreIndex(), from - 1);
}

TEST_F(Wheel, ReturnWhileDraggingChoosesTheTileInFront) {
  Build(true);
  Drag(FrontOfWheel() - glm::vec2(0.0f, 60.0f), {0.0f, 12.0f}, 8, false);  // the button still held
  ASSERT_EQ(wheel->gameSelectorState(), State::TOUCH);
  const int front = CentreIndex();
  ASSERT_NE(front, 2);
  wheel->SelectGame(nullptr);
  world.Frame();
  // The choice is made while the finger is still down; on failure the spy's keys are printed to
  // show what was heard instead.
  EXPECT_TRUE(spy->Heard("SelectGame_" + Tile(front)->name())) << ::testing::PrintToString(spy->Keys());
  world.backend().ReleasePointer();
  world.Frame();
  ASSERT_TRUE(RunUntilAtRest());
  // Lifting the finger after the choice must not count as a tap or a new rest position: there is
  // still one message and the same index.
  EXPECT_EQ(SelectMessages(), 1);
  EXPECT_EQ(wheel->lastCurrentGameIndex(), front);
}

TEST_F(Wheel, ATapChoosesTheTileUnderTheFinger) {
  Build(true);
  const glm::vec2 at = ScreenOf(Tile(3)->transform().position());
  // One pixel of movement stays under the tap threshold, so the release picks the tile at that
  // point instead of starting a spin.
  Drag(at, {0.0f, 1.0f}, 1);  // a finger that moves less than a degree still taps
  world.Frame();
  EXPECT_TRUE(spy->Heard("SelectGame_Deuces Wild"));
  EXPECT_EQ(wheel->lastCurrentGameIndex(), 3);
  EXPECT_EQ(wheel->selectedButton.get(), Tile(3));
  EXPECT_EQ(world.store().GetString("GameSelector_lastCurrentGameIndex", ""), "3");
}

// A point on a tile's outer part, pulled into the window: the part of an end
// tile that shows at the window's edge or at the end of the wheel's band.
glm::vec2 OuterPart(glm::vec2 centre, glm::vec2 outward) {
  const glm::vec2 p = centre + outward;
  // Keeps the point at least 6 pixels inside the window. In a window 1280 wide, a centre at x =
  // 1250 moved out by 60 gives 1310, which is cut to 1274.
  return {std::clamp(p.x, 6.0f, static_cast<float>(engine::Screen::width()) - 6.0f),
          std::clamp(p.y, 6.0f, static_cast<float>(engine::Screen::height()) - 6.0f)};
}

TEST_F(Wheel, AClickOnAHalfHiddenTileAtEitherEndOpensThatTile) {
  struct Case {
    bool portrait;
    const char* stored;
    int tile;
    glm::vec2 outward;  // pixels from the tile's centre toward the wheel's end
  };
  // The landscape cases tap tiles three places from the front, 45 degrees round, and the portrait
  // ones tiles four places away, 60 degrees round, once toward each end of the wheel.
  for (const Case c : {Case{false, "2", 5, {60.0f, 0.0f}}, Case{false, "6", 3, {-60.0f, 0.0f}},
                       Case{true, "2", 6, {0.0f, -20.0f}}, Case{true, "6", 2, {0.0f, 15.0f}}}) {
    SCOPED_TRACE(std::string(c.portrait ? "portrait " : "landscape ") + c.stored);
    world.store().SetString("GameSelector_lastCurrentGameIndex", c.stored);
    Build(c.portrait);
    const glm::vec2 at = OuterPart(ScreenOf(Tile(c.tile)->transform().position()), c.outward);
    world.TapAt(at.x, at.y);
    world.Frame();
    EXPECT_TRUE(spy->Heard("SelectGame_" + Tile(c.tile)->name())) << ::testing::PrintToString(spy->Keys());
    EXPECT_EQ(wheel->lastCurrentGameIndex(), c.tile);
    world.scene().DestroyImmediate(stage);
  }
}

TEST_F(Wheel, AClickWhereNoTileIsShownOpensNothing) {
  Build(false);
  // Left of the first game, on the band of the wheel where no tile is drawn
  // (the tile nearest to it is not the one tapped).
  const glm::vec2 first = ScreenOf(Tile(0)->transform().position());
  world.TapAt(first.x - 150.0f, first.y);
  // The second frame gives a message that arrives late the chance to be heard before the count is
  // taken.
  world.Frames(2);
  EXPECT_EQ(SelectMessages(), 0) << ::testing::PrintToString(spy->Keys());
}

TEST_F(Wheel, WhileDraggedTheFrameFollowsTheTileInFront) {
  Build(true);
  GameButton* before = wheel->selectedButton.get();
  Drag(FrontOfWheel() - glm::vec2(0.0f, 60.0f), {0.0f, 12.0f}, 8, false);  // the button still held
  ASSERT_EQ(wheel->gameSelectorState(), State::TOUCH);
  GameButton* front = Tile(CentreIndex());
  ASSERT_NE(front, before);
  EXPECT_EQ(wheel->selectedButton.get(), front);
  // The frame is hung under the tile's own transform, so it travels with that tile while the wheel
  // turns.
  EXPECT_EQ(wheel->buttonSelectFrame->transform().parent(), &front->transform());
  world.backend().ReleasePointer();
  world.Frame();
  ASSERT_TRUE(RunUntilAtRest());
  EXPECT_EQ(SelectMessages(), 0);
}

TEST_F(Wheel, AChosenWheelTakesNoSecondChoiceUntilItIsEnteredAgain) {
  Build(true);
  const glm::vec2 at = ScreenOf(Tile(3)->transform().position());
  world.TapAt(at.x, at.y);
  world.Frame();
  // This first choice closes the wheel; the attempts below go through the tap, Return, arrow and
  // drag paths in turn, as each of them could change the current game.
  ASSERT_EQ(SelectMessages(), 1);
  // A double click, Return, an arrow or a drag while the table is being
  // brought up neither choose again nor change the current game.
  const glm::vec2 next = ScreenOf(Tile(4)->transform().position());
  world.TapAt(next.x, next.y);
  wheel->SelectGame(nullptr);
  wheel->UpdateGameIndex(1);
  world.Frame();
  Drag(FrontOfWheel() - glm::vec2(0.0f, 60.0f), {0.0f, 25.0f}, 5);
  ASSERT_TRUE(RunUntilAtRest());
  EXPECT_EQ(SelectMessages(), 1);
  EXPECT_EQ(wheel->lastCurrentGameIndex(), 3);
  EXPECT_EQ(wheel->GetCurrentGameName(), "Deuces Wild");
  EXPECT_EQ(world.store().GetString("GameSelector_lastCurrentGameIndex", ""), "3");
  // Back from the table: the wheel stands on the chosen game and takes choices again.
  wheel->Init();
  EXPECT_EQ(CentreIndex(), 3);
  wheel->SelectGame(nullptr);
  world.Frame();
  // One message comes from the tap at the start and one from this last choice, so none of the
  // attempts in between got through.
  EXPECT_EQ(spy->Count("SelectGame_Deuces Wild"), 2);
}

TEST_F(Wheel, ATapOnACoastingWheelStopsItAndChoosesNothing) {
  Build(true);
  Drag(FrontOfWheel() - glm::vec2(0.0f, 60.0f), {0.0f, 25.0f}, 5);
  ASSERT_EQ(wheel->gameSelectorState(), State::SPIN);
  const glm::vec2 at = FrontOfWheel();
  world.TapAt(at.x, at.y);
  world.Frame();
  EXPECT_EQ(wheel->gameSelectorState(), State::WAIT);
  // The tap lands on the front tile, yet the touch is used up by stopping the wheel.
  EXPECT_EQ(SelectMessages(), 0);
}

TEST_F(Wheel, AReversedDragKeepsOnlyTheSamplesAfterTheTurn) {
  Build(true);
  const glm::vec2 start = FrontOfWheel();
  world.backend().PressPointer(start.x, start.y);
  world.Frame();
  glm::vec2 p = start;
  for (int i = 0; i < 4; ++i) {
    p.y -= 15.0f;
    world.backend().MovePointer(p.x, p.y);
    world.Frame();
  }
  ASSERT_FALSE(wheel->velList.empty());
  // Zero counts as positive here and in the loop below, so both comparisons must use the same >=
  // test.
  const bool firstSign = wheel->velList.back() >= 0.0f;
  for (int i = 0; i < 3; ++i) {
    p.y += 15.0f;
    world.backend().MovePointer(p.x, p.y);
    world.Frame();
  }
  ASSERT_FALSE(wheel->velList.empty());
  // Three frames have passed since the turn, so a longer list would still hold samples from the
  // first direction.
  EXPECT_LE(wheel->velList.size(), 3u);
  for (float v : wheel->velList) EXPECT_NE(v >= 0.0f, firstSign);
  world.backend().ReleasePointer();
  world.Frame();
}

TEST_F(Wheel, FlingSpeedsSetTheDeceleration) {
  Build(true);
  struct Case {
    float release, acc;
  };
  // The deceleration is three quarters of the release speed, held between 30 and 90 and given the
  // sign of the speed: 100 gives 75, -60 gives -45, 30 would give 22.5 and is raised to 30, and
  // 200 would give 150 and is cut to 90.
  for (const Case c : {Case{30.0f, 30.0f}, Case{100.0f, 75.0f}, Case{-60.0f, -45.0f}, Case{200.0f, 90.0f}}) {
    wheel->TouchStart(nullptr);
    wheel->touchMoveTest = true;
    // The older sample is half the newer one, so an average or the first entry would give a
    // different speed from the one expected.
    wheel->velList = {c.release * 0.5f, c.release};
    wheel->TouchEnd();
    EXPECT_EQ(wheel->vel, c.release) << "the newest sample is the release speed";
    EXPECT_EQ(wheel->acc, c.acc) << c.release;
    EXPECT_EQ(wheel->gameSelectorState(), State::SPIN);
    // Ends the spin, so that the next case starts from a wheel that is not moving.
    wheel->SpinStop(false);
  }
}

TEST_F(Wheel, TheWheelNeverTurnsPastTheFirstOrTheLastGame) {
  Build(true);
  // Finger down again and again: the earlier games come down until the first.
  for (int stroke = 0; stroke < 6; ++stroke) {
    Drag(FrontOfWheel() + glm::vec2(0.0f, 100.0f), {0.0f, -25.0f}, 8);
    ASSERT_TRUE(RunUntilAtRest());
  }
  EXPECT_EQ(CentreIndex(), 0);
  // The first tile stands at 0 degrees and the last at 150, so the limits here and below leave
  // less than 10 degrees of play beyond either end.
  EXPECT_GT(wheel->GetRotatorEulerAngle(), -10.0f);
  // From tile 0 there are ten places to go instead of two, hence more strokes than before.
  for (int stroke = 0; stroke < 14; ++stroke) {
    Drag(FrontOfWheel() - glm::vec2(0.0f, 100.0f), {0.0f, 25.0f}, 8);
    ASSERT_TRUE(RunUntilAtRest());
  }
  EXPECT_EQ(CentreIndex(), 10);
  EXPECT_LT(wheel->GetRotatorEulerAngle(), 160.0f);
}

TEST_F(Wheel, LandscapeTurnsSideways) {
  Build(false);
  Drag(FrontOfWheel() + glm::vec2(120.0f, 0.0f), {-40.0f, 0.0f}, 5);  // finger to the left
  ASSERT_TRUE(RunUntilAtRest());
  EXPECT_GT(CentreIndex(), 2);  // the later games came in from the right
}

// ---------------------------------------------------------------- keyboard

TEST_F(Wheel, ArrowStepsStopAtTheEnds) {
  world.store().SetString("GameSelector_lastCurrentGameIndex", "0");
  Build(true);
  wheel->UpdateGameIndex(-1);
  // No frame has run since the arrow, so the step was refused outright rather than started and
  // then stopped at the limit.
  EXPECT_EQ(wheel->gameSelectorState(), State::WAIT);
  // Build reads the stored index, so the new one has to be written before the second stage is
  // made.
  world.store().SetString("GameSelector_lastCurrentGameIndex", "10");
  world.scene().DestroyImmediate(stage);
  Build(true);
  wheel->UpdateGameIndex(1);
  EXPECT_EQ(wheel->gameSelectorState(), State::WAIT);
}

TEST_F(Wheel, AnArrowBeforeTheCommitPointIsKeptAndTakenThere) {
  struct Case {
    const char* stored;
    std::vector<int> presses;  // all before the first step's commit point
    int ends;
  };
  // Waiting presses are added up: four from 0 end on 4. From 4, +1 and -1 go to 5 and back to 4,
  // and from 8 four presses would reach 12 but stop at 10.
  for (const Case& c : {Case{"0", {1, 1}, 2}, Case{"0", {1, 1, 1, 1}, 4}, Case{"4", {1, -1}, 4},
                        Case{"8", {1, 1, 1, 1}, 10}}) {
    SCOPED_TRACE(std::string(c.stored) + " +" + std::to_string(c.presses.size()));
    world.store().SetString("GameSelector_lastCurrentGameIndex", c.stored);
    Build(true);
    // The presses come without a frame between them, so the first step cannot reach its commit
    // point before the others arrive.
    for (int p : c.presses) wheel->UpdateGameIndex(p);
    EXPECT_EQ(wheel->moveTo_index, std::stoi(c.stored) + c.presses[0]);  // the first step runs alone
    EXPECT_FALSE(wheel->CanStepNow());
    ASSERT_TRUE(RunUntilAtRest());
    EXPECT_EQ(CentreIndex(), c.ends);
    EXPECT_EQ(wheel->lastCurrentGameIndex(), c.ends);
    EXPECT_EQ(wheel->selectedButton.get(), Tile(c.ends));
    EXPECT_TRUE(wheel->CanStepNow());
    world.scene().DestroyImmediate(stage);
  }
}

TEST_F(Wheel, SteppingOnMovesTheHighlightFrameWithoutFlicker) {
  Build(true);
  engine::SpriteRenderer* frame = wheel->buttonSelectFrame.get();
  ASSERT_NE(frame, nullptr);
  world.Frames(10);
  ASSERT_EQ(frame->color.a, wheel->selectFrameAlpha);
  for (int i = 0; i < 3; ++i) wheel->UpdateGameIndex(1);
  // The -1 means that tile 3 has not been seen selected yet, so only its first frame is recorded.
  // The other value starts at 1 and falls to the lowest alpha seen on tiles 4 and 5.
  float firstStep = -1.0f, steppingOn = 1.0f;
  for (int i = 0; i < 300 && wheel->gameSelectorState() != State::WAIT; ++i) {
    world.Frame();
    if (wheel->selectedButton.get() == Tile(3) && firstStep < 0.0f) firstStep = frame->color.a;
    if (wheel->selectedButton.get() == Tile(4) || wheel->selectedButton.get() == Tile(5))
      steppingOn = std::min(steppingOn, frame->color.a);
  }
  EXPECT_EQ(CentreIndex(), 5);
  EXPECT_EQ(firstStep, 0.0f);  // a step from rest fades the frame in anew
  // Steps that follow without a rest must keep the frame visible; a restart from zero on tile 4 or
  // 5 would pull the minimum below this bound.
  EXPECT_GT(steppingOn, 0.3f * wheel->selectFrameAlpha);
  world.Frames(10);
  EXPECT_EQ(frame->color.a, wheel->selectFrameAlpha);
  EXPECT_EQ(&frame->transform().parent()->gameObject(), &Tile(5)->gameObject());
}

TEST_F(Wheel, AfterTheCommitPointANewStepStartsWhereTheWheelStands) {
  world.store().SetString("GameSelector_lastCurrentGameIndex", "0");
  Build(true);
  wheel->UpdateGameIndex(1);
  // The loop stops at the commit point, where the index and the highlight already belong to tile 1
  // although the wheel has not reached its 15 degrees.
  for (int i = 0; i < 30 && !wheel->moveTo_isReady; ++i) world.Frame();
  ASSERT_TRUE(wheel->moveTo_isReady);
  EXPECT_EQ(wheel->lastCurrentGameIndex(), 1);
  EXPECT_EQ(wheel->selectedButton.get(), Tile(1));
  const float standing = wheel->GetRotatorEulerAngle();
  ASSERT_LT(standing, 15.0f);
  wheel->UpdateGameIndex(1);
  EXPECT_EQ(wheel->moveTo_index, 2);
  // Starting from the angle the wheel stands at, and not from tile 1's own angle, keeps it from
  // jumping when the second step begins.
  EXPECT_EQ(wheel->moveTo_fromAngle, standing);
  ASSERT_TRUE(RunUntilAtRest());
  EXPECT_EQ(CentreIndex(), 2);
}

TEST_F(Wheel, AKeyboardStepEndsOnTheTileInWellUnderASecond) {
  Build(true);
  // The capture has to exist before the step starts, since the lines checked below are written
  // while it runs.
  testing_support::LogCapture log;
  wheel->UpdateGameIndex(1);
  int frames = 0;
  // The limit of 300 only stops an endless loop; the speed itself is checked by the bound of 30
  // below.
  while (wheel->gameSelectorState() == State::MoveTo && frames < 300) {
    world.Frame();
    ++frames;
  }
  const std::vector<std::string> lines = log.Texts();
  EXPECT_LT(frames, 30);  // at 30 frames a second
  EXPECT_NEAR(wheel->GetRotatorEulerAngle(), 45.0f, 1e-3f);
  EXPECT_EQ(wheel->lastCurrentGameIndex(), 3);
  // The end of the step writes two lines that begin with their own text.
  auto begins = [&](const std::string& head) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(head, 0) == 0; });
  };
  // Both heads are compared character by character, double spaces included, while the values that
  // follow them are left open.
  EXPECT_TRUE(begins("movto stop... factor = "));
  EXPECT_TRUE(begins("movto stop...  angle after 2  = "));
}

TEST_F(Wheel, WithTenthSecondFramesTheFirstStepArrives) {
  Build(false);
  world.backend().SetFixedStep(0.1);
  world.Frame();
  wheel->UpdateGameIndex(-1);
  // A single 0.1 s frame covers the whole step, so the commit point and the end fall into the same
  // frame and the wheel must still land exactly on tile 1.
  world.Frame();
  EXPECT_EQ(wheel->gameSelectorState(), State::WAIT);
  EXPECT_EQ(CentreIndex(), 1);
  EXPECT_NEAR(wheel->GetRotatorEulerAngle(), wheel->GetAngleByIndexReal(1), 1e-3f);
}

// ---------------------------------------------------------------- popups

TEST_F(Wheel, APopupFreezesTheWheelAndEndsATouch) {
  Build(true);
  Drag(FrontOfWheel(), {0.0f, -10.0f}, 3, false);
  ASSERT_EQ(wheel->gameSelectorState(), State::TOUCH);
  brassmoor::PostMan::instance->SendMessage("NewPopupWindow", std::string("OptionsMenu"));
  world.Frame();
  EXPECT_EQ(wheel->gameSelectorState(), State::WAIT);
  EXPECT_FALSE(wheel->isTouched());
  // The tiles' colliders go off with the freeze, and the check after the popup closes makes sure
  // they come back on.
  EXPECT_FALSE(Tile(0)->gameObject().GetComponent<engine::BoxCollider2D>()->enabled());
  world.backend().ReleasePointer();
  world.Frame();
  // A press while frozen starts nothing.
  Drag(FrontOfWheel(), {0.0f, -20.0f}, 3);
  EXPECT_EQ(wheel->gameSelectorState(), State::WAIT);
  EXPECT_EQ(SelectMessages(), 0);

  brassmoor::PostMan::instance->SendMessage("PopupWindowClosed", std::string("OptionsMenu"));
  world.Frame();
  EXPECT_TRUE(Tile(0)->gameObject().GetComponent<engine::BoxCollider2D>()->enabled());
  // The same kind of gesture that was ignored a moment ago now sets the wheel spinning, which
  // shows that the freeze was lifted completely.
  Drag(FrontOfWheel(), {0.0f, 25.0f}, 5);
  EXPECT_EQ(wheel->gameSelectorState(), State::SPIN);
  // A coasting wheel keeps coasting while frozen.
  brassmoor::PostMan::instance->SendMessage("NewPopupWindow", std::string("OptionsMenu"));
  world.Frame();
  EXPECT_EQ(wheel->gameSelectorState(), State::SPIN);
}

// ---------------------------------------------------------------- swipe buttons

TEST_F(Wheel, SwipeButtonsTurnTheWheelWhileHeld) {
  Build(true);
  // The child with its sprite is made before the button component is added. The two buttons differ
  // only in name, so their directions, -1 and 1, must come from it.
  auto make = [&](const char* name) {
    engine::GameObject* go = world.scene().CreateObject(name);
    world.scene().CreateObject("background", &go->transform())->AddComponent<engine::SpriteRenderer>();
    return go->AddComponent<brassmoor::SwipeButton>();
  };
  brassmoor::SwipeButton* right = make("swipe_right");
  brassmoor::SwipeButton* left = make("swipe_left");
  world.Frame();
  EXPECT_EQ(right->dir, -1);
  EXPECT_EQ(left->dir, 1);
  const float before = wheel->GetRotatorEulerAngle();
  left->OnPointerDown();
  EXPECT_EQ(wheel->swipeButtonDir, 1);
  world.Frames(10);
  left->OnPointerUp();
  EXPECT_EQ(wheel->swipeButtonDir, 0);
  world.Frame();
  const float after = wheel->GetRotatorEulerAngle();
  EXPECT_NE(after, before);
  world.Frames(5);
  // Compared exactly, without a tolerance: a snap toward a multiple of 15 degrees would show up as
  // a change within these five frames.
  EXPECT_EQ(wheel->GetRotatorEulerAngle(), after);  // it stops at once and is not snapped
  EXPECT_EQ(SelectMessages(), 0);
  ASSERT_NE(CentreIndex(), 2);
  EXPECT_EQ(wheel->selectedButton.get(), Tile(CentreIndex()));  // what stopped in front is current
  EXPECT_EQ(wheel->lastCurrentGameIndex(), CentreIndex());
}

// ---------------------------------------------------------------- tiles and the touch surface

TEST_F(Wheel, ATouchCutOffByPuttingTheWheelAwayIsDropped) {
  Build(true);
  Drag(FrontOfWheel(), {0.0f, 10.0f}, 2, false);
  ASSERT_TRUE(wheel->isTouched());
  wheel->gameObject().SetActive(false);  // a game starts while the finger is down
  // The finger is lifted while the wheel is inactive, so the wheel gets no chance to see the
  // release and Init has to clear the touch.
  world.backend().ReleasePointer();
  world.Frame();
  wheel->gameObject().SetActive(true);
  wheel->Init();
  EXPECT_FALSE(wheel->isTouched());
  const float angle = wheel->GetRotatorEulerAngle();
  // If the old touch were still held, this movement would turn the wheel.
  world.backend().MovePointer(10.0f, 10.0f);
  world.Frames(3);
  EXPECT_EQ(wheel->GetRotatorEulerAngle(), angle);
}

TEST_F(Wheel, TilesFadeShrinkAndHideTheBackHalf) {
  Build(true);
  GameButton* front = Tile(2);
  GameButton* side = Tile(5);  // 45 degrees round
  GameButton* back = Tile(10);  // 120 degrees round: behind the axis
  EXPECT_NEAR(front->GetDistanceFactor(), 0.0f, 1e-4f);
  EXPECT_NEAR(front->transform().localScale.x, 1.0f, 1e-4f);
  EXPECT_GT(side->GetDistanceFactor(), 0.5f);
  EXPECT_LT(side->transform().localScale.x, 0.97f);
  EXPECT_FALSE(back->background->activeSelf());
  EXPECT_TRUE(front->background->activeSelf());
  // The flash does not restart while it runs.
  front->SetTouch(true);
  world.Frames(3);
  // The second SetTouch must leave the running time alone; setting it back would let repeated
  // touches prolong the flash without end.
  const float t = front->stateTime;
  front->SetTouch(true);
  EXPECT_EQ(front->stateTime, t);
  world.Frames(10);
  EXPECT_EQ(front->gameState, GameButton::NOTHING);
  EXPECT_EQ(front->currentColor, wheel->defaultColor);
}

TEST_F(Wheel, ATileWithoutAPictureKeepsItsLookAndTheWheelStillTurns) {
  Build(true);
  GameButton* bare = Tile(3);
  bare->sr.reset();  // as if the sheet had no picture for the game
  const glm::vec3 scale = bare->transform().localScale;
  // Called directly so that the update meets the bare tile at once; its scale must be left exactly
  // as it was.
  wheel->UpdateButtons();
  EXPECT_EQ(bare->transform().localScale, scale);
  wheel->UpdateGameIndex(1);
  ASSERT_TRUE(RunUntilAtRest());
  EXPECT_EQ(CentreIndex(), 3);
  wheel->SelectGame(nullptr);
  world.Frame();
  EXPECT_TRUE(spy->Heard("SelectGame_Deuces Wild"));
}

TEST(WheelTouch, AQuarterTurnOfTheFingerIsNinetyDegreesSignedByThePerpendicular) {
  testing_support::TestWorld world;
  auto* surface = world.scene().CreateObject("cylinder")->AddComponent<brassmoor::GameSelectorRotator>();
  // The screen's shape decides which two axes of a point are used, so it is set before an angle is
  // asked for.
  engine::Screen::SetSize(540, 900);  // portrait: directions are (z, y)
  surface->currentLookDir = {-1.0f, 0.0f};
  // The sign of the angle is read from this vector, so it must be worked out again whenever the
  // look direction changes.
  surface->currentLookDirPerp = brassmoor::GameSelectorRotator::Perpendicular(surface->currentLookDir);
  // (0, 1) lies on the positive side of the perpendicular (0, 1): negative.
  EXPECT_NEAR(surface->GetLookAngle({0.0f, 1.0f, 0.0f}), -90.0f, 1e-3f);
  EXPECT_NEAR(surface->GetLookAngle({0.0f, -1.0f, 0.0f}), 90.0f, 1e-3f);
  // A vector of zero length has no direction; the function returns 0 for it rather than the result
  // of a division by zero.
  EXPECT_EQ(brassmoor::GameSelectorRotator::UnsignedAngle({0, 0}, {1, 0}), 0.0f);
}

}  // namespace
