// The rewarded-video road: every adapter on every network outcome ends a video
// with exactly one "VideoFinished" or "VideoDismissed"; registration order,
// rotation and the load cool-down; the coin amounts; personalised ads; offline.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/time.h"
#include "tests/rewards/ad_world.h"
#include "tests/support/log_capture.h"

namespace {

using brassmoor::AdInterface;
using brassmoor::AdManager;
using brassmoor::AdManagerEvent;
using brassmoor::AdManagerType;
using brassmoor::VideoRewardType;
using platform::AdScript;
using rewards_test::AdWorld;
using rewards_test::Network;

// Matches by substring over the requests of the current network, so a part can be as narrow as one
// full load line or as wide as " load ", which fits a load of any adapter. Each AdWorld starts
// with a fresh network, so counts do not carry over from an earlier test.
int CountRequests(const std::string& part) {
  const auto& r = Network().requests();
  return static_cast<int>(std::count_if(r.begin(), r.end(), [&](const std::string& s) { return s.find(part) != std::string::npos; }));
}

// ---------------------------------------------------------------- every adapter, every outcome

struct ShowCase {
  // Used three times: AdWorld takes it both as the script's key and to pick the component to
  // create, and the suite puts it in the test name. A spelling AdWorld does not know would create
  // no adapter, and Preload would then fail.
  const char* adapter;
  AdScript::Show show;
  bool finished;  // "VideoFinished" and the coins, else "VideoDismissed" and nothing
};

class VideoEnding : public ::testing::TestWithParam<ShowCase> {};

// Plays one scripted video per case and counts both endings. Exact counts catch a missing
// announcement as well as a doubled one, for instance when an adapter reports both a reward and a
// close.
TEST_P(VideoEnding, ExactlyOneAnnouncementAndTheGrantOnlyForACompletedView) {
  const ShowCase c = GetParam();
  AdScript script;
  script.show = c.show;
  script.videoSeconds = 2.0f;
  AdWorld w({c.adapter}, script);
  ASSERT_TRUE(w.Preload(VideoRewardType::GambleCoins)) << c.adapter;
  // Taken after the load and right before the show, so the later check measures only what the
  // video paid and does not depend on the score Data starts with.
  const int64_t bank = w.data->score;

  w.ads->ShowVideo(VideoRewardType::GambleCoins);
  w.ads->ShowVideo(VideoRewardType::GambleCoins);  // a second tap while it plays is ignored
  // Longer than the start watchdog and the 2-second video together need, so a network that never
  // answers has also had time to end as dismissed. A shorter wait would fail the NeverAnswer cases
  // with no ending announced.
  w.world.Seconds(AdManager::kStartWatchdogSeconds + 5.0f);

  EXPECT_EQ(w.spy->Count("VideoFinished"), c.finished ? 1 : 0);
  EXPECT_EQ(w.spy->Count("VideoDismissed"), c.finished ? 0 : 1);
  EXPECT_EQ(w.spy->Last(c.finished ? "VideoFinished" : "VideoDismissed").info_string, "GambleCoins");
  EXPECT_EQ(w.spy->Count("FreeGambleCoins"), c.finished ? 1 : 0);
  EXPECT_EQ(w.data->score, bank + (c.finished ? 5000 : 0));  // the first coin video of an installation
  // The manager must be back in its idle state after a failed or silent show too, not only after a
  // completed one.
  EXPECT_FALSE(w.ads->isPlayingVideo);
  EXPECT_EQ(w.ads->playingType(), VideoRewardType::Nothing);
}

using S = AdScript::Show;
// CloseFirst, where the close comes before the reward, is listed for AdMob alone; the other five
// outcomes run on all three adapters. The index keeps the generated names unique, since an adapter
// name repeats: AdMob_0 to AdMob_5, Vungle_6 to Vungle_10, KorvoAds_11 to KorvoAds_15.
INSTANTIATE_TEST_SUITE_P(
    EachAdapter, VideoEnding,
    ::testing::Values(ShowCase{"AdMob", S::Complete, true}, ShowCase{"AdMob", S::CloseFirst, true},
                      ShowCase{"AdMob", S::Watch, true}, ShowCase{"AdMob", S::Skip, false},
                      ShowCase{"AdMob", S::FailToShow, false}, ShowCase{"AdMob", S::NeverAnswer, false},
                      ShowCase{"Vungle", S::Complete, true}, ShowCase{"Vungle", S::Watch, true},
                      ShowCase{"Vungle", S::Skip, false}, ShowCase{"Vungle", S::FailToShow, false},
                      ShowCase{"Vungle", S::NeverAnswer, false}, ShowCase{"KorvoAds", S::Complete, true},
                      ShowCase{"KorvoAds", S::Watch, true}, ShowCase{"KorvoAds", S::Skip, false},
                      ShowCase{"KorvoAds", S::FailToShow, false}, ShowCase{"KorvoAds", S::NeverAnswer, false}),
    [](const auto& info) { return std::string(info.param.adapter) + "_" + std::to_string(info.index); });

TEST(AdManagerRoad, TheRewardComesOneSecondAfterTheReportAndATapWithoutAVideoIsDismissed) {
  AdScript script;
  script.show = S::Complete;
  AdWorld w({"Vungle"}, script);
  w.ads->ShowVideo(VideoRewardType::GambleCoins);  // nothing loaded yet
  // The dismissal is a message, so frames must run before the spy can have heard it.
  w.world.Frames(2);
  EXPECT_EQ(w.spy->Count("VideoDismissed"), 1);

  ASSERT_TRUE(w.Preload(VideoRewardType::GambleCoins));
  w.ads->ShowVideo(VideoRewardType::GambleCoins);
  // Long enough for the report of a Complete show, but well short of the one-second delay: the
  // ending is announced while the coins are still to come.
  w.world.Seconds(0.3f);
  ASSERT_EQ(w.spy->Count("VideoFinished"), 1);
  EXPECT_FALSE(w.spy->Heard("FreeGambleCoins"));
  // Brings the time since the tap to 1.4 s, so the one-second delay is over even though the report
  // itself came a little after the tap.
  w.world.Seconds(1.1f);
  EXPECT_EQ(w.spy->Count("FreeGambleCoins"), 1);
  EXPECT_TRUE(w.spy->Last("FreeGambleCoins").info_bool);  // the reward message is wanted
}

// ---------------------------------------------------------------- registration, rotation, cool-down

class FakeAdapter : public engine::Component, public AdInterface {
 public:
  FakeAdapter(std::string name, int prio) : name_(std::move(name)), prio_(prio) {}
  void Setup() override {}
  // Only records the request and never answers it. The tests play the network's part by calling
  // OnVideoEvent themselves, which lets them choose the order of failures freely.
  void LoadVideo(VideoRewardType type) override { loads.push_back(type); }
  void ShowVideo(VideoRewardType) override {}
  bool IsVideoReady(VideoRewardType) override { return ready; }
  // The priority counts for the Video kind alone; for any other kind the adapter reports 0.
  int GetPriority(AdManagerType t) override { return t == AdManagerType::Video ? prio_ : 0; }
  void ShowPersonalizedAds(bool) override {}
  std::string GetName() const override { return name_; }
  std::vector<VideoRewardType> loads;
  bool ready = false;

