// The cover between the two halves of the stage on the real content: every
// change fades over frames that are drawn, also on a machine whose frames grow
// long while the new stage is built behind the cover, and a key let go while
// the wheel is not yet there is acted on once it is.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/scenes.h"
#include "core/game.h"
#include "core/post_man.h"
#include "engine/app/screen.h"
#include "presentation/enter_exit_stage.h"
#include "presentation/game_selector.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::Game;
using testing_support::MsgSpy;
using testing_support::TestWorld;

// What the cover showed in one frame.
struct CoverFrame {
  bool visible = false;
  float alpha = 0.0f;
};

class CoverFades : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(1280, 720);
    content::RegisterAll();
    ASSERT_TRUE(world.scene().LoadScene(content::kLoadingScene));
    ASSERT_TRUE(RunUntil([] { return brassmoor::PostMan::instance != nullptr; }, 60));
    spy = world.scene().CreateObject("spy")->AddComponent<MsgSpy>();
  }
  void TearDown() override { engine::Screen::Reset(); }

  bool RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) Frame();
    return done();
  }
  bool RunUntilHeard(const std::string& key, int maxFrames = 400) {
    return RunUntil([&] { return spy->Heard(key); }, maxFrames);
  }
  brassmoor::EnterExitStage& Cover() const { return *Game::instance->blendeAll; }

  // One frame; with `slowFrames` left, it lasts `slowStep` seconds, as a frame
  // does in a window while a stage is built and first drawn.
  void Frame() {
    world.backend().SetFixedStep(slowFrames > 0 ? slowStep : 0.0);
    if (slowFrames > 0) --slowFrames;
    world.Frame();
    if (Game::instance && Game::instance->blendeAll) {
      const brassmoor::EnterExitStage& cover = Cover();
      frames.push_back({cover.IsVisible(), cover.GetCurrentColor().a});
      // The stage is covered: the frames that build it are the long ones.
      if (slowOnCovered && cover.gameState == brassmoor::EnterExitStage::SHOW_AND_WAIT && !sawCovered) {
        sawCovered = true;
        slowFrames = slowOnCovered;
      }
    }
  }

  // Counts of what the recorded frames showed.
  struct Fade {
    int rising = 0, falling = 0;  // frames partly covered, while it closes / opens
    int covered = 0;              // frames fully covered
    bool monotonic = true;        // no step back within the closing or the opening
  };
  Fade Measure() const {
    Fade f;
    bool closing = true, opening = false;
    float last = 0.0f;
    for (const CoverFrame& c : frames) {
      if (!c.visible) continue;
      // Once it opens, it only opens: closing again would show the dark again.
      if (opening && c.alpha > last) f.monotonic = false;
      if (closing && c.alpha < last) f.monotonic = false;
      if (c.alpha >= 0.999f) {
        ++f.covered;
        closing = false;
      } else if (closing) {
        ++f.rising;
      } else {
        ++f.falling;
        opening = true;
      }
      last = c.alpha;
    }
    return f;
  }

  TestWorld world;
  MsgSpy* spy = nullptr;
  std::vector<CoverFrame> frames;
  int slowOnCovered = 0;  // long frames once the stage is covered
  double slowStep = 0.25;
  int slowFrames = 0;
  bool sawCovered = false;
};

// Both ways between the wheel and the table, on a quick machine and on one
// whose frames take a quarter second each (the longest step a frame may make)
// while the new stage is put together: the cover closes and opens over about
// as many drawn frames as its quarter second holds, and stays closed only a
// few frames.
TEST_F(CoverFades, WheelToTableAndBackFadeOverFramesAlsoWhenTheBuildIsSlow) {
  for (int slow : {0, 4}) {
    SCOPED_TRACE(slow ? "slow build" : "quick build");
    ASSERT_TRUE(RunUntilHeard("MenuReady"));
    for (int leg = 0; leg < 2; ++leg) {
      SCOPED_TRACE(leg == 0 ? "to the table" : "back to the wheel");
      world.Frames(5);
      spy->Clear();
      frames.clear();
      sawCovered = false;
      slowOnCovered = slow;
      if (leg == 0)
        brassmoor::GameSelector::instance->SelectGame(nullptr);
      else
        brassmoor::PostMan::instance->SendMessage("MenuButtonUp");
      ASSERT_TRUE(RunUntilHeard(leg == 0 ? "GameReady" : "MenuReady"));
      const Fade f = Measure();
      EXPECT_GE(f.rising, 5);
      EXPECT_GE(f.falling, 5);
      EXPECT_TRUE(f.monotonic);
      EXPECT_LE(f.covered, slow + 8);
    }
    // Back at the wheel, ready for the next pass.
    slowOnCovered = 0;
  }
}

// From the loading overlay to the wheel, on a quick machine and on a slow one:
// the cover opens once, over its two seconds, in drawn frames, and does not
// close again meanwhile.
class FirstWheel : public CoverFades, public ::testing::WithParamInterface<int> {};

TEST_P(FirstWheel, ComesThroughOneUnbrokenTwoSecondFade) {
  slowOnCovered = GetParam();
  ASSERT_TRUE(RunUntilHeard("MenuReady"));
  const Fade f = Measure();
  EXPECT_TRUE(f.monotonic);
  EXPECT_GE(f.falling, 50);  // 2 s at 30 frames a second, less the frames still all but opaque
  EXPECT_LE(f.covered, GetParam() + 16);
}

INSTANTIATE_TEST_SUITE_P(QuickAndSlow, FirstWheel, ::testing::Values(0, 4));

// Return let go at a moment of the start, from the cover's first showing (the
// stage built, rebuilt for the window's orientation, the wheel entering) to
// the middle of the wheel's entrance, chooses the front game once, and only
// once the wheel is there.
struct KeyMoment {
  const char* after;  // the message whose arrival starts the count
  int frames;         // frames after it
};

class KeyAtStart : public CoverFades, public ::testing::WithParamInterface<KeyMoment> {};

TEST_P(KeyAtStart, ReturnLetGoThenIsKeptForTheWheel) {
  ASSERT_TRUE(RunUntilHeard(GetParam().after));
  for (int i = 0; i < GetParam().frames; ++i) Frame();
  world.TapKey(engine::KeyCode::Return);
  EXPECT_FALSE(spy->Heard("SelectGame_Tens Or Better")) << "chosen before the wheel was ready";
  ASSERT_TRUE(RunUntilHeard("MenuReady"));
  world.Frames(3);
  int chosen = 0;
  for (const std::string& key : spy->Keys()) chosen += key.rfind("SelectGame_", 0) == 0;
  EXPECT_EQ(chosen, 1);
  EXPECT_TRUE(spy->Heard("SelectGame_Tens Or Better"));
}

INSTANTIATE_TEST_SUITE_P(Moments, KeyAtStart,
                         ::testing::Values(KeyMoment{"NewScreenOrientation", 0}, KeyMoment{"GameSelectorReady", 0},
                                           KeyMoment{"LoadingFinished", 0}, KeyMoment{"OnChangeScreenOrientation", 0},
                                           KeyMoment{"IntroStart", 1}, KeyMoment{"IntroStart", 30}));

}  // namespace
