// The connectivity watch, the video button's looks, the coin-amount text and
// the test switch of a video button.
#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "rewards/bankrott_video_reward.h"
#include "rewards/button_test.h"
#include "rewards/video_ad_button.h"
#include "tests/rewards/ad_world.h"

namespace {

using brassmoor::InternetManager;
using brassmoor::VideoAdButton;
using brassmoor::VideoRewardType;
using rewards_test::AdWorld;
using rewards_test::Network;

// After the object is built, nothing but the manager's own timer runs until CheckInternet is
// called by hand. InternetYes can therefore come only from a check the manager queued itself while
// offline.
TEST(InternetManager, AnnouncesChangesAndRechecksOfflineWithOnePendingCheck) {
  testing_support::TestWorld world;
  world.postMan();
  auto* internet = world.scene().CreateObject("InternetManager")->AddComponent<InternetManager>();
  auto* spy = world.scene().CreateObject("Spy")->AddComponent<testing_support::MsgSpy>();
  world.Frame();
  platform::Reachability::SetOnline(false);
  // Each offline read may ask for a re-check, but the four reads must still lead to a single
  // InternetYes.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(internet->isInternetConnected());  // four reads offline
  world.Seconds(25.0f);
  EXPECT_FALSE(spy->Heard("InternetNo"));  // never online: no change
  platform::Reachability::SetOnline(true);
  world.Seconds(10.5f);  // the pending re-check finds it
  EXPECT_EQ(spy->Count("InternetYes"), 1);
  platform::Reachability::SetOnline(false);
  // Calling CheckInternet directly spares the wait for a timer. The loss is announced by the next
  // frame, and the InternetYes count stays at 1.
  internet->CheckInternet();
  world.Frame();
  EXPECT_EQ(spy->Count("InternetNo"), 1);
  EXPECT_EQ(spy->Count("InternetYes"), 1);
}

// A button with a video look and a no-video look, made inactive so the test enables it.
VideoAdButton* MakeButton(engine::Scene& scene, VideoRewardType type, const std::string& name = "VideoButtonDouble") {
  engine::GameObject* go = scene.CreateObject(name);
  // Switched off before the component is added, so rewardType is already set when the test enables
  // the button.
  go->SetActive(false);
  // The button's lists are not filled here. It sorts these children itself: one goes into each
  // list, and "label" goes into neither.
  scene.CreateObject("VideoIcon", &go->transform());
  scene.CreateObject("NoVideoText", &go->transform());
  scene.CreateObject("label", &go->transform());
  auto* button = go->AddComponent<VideoAdButton>();
  button->rewardType = type;
  return button;
}

// Looks at the first entry of each list only; at() throws if a list is empty. False also covers
// both objects shown or both hidden, so it does not prove the no-video look.
bool VideoLook(const VideoAdButton& b) {
  return b.videoObjList.at(0)->activeSelf() && !b.noVideoObjList.at(0)->activeSelf();
}

TEST(VideoAdButton, FollowsReadinessAndLoadReports) {
  platform::AdScript script;
  // With loads scripted to fail, the video look below can come only from the onAdLoaded event sent
  // by hand.
  script.load = platform::AdScript::Load::Fail;
  AdWorld w({"Vungle"}, script);
  VideoAdButton* first = MakeButton(w.world.scene(), VideoRewardType::DoubleUp);
  VideoAdButton* later = MakeButton(w.world.scene(), VideoRewardType::DoubleUp);
  first->gameObject().SetActive(true);
  later->gameObject().SetActive(true);  // only the later one hears the reports
  ASSERT_EQ(first->videoObjList.size(), 1u);
  ASSERT_EQ(first->noVideoObjList.size(), 1u);
  EXPECT_FALSE(VideoLook(*later));

  w.ads->OnVideoEvent("VungleAdapter", brassmoor::AdManagerEvent::onAdLoaded, "DoubleUp");
  EXPECT_TRUE(VideoLook(*later));
  EXPECT_FALSE(VideoLook(*first));
  w.Preload(VideoRewardType::DoubleUp);  // a failed load with a single adapter: back, and unregistered
  EXPECT_FALSE(VideoLook(*later));
  // The event that switched the look on before now changes nothing, which is how the lost
  // registration shows.
  w.ads->OnVideoEvent("VungleAdapter", brassmoor::AdManagerEvent::onAdLoaded, "DoubleUp");
  EXPECT_FALSE(VideoLook(*later));

  // Puts the video look back first; it is already off here, so the dismissal would otherwise have
  // nothing to undo.
  later->SetVideoButton(true);
  brassmoor::PostMan::instance->SendMessage("VideoDismissed", std::string("GambleCoins"));  // any type
  w.world.Frame();
  EXPECT_FALSE(VideoLook(*later));
}

TEST(VideoAdButton, ReadyOnEnableShowsTheVideoLookAndTheTestSwitchFlipsIt) {
  AdWorld w({"Vungle"});
  // The video is loaded before the button exists, so the button must ask for readiness when it is
  // enabled.
  ASSERT_TRUE(w.Preload(VideoRewardType::DoubleTimeReward));
  VideoAdButton* button = MakeButton(w.world.scene(), VideoRewardType::DoubleTimeReward, "VideoButtonReward");
  auto* test = button->gameObject().AddComponent<brassmoor::ButtonTest>();
  button->gameObject().SetActive(true);
  EXPECT_TRUE(VideoLook(*button));
  test->OnClickedUp(button->gameObject());
  EXPECT_FALSE(VideoLook(*button));
  test->OnClickedUp(button->gameObject());
  EXPECT_TRUE(VideoLook(*button));
}

TEST(BankrottVideoReward, ShowsAndPromisesTheNextCoinAmount) {
  AdWorld w({"Vungle"});
  engine::GameObject* go = w.world.scene().CreateObject("amount");
  go->SetActive(false);
  auto* text = go->AddComponent<engine::Text>();
  go->AddComponent<brassmoor::BankrottVideoReward>();
  go->SetActive(true);
  EXPECT_EQ(text->text, "5,000");
  // The default of -1 tells a missing entry from a stored amount. No video is played, so enabling
  // the component alone must have saved the 5000.
  EXPECT_EQ(w.data->LoadFromStashbook(brassmoor::AdManager::kVideoCoinRewardKey, -1), 5000);
}

}  // namespace