 private:
  std::string name_;
  int prio_;
};

// Starts from an AdWorld without real adapters, so the fakes are the only entries in the video
// list. They register after the manager's Setup has run, straight through RegisterAdAdapter and
// not from a Start of their own.
struct FakeWorld {
  AdWorld w{{}};
  std::vector<FakeAdapter*> adapters;
  FakeAdapter* Add(const std::string& name, int prio) {
    // Created on the manager's own object, as AdWorld does with the real adapters. The scene owns
    // it; the vector keeps plain pointers.
    auto* a = w.ads->gameObject().AddComponent<FakeAdapter>(name, prio);
    w.ads->RegisterAdAdapter(a, AdManagerType::Video);
    adapters.push_back(a);
    return a;
  }
  std::vector<std::string> Order() const {
    std::vector<std::string> out;
    for (const auto& slot : w.ads->videoList) out.push_back(slot.adapter->GetName());
    return out;
  }
};

TEST(AdManagerRegistration, OrderFollowsThePriorityRule) {
  FakeWorld f;
  f.Add("seven", 7);
  FakeAdapter* five = f.Add("five", 5);
  f.Add("six", 6);
  // Not a plain sort by number: six goes ahead of seven although it is lower and came later, while
  // five stays behind both. Replacing the rule with an ascending or descending sort would break
  // this.
  EXPECT_EQ(f.Order(), (std::vector<std::string>{"six", "seven", "five"}));
  f.w.ads->RegisterAdAdapter(five, AdManagerType::Video);  // again: nothing changes
  f.Add("zero", 0);
  EXPECT_EQ(f.Order(), (std::vector<std::string>{"six", "seven", "five", "zero"}));
}

// Follows one type through two adapters. Requests go out at 100 s (first) and 130 s (second);
// failures move the type from first to second, back to first and on to second again, and at 191 s
// second may be asked once more.
TEST(AdManagerRotation, AFailedLoadMovesTheTypeOnAndTheCoolDownHoldsPerAdapterAndType) {
  FakeWorld f;
  FakeAdapter* first = f.Add("first", 0);
  FakeAdapter* second = f.Add("second", 0);
  std::vector<AdManagerEvent> events;
  f.w.ads->RegisterVideoButton(VideoRewardType::DoubleUp, nullptr, [&](VideoRewardType, AdManagerEvent e) {
    events.push_back(e);
    // False keeps the callback registered, so a later event would still be recorded. That gives
    // weight to the check that events is empty after the first failure.
    return false;
  });
  // The clock is set by hand and no frame runs in this test, so the cool-down sees exactly these
  // times.
  engine::Time::realtimeSinceStartup = 100.0f;
  f.w.ads->CheckVideoLoad(VideoRewardType::DoubleUp);
  engine::Time::realtimeSinceStartup = 130.0f;
  f.w.ads->CheckVideoLoad(VideoRewardType::DoubleUp);  // asked 30 s ago: its answer is awaited
  EXPECT_EQ(first->loads.size(), 1u);

  f.w.ads->OnVideoEvent("second", AdManagerEvent::onAdFailedToLoad, "DoubleUp");  // not the active one: ignored
  EXPECT_TRUE(f.w.ads->AdapterIsActiveVideoAdapter(first, VideoRewardType::DoubleUp));
  // With another adapter to turn to, the failure is not passed to the button. The type moves to
  // second, which is asked for a video at once, at 130 s.
  f.w.ads->OnVideoEvent("first", AdManagerEvent::onAdFailedToLoad, "DoubleUp");
  EXPECT_TRUE(f.w.ads->AdapterIsActiveVideoAdapter(second, VideoRewardType::DoubleUp));
  EXPECT_TRUE(f.w.ads->AdapterIsActiveVideoAdapter(first, VideoRewardType::Booster2x));  // types rotate alone
  EXPECT_EQ(second->loads, (std::vector<VideoRewardType>{VideoRewardType::DoubleUp}));
  EXPECT_TRUE(events.empty());

  second->ready = true;
  // First is not ready at this point, so the step back to it tells the button nothing. Only the
  // next step, which lands on a ready second, yields the single onAdLoaded.
  f.w.ads->OnVideoEvent("second", AdManagerEvent::onAdFailedToLoad, "DoubleUp");  // back to first...
  first->ready = true;
  f.w.ads->OnVideoEvent("first", AdManagerEvent::onAdFailedToLoad, "DoubleUp");  // ...and on to a ready second
  EXPECT_EQ(events, (std::vector<AdManagerEvent>{AdManagerEvent::onAdLoaded}));

  engine::Time::realtimeSinceStartup = 191.0f;  // second was asked at 130
  // Neither may be ready here, because a video already in hand would leave no reason for a new
  // request. The 61 s since 130 are past the cool-down, while the 30 s tried earlier were within
  // it.
  first->ready = second->ready = false;
  f.w.ads->CheckVideoLoad(VideoRewardType::DoubleUp);
  EXPECT_EQ(second->loads.size(), 2u);
}

// With one adapter there is nowhere to rotate to, so the failure goes to the button instead. Two
// failures but one recorded event show that returning true removed the callback.
TEST(AdManagerRotation, ASingleAdapterFailureReachesTheButtonAndKeepsTheIndex) {
  FakeWorld f;
  FakeAdapter* only = f.Add("only", 3);
  std::vector<AdManagerEvent> events;
  f.w.ads->RegisterVideoButton(VideoRewardType::Booster2x, nullptr, [&](VideoRewardType, AdManagerEvent e) {
    events.push_back(e);
    return true;  // dropped after the first event
  });
  f.w.ads->OnVideoEvent("only", AdManagerEvent::onAdFailedToLoad, "Booster2x");
  f.w.ads->OnVideoEvent("only", AdManagerEvent::onAdFailedToLoad, "Booster2x");
  EXPECT_EQ(events, (std::vector<AdManagerEvent>{AdManagerEvent::onAdFailedToLoad}));
  EXPECT_TRUE(f.w.ads->AdapterIsActiveVideoAdapter(only, VideoRewardType::Booster2x));
}

TEST(AdManagerRotation, CallbacksOfDestroyedButtonsAreDropped) {
  FakeWorld f;
  f.Add("only", 3);
  engine::GameObject* button = f.w.world.scene().CreateObject("button");
  int calls = 0;
  // The second argument ties the callback to a component; the other tests pass null and so have no
  // owner to lose. This callback returns false, so only the button's destruction can explain why
  // it is not called.
  f.w.ads->RegisterVideoButton(VideoRewardType::DoubleUp, button->AddComponent<engine::Component>(),
                               [&](VideoRewardType, AdManagerEvent) { return ++calls, false; });
  f.w.world.scene().Destroy(button);
  // Runs a frame between the destroy and the event, so that the destruction has taken effect when
  // the manager looks at the callback.
  f.w.world.Frame();
  f.w.ads->OnVideoEvent("only", AdManagerEvent::onAdLoaded, "DoubleUp");
  EXPECT_EQ(calls, 0);
}

// The type is the popup's name with "Menu" cut off: "Booster2xMenu" gives Booster2x.
// "doubleUpMenu" leaves "doubleUp", which differs from the type's name in its first letter and so
// counts as Nothing, as does "RewardMenu", whose rest names no type heard here.
TEST(AdManagerMessages, PopupClosesNameTheirTypeWithoutMenu) {
  FakeWorld f;
  f.Add("only", 3);
  std::vector<std::string> heard;
  for (VideoRewardType t : {VideoRewardType::Nothing, VideoRewardType::Booster2x})
    f.w.ads->RegisterVideoButton(t, nullptr, [&heard](VideoRewardType type, AdManagerEvent) {
      heard.push_back(brassmoor::VideoRewardTypeName(type));
      return false;
    });
  for (const char* popup : {"Booster2xMenu", "doubleUpMenu", "RewardMenu"})
    brassmoor::PostMan::instance->SendMessage("PopupWindowClosed", std::string(popup));
  f.w.world.Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"Booster2x", "Nothing", "Nothing"}));
}

