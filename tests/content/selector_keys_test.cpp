// The arrow keys, Return and the mouse wheel on the selector of a started game.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/content.h"
#include "content/scenes.h"
#include "core/game.h"
#include "core/post_man.h"
#include "engine/app/screen.h"
#include "presentation/game_button.h"
#include "presentation/game_selector.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::GameSelector;
using engine::KeyCode;
using State = GameSelector::GameSelectorState;

// Every test starts with the menu up, the wheel at rest on index 2 and an empty spy record, so
// expected positions count from 2. Two steps right, for example, end at 4.
class SelectorKeysTest : public ::testing::Test {
 protected:
  // A failed ASSERT in here keeps the test body from running, which is why the bodies use spy and
  // Wheel() without null checks.
  void SetUp() override {
    engine::Screen::SetSize(1280, 720);
    content::RegisterAll();
    ASSERT_TRUE(world.scene().LoadScene(content::kLoadingScene));
    ASSERT_TRUE(RunUntil([] { return brassmoor::PostMan::instance != nullptr; }, 30));
    spy = world.scene().CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
    ASSERT_TRUE(RunUntil([&] { return spy->Heard("MenuReady"); }, 300));
    ASSERT_EQ(Wheel()->lastCurrentGameIndex(), 2);
    spy->Clear();
  }

  // The condition is tested before each frame, so one that already holds costs no frame. It is
  // called once more for the result and must therefore have no side effects.
  bool RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) world.Frame();
    return done();
  }
  // Returns at once if the wheel is already in WAIT, so the input under test must have been taken
  // in by an earlier frame.
  bool RunUntilAtRest() {
    return RunUntil([&] { return Wheel()->gameSelectorState() == State::WAIT; }, 600);
  }
  GameSelector* Wheel() const { return GameSelector::instance.get(); }
  // Measured from where the tiles stand, unlike lastCurrentGameIndex(), which is the stored
  // number. Comparing both shows that picture and state agree.
  int Front() const { return Wheel()->GetClosestButtonToCenter()->id; }

  testing_support::TestWorld world;
  testing_support::MsgSpy* spy = nullptr;
};

// A key let go while the wheel makes its entrance behind the fading cover is
// kept, and acted on once the wheel is there.
TEST(SelectorKeysAtStart, AKeyDuringTheEntranceIsKept) {
  // Builds its own world because the fixture's SetUp runs on to MenuReady, when the entrance is
  // already over.
  testing_support::TestWorld world;
  engine::Screen::SetSize(1280, 720);
  content::RegisterAll();
  ASSERT_TRUE(world.scene().LoadScene(content::kLoadingScene));
  for (int i = 0; i < 30 && !brassmoor::PostMan::instance; ++i) world.Frame();
  auto* spy = world.scene().CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
  for (int i = 0; i < 300 && !spy->Heard("IntroStart"); ++i) world.Frame();
  ASSERT_TRUE(spy->Heard("IntroStart"));
  world.Frames(3);
  ASSERT_EQ(brassmoor::Game::instance->gameState, brassmoor::Game::GameState::START);
  world.TapKey(KeyCode::Return);
  for (int i = 0; i < 120 && !spy->Heard("MenuReady"); ++i) world.Frame();
  world.Frames(2);
  int selected = 0;
  // rfind with position 0 matches only at the start of the key, so a choice of any game adds one.
  // The total must be 1: the early key is neither lost nor acted on twice.
  for (const std::string& key : spy->Keys()) selected += key.rfind("SelectGame_", 0) == 0;
  EXPECT_EQ(selected, 1);
  engine::Screen::Reset();
}

