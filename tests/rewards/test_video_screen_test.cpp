// The test-video screen: its title and countdown, a close before the end skips
// the video, after it completes it, Escape closes, and the keys beneath are
// held while it shows.
#include <gtest/gtest.h>

#include "content/test_video_screen.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "tests/rewards/ad_world.h"

namespace {

using brassmoor::VideoRewardType;
using rewards_test::AdWorld;

struct ScreenWorld : AdWorld {
  content::TestVideoScreen* screen = nullptr;
  ScreenWorld() : AdWorld({"Vungle"}) {
    content::BuildTestVideoScreen(world.scene());
    screen = world.scene().Find("TestVideoCanvas")->GetComponent<content::TestVideoScreen>();
    world.Frame();
  }
  void Play(VideoRewardType type) {
    // A failed ASSERT_TRUE leaves only Play, not the calling test, which then goes on without a
    // video.
    ASSERT_TRUE(Preload(type));
    ads->ShowVideo(type);
    world.Frame();
  }
};

TEST(TestVideoScreen, ShowsTheNetworkAndTypeAndCountsDown) {
  ScreenWorld w;
  w.Play(VideoRewardType::DoubleTimeReward);
  ASSERT_TRUE(w.screen->showing());
  EXPECT_EQ(w.screen->title->text, "<b>Test video \u2013 Vungle / DoubleTimeReward</b>");
  EXPECT_EQ(w.screen->countdown->text, "5");
  w.world.Seconds(2.05f);
  // The countdown rounds up: after 2.05 s of 5, about 2.95 s remain and "3" is shown.
  EXPECT_EQ(w.screen->countdown->text, "3");
  EXPECT_TRUE(engine::Input::keysCaptured());
  // About 5.55 s have now passed, beyond the 5 s length. The end alone reports nothing;
  // VideoFinished waits for the close.
  w.world.Seconds(3.5f);
  EXPECT_NE(w.screen->countdown->text.find("Reward earned"), std::string::npos);
  EXPECT_EQ(w.spy->Count("VideoFinished"), 0);  // the player closes it
  w.world.TapKey(engine::KeyCode::Escape);
  w.world.Frames(2);
  EXPECT_FALSE(w.screen->showing());
  EXPECT_FALSE(engine::Input::keysCaptured());
  EXPECT_EQ(w.spy->Count("VideoFinished"), 1);
  EXPECT_EQ(w.spy->Count("VideoDismissed"), 0);
}

TEST(TestVideoScreen, ClosingBeforeTheEndSkipsTheVideo) {
  ScreenWorld w;
  w.Play(VideoRewardType::GambleCoins);
  w.world.Seconds(1.0f);
  w.screen->Close();  // the close button's action
  // The outcome is read only after two more seconds, so a late VideoFinished or coin grant would
  // be caught as well.
  w.world.Seconds(2.0f);
  EXPECT_EQ(w.spy->Count("VideoDismissed"), 1);
  EXPECT_EQ(w.spy->Count("VideoFinished"), 0);
  EXPECT_FALSE(w.spy->Heard("FreeGambleCoins"));
}

TEST(TestVideoScreen, AScreenDestroyedWhileAVideoShowsEndsIt) {
  ScreenWorld w;
  w.Play(VideoRewardType::DoubleUp);
  // Close is never called here, so the screen's own teardown must report the dismissal and release
  // the keys. The capture is global to Input and would otherwise outlast the screen.
  w.world.scene().Destroy(&w.screen->gameObject());
  w.world.Seconds(2.0f);
  EXPECT_EQ(w.spy->Count("VideoDismissed"), 1);
  EXPECT_FALSE(engine::Input::keysCaptured());
}

}  // namespace