// ---------------------------------------------------------------- coin amounts

TEST(AdManagerCoins, FirstOfAnInstallationPaysFiveThousandThenTheCounterRules) {
  AdScript script;
  script.show = S::Complete;
  script.loadDelay = 0.1f;
  AdWorld w({"Vungle"}, script);
  std::vector<int64_t> paid;
  auto watch = [&] {
    w.ads->maxVideoWaitTime = 0.0f;  // no cool-down between these loads
    EXPECT_TRUE(w.Preload(VideoRewardType::GambleCoins, 0.5f));
    // Read before the show and compared with the payment afterwards: the amount offered to the
    // player has to be the amount granted.
    const int shown = w.ads->GetVideoCoinReward(-1);
    w.ads->ShowVideo(VideoRewardType::GambleCoins);
    w.world.Seconds(1.5f);
    paid.push_back(w.spy->Last("FreeGambleCoins").info_int);
    EXPECT_EQ(paid.back(), shown);
    // One coin video a round.
    EXPECT_FALSE(w.ads->IsVideoReady(VideoRewardType::GambleCoins));
    // Ends the round, which lifts the limit of one coin video a round; without it the next Preload
    // would report no video ready.
    brassmoor::PostMan::instance->SendMessage("RoundFinished", true);
    w.world.Frame();
  };
  watch();
  watch();
  watch();
  w.world.scene().SendApplicationPause(true);  // drops the count and the promise
  w.world.scene().SendApplicationPause(false);
  watch();
  // After the first 5000, the amounts fit 1000 plus 250 for each video in the running count: 1250
  // with one, 1500 with two, and 1000 once the pause has set the count back to zero.
  EXPECT_EQ(paid, (std::vector<int64_t>{5000, 1250, 1500, 1000}));
  // The stored counter takes in all four videos, so unlike the running count it survives the
  // pause. That is why the fourth does not pay 5000 again.
  EXPECT_EQ(w.data->LoadFromStashbook(AdManager::kVideoCounterKey, 0), 4);
}