TEST_F(SelectorKeysTest, ATappedArrowStepsOnItsReleaseAndQuickTapsAllCount) {
  world.backend().PressKey(KeyCode::RightArrow);
  world.Frame();
  EXPECT_EQ(Wheel()->gameSelectorState(), State::WAIT);  // not on the press
  world.backend().ReleaseKey(KeyCode::RightArrow);
  world.Frame();
  EXPECT_EQ(Wheel()->gameSelectorState(), State::MoveTo);
  // From 2 the first tap heads for 3; this one must still count, giving 4.
  world.TapKey(KeyCode::RightArrow);  // the second tap lands before the first step commits
  ASSERT_TRUE(RunUntilAtRest());
  EXPECT_EQ(Front(), 4);
  EXPECT_EQ(Wheel()->lastCurrentGameIndex(), 4);
  world.TapKey(KeyCode::LeftArrow);
  ASSERT_TRUE(RunUntilAtRest());
  EXPECT_EQ(Front(), 3);
  world.TapKey(KeyCode::Return);
  world.Frame();
  EXPECT_TRUE(spy->Heard("SelectGame_Deuces Wild"));
}

TEST_F(SelectorKeysTest, AHeldArrowKeepsSteppingAndStopsWhenLetGo) {
  world.backend().PressKey(KeyCode::RightArrow);
  world.Frame();
  // The system repeats the key every frame for half a second.
  for (int i = 0; i < 15; ++i) {
    world.backend().PressKey(KeyCode::RightArrow);
    world.Frame();
  }
  // In the middle of a step the goal is moveTo_index; at rest it is the stored index. It is read
  // before the release so that any extra step afterwards shows up as a difference.
  const int heldTo = Wheel()->gameSelectorState() == State::MoveTo ? Wheel()->moveTo_index
                                                                     : Wheel()->lastCurrentGameIndex();
  EXPECT_GE(heldTo, 5);
  world.backend().ReleaseKey(KeyCode::RightArrow);
  world.Frame();
  ASSERT_TRUE(RunUntilAtRest());
  EXPECT_EQ(Front(), heldTo);  // the release adds no step, and no backlog is worked off
  EXPECT_EQ(Wheel()->lastCurrentGameIndex(), heldTo);
}

TEST_F(SelectorKeysTest, TheMouseWheelStepsOneGameANotch) {
  struct Case {
    std::vector<float> scrolls;  // one a frame; negative: toward the user
    int ends;
  };
  // Fractions add up with their sign: -0.5 twice makes one notch, 2 to 3, while -0.6, 0.6, -0.6
  // ends at -0.6, short of a notch, and stays at 2.
  for (const Case& c : {Case{{-1.0f}, 3}, Case{{1.0f}, 1}, Case{{-3.0f}, 5}, Case{{-1.0f, -1.0f, -1.0f}, 5},
                        Case{{-0.5f, -0.5f}, 3}, Case{{-0.6f, 0.6f, -0.6f}, 2}}) {
    SCOPED_TRACE(::testing::PrintToString(c.scrolls));
    // Puts the wheel back on 2, since the cases share one world.
    Wheel()->SetLastCurrentGameIndex(2);
    Wheel()->Init();
    for (float s : c.scrolls) {
      world.backend().Scroll(s);
      world.Frame();
    }
    ASSERT_TRUE(RunUntilAtRest());
    EXPECT_EQ(Front(), c.ends);
    // Deuces Wild is index 3, where some of these scrolls stop: scrolling there must not choose
    // it.
    EXPECT_EQ(spy->Count("SelectGame_Deuces Wild"), 0);
  }
}

TEST_F(SelectorKeysTest, NothingStepsWhileAPopupIsOpen) {
  brassmoor::PostMan::instance->SendMessage("QuitButtonUp");
  world.Frames(2);
  // Without this check the test could pass merely because no popup had opened.
  ASSERT_TRUE(spy->Heard("NewPopupWindow"));
  world.backend().Scroll(-2.0f);
  world.TapKey(KeyCode::RightArrow);
  // A fixed run of frames gives a wrongly accepted step time to show; RunUntilAtRest would return
  // at once on a wheel that is still waiting.
  world.Frames(20);
  EXPECT_EQ(Front(), 2);
  EXPECT_EQ(Wheel()->gameSelectorState(), State::WAIT);
}

}  // namespace