TEST(AdManagerCoins, APromiseLostToAPauseIsComputedAtTheGrant) {
  AdScript script;
  script.show = S::Complete;
  AdWorld w({"KorvoAds"}, script);
  // A stored count above zero rules out the 5000 of a first video. With two in the running count
  // the amount is 1000 + 2 * 250 = 1500.
  w.data->SaveToStashbook(AdManager::kVideoCounterKey, 3);
  w.ads->localVideoCounter = 2;
  EXPECT_EQ(w.ads->GetVideoCoinReward(-1), 1500);
  ASSERT_TRUE(w.Preload(VideoRewardType::GambleCoins));
  w.ads->ShowVideo(VideoRewardType::GambleCoins);
  w.world.Seconds(0.5f);
  // Overwrites the promised amount between the report and the grant. The grant has to work out
  // 1500 again and must not pay the -1 it finds.
  w.data->SaveToStashbook(AdManager::kVideoCoinRewardKey, -1);  // as a pause during the wait would
  w.world.Seconds(1.0f);
  EXPECT_EQ(w.spy->Last("FreeGambleCoins").info_int, 1500);
}

// ---------------------------------------------------------------- personalised ads, offline

TEST(AdManagerPrivacy, ThePersonalisedAdsChoiceReachesEveryNetwork) {
  AdWorld w({"AdMob", "Vungle", "KorvoAds"});
  brassmoor::PostMan::instance->SendMessage("PersonalizedAds", false);
  w.world.Frame();
  // Calls each adapter directly, because the manager would ask only the active one. AdMob's choice
  // is checked in the text of a load request, so a load has to take place first.
  for (auto* slot : {&w.ads->videoList[0], &w.ads->videoList[1], &w.ads->videoList[2]})
    slot->adapter->LoadVideo(VideoRewardType::DoubleUp);
  // The lookups use at(), which throws for a network that was never told, so an adapter that
  // missed the message fails the test and does not pass on a default.
  EXPECT_FALSE(Network().personalisedAds.at("AdMob"));
  EXPECT_EQ(CountRequests("AdMob load ca-app-pub-0000000000000000/0000000003 npa=1"), 1);
  EXPECT_EQ(Network().consent.at("Vungle"), "Denied");
  EXPECT_FALSE(Network().personalisedAds.at("KorvoAds"));
  EXPECT_FALSE(w.ads->IsShowPersonalizedAds());
  EXPECT_EQ(w.world.store().GetString(AdManager::kPersonalizedAdsKey, ""), "False");
}

TEST(AdManagerOffline, NoLoadIsAskedAndATapIsDismissed) {
  // Offline is set before the managers are created, so they never see a connection in this test.
  AdWorld w({"AdMob", "Vungle", "KorvoAds"}, {}, /*online=*/false);
  EXPECT_FALSE(w.ads->hasInternet);
  EXPECT_FALSE(w.Preload(VideoRewardType::DoubleTimeReward));
  EXPECT_EQ(CountRequests(" load "), 0);
  w.ads->ShowVideo(VideoRewardType::DoubleTimeReward);
  w.world.Frame();
  EXPECT_EQ(w.spy->Count("VideoDismissed"), 1);
}

}  // namespace
