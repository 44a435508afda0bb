// The three adapters against their facades of the test network: what each
// reports to the ad manager, and the details that differ between them.
#include <gtest/gtest.h>

#include "platform/mobile_ads.h"
#include "tests/rewards/ad_world.h"

namespace {

using brassmoor::AdManagerEvent;
using brassmoor::AdMobAdapter;
using brassmoor::KorvoAdsAdapter;
using brassmoor::VideoRewardType;
using brassmoor::VungleAdapter;
using platform::AdScript;
using rewards_test::AdWorld;
using rewards_test::Network;

// Records the load reports a type's video button would hear.
struct ButtonEvents {
  // Kept in order of arrival, so the tests can compare whole sequences and not just the last
  // report.
  std::vector<AdManagerEvent> events;
  // The callback holds a pointer to this object, so a recorder must stay where it is, and alive,
  // for as long as reports can reach it.
  void Listen(brassmoor::AdManager& ads, VideoRewardType type) {
    ads.RegisterVideoButton(type, nullptr, [this](VideoRewardType, AdManagerEvent e) {
      events.push_back(e);
      return false;
    });
  }
};

TEST(AdMobAdapter, TheLoadWatchdogFailsOnlyItsOwnRequest) {
  AdScript script;
  script.loadDelay = 1.0f;
  AdWorld w({"AdMob"}, script);
  auto* admob = w.ads->gameObject().GetComponent<AdMobAdapter>();
  ButtonEvents up, boost;
  up.Listen(*w.ads, VideoRewardType::DoubleUp);
  boost.Listen(*w.ads, VideoRewardType::Booster2x);

  admob->LoadVideo(VideoRewardType::DoubleUp);
  admob->LoadVideo(VideoRewardType::Booster2x);  // a load is under way: ignored
  w.world.Seconds(2.0f);
  // The second request made no load of its own. The Booster2x recorder is still empty here, as its
  // single entry further down shows.
  EXPECT_EQ(up.events, (std::vector<AdManagerEvent>{AdManagerEvent::onAdLoaded}));
  // Once loaded, the ad serves every type.
  EXPECT_TRUE(admob->IsVideoReady(VideoRewardType::DoubleTimeReward));

  script.loadDelay = 4.0f;
  // The network works with the script it was handed, so a changed script has to be set again
  // before the next load.
  Network().SetScript("AdMob", "", script);
  admob->LoadVideo(VideoRewardType::Booster2x);  // replaces the ad; answers after the first watchdog
  w.world.Seconds(4.5f);
  EXPECT_EQ(boost.events, (std::vector<AdManagerEvent>{AdManagerEvent::onAdLoaded}));

  // With no answer at all, only the watchdog can end this load. The failure is reported to the
  // requested type and no ad is kept.
  script.load = AdScript::Load::NeverAnswer;
  Network().SetScript("AdMob", "", script);
  admob->LoadVideo(VideoRewardType::Booster2x);
  w.world.Seconds(5.5f);
  EXPECT_EQ(boost.events.back(), AdManagerEvent::onAdFailedToLoad);
  EXPECT_FALSE(admob->rewardedAd);
}

// The ad is loaded for DoubleUp but shown for Booster2x, and the reward has to name the type that
// was shown. The two scripts deliver the reward before and after the close, and both must report
// it exactly once.
TEST(AdMobAdapter, TheRewardIsReportedForTheShownTypeInEitherOrder) {
  for (AdScript::Show show : {AdScript::Show::Complete, AdScript::Show::CloseFirst}) {
    AdScript script;
    script.show = show;
    AdWorld w({"AdMob"}, script);
    auto* admob = w.ads->gameObject().GetComponent<AdMobAdapter>();
    ASSERT_TRUE(w.Preload(VideoRewardType::DoubleUp));
    ASSERT_TRUE(w.ads->IsVideoReady(VideoRewardType::Booster2x));
    w.ads->ShowVideo(VideoRewardType::Booster2x);
    w.world.Seconds(0.5f);
    EXPECT_EQ(w.spy->Count("VideoFinished"), 1);
    EXPECT_EQ(w.spy->Last("VideoFinished").info_string, "Booster2x");
    // The manager's reload after the close waited for the reward, then asked anew.
    w.world.Seconds(3.0f);
    EXPECT_TRUE(admob->IsVideoReady(VideoRewardType::DoubleUp));
  }
}

// While the adapter is off, its ad's handlers are detached and its events are
// not heard; switched on again, it hears the same ad's answer.
TEST(AdMobAdapter, HandlersFollowTheComponentsEnabledState) {
  AdScript script;
  script.loadDelay = 1.0f;
  AdWorld w({"AdMob"}, script);
  auto* admob = w.ads->gameObject().GetComponent<AdMobAdapter>();
  ButtonEvents up;
  up.Listen(*w.ads, VideoRewardType::DoubleUp);

  admob->LoadVideo(VideoRewardType::DoubleUp);
  ASSERT_TRUE(admob->rewardedAd);
  EXPECT_TRUE(admob->rewardedAd->OnAdLoaded);
  admob->SetEnabled(false);
  EXPECT_FALSE(admob->rewardedAd->OnAdLoaded);
  EXPECT_FALSE(admob->rewardedAd->OnAdClosed);
  admob->SetEnabled(true);
  admob->SetEvents();  // a second attachment replaces the first
  EXPECT_TRUE(admob->rewardedAd->OnUserEarnedReward);
  w.world.Seconds(1.5f);
  EXPECT_EQ(up.events, (std::vector<AdManagerEvent>{AdManagerEvent::onAdLoaded}));
}

// The part of a placement before the dash is the type's name in capitals. Two of the names begin
// with DOUBLE, so a match has to look further than that. An unknown name gives Nothing.
TEST(VungleAdapter, PlacementsMapBackByTheCapitalisedTypeName) {
  AdWorld w({"Vungle"});
  auto* vungle = w.ads->gameObject().GetComponent<VungleAdapter>();
  EXPECT_EQ(vungle->PlacementIDtoReward("DOUBLETIMEREWARD-2000004"), VideoRewardType::DoubleTimeReward);
  EXPECT_EQ(vungle->PlacementIDtoReward("DOUBLEUP-2000003"), VideoRewardType::DoubleUp);
  EXPECT_EQ(vungle->PlacementIDtoReward("SOMETHING-0000000"), VideoRewardType::Nothing);
  for (const auto& [type, placement] : vungle->placementList)
    EXPECT_EQ(vungle->PlacementIDtoReward(placement), type) << placement;
  // All has no placement of its own, so it is never ready here.
  EXPECT_FALSE(vungle->IsVideoReady(VideoRewardType::All));

  ButtonEvents none;
  none.Listen(*w.ads, VideoRewardType::Nothing);
  vungle->LoadVideo(VideoRewardType::Nothing);  // no placement: failed at once
  EXPECT_EQ(none.events.size(), 0u);            // the manager ignores reports of Nothing
  // Only the latest request is looked at, because a load that had been passed on would be the last
  // one recorded.
  EXPECT_EQ(Network().requests().back().find("Vungle load"), std::string::npos);
}

// A completed view must end in VideoFinished and a skipped one in VideoDismissed, never in both,
// although each also reports a close. Only the completed view leads to the add-on.
TEST(VungleAdapter, AFinishedViewReportsTheCloseThenTheResult) {
  for (bool completed : {true, false}) {
    AdScript script;
    script.show = completed ? AdScript::Show::Complete : AdScript::Show::Skip;
    AdWorld w({"Vungle"}, script);
    ASSERT_TRUE(w.Preload(VideoRewardType::Booster2x));
    w.ads->ShowVideo(VideoRewardType::Booster2x);
    w.world.Seconds(0.5f);
    EXPECT_EQ(w.spy->Count(completed ? "VideoFinished" : "VideoDismissed"), 1);
    EXPECT_EQ(w.spy->Count(completed ? "VideoDismissed" : "VideoFinished"), 0);
    w.world.Seconds(1.0f);
    EXPECT_EQ(w.spy->Count("FreeAddOn"), completed ? 1 : 0);
  }
}

// No load is asked for at first, yet one report arrives: the adapter watches the placements itself
// and reports the change to ready.
TEST(KorvoAdsAdapter, APlacementThatTurnsReadyIsReportedEachTime) {
  AdWorld w({"KorvoAds"});
  auto* korvo = w.ads->gameObject().GetComponent<KorvoAdsAdapter>();
  ButtonEvents events;
  events.Listen(*w.ads, VideoRewardType::DoubleUp);
  w.world.Seconds(1.5f);  // the service fills its placements by itself
  EXPECT_EQ(events.events, (std::vector<AdManagerEvent>{AdManagerEvent::onAdLoaded}));
  korvo->LoadVideo(VideoRewardType::DoubleUp);  // answered at once
  EXPECT_EQ(events.events.size(), 2u);
  Network().SetReady("KorvoAds", "DoubleUp", false);
  // This frame lets the adapter see the placement as not ready. Without it the two changes would
  // cancel out unnoticed. The drop itself is not reported, so the total is 3 and not 4.
  w.world.Frame();
  Network().SetReady("KorvoAds", "DoubleUp", true);
  w.world.Frame();
  EXPECT_EQ(events.events.size(), 3u);
  EXPECT_EQ(events.events.back(), AdManagerEvent::onAdLoaded);
}

TEST(AdAdapters, OffEditionsNeverRegister) {
  testing_support::TestWorld world;
  world.postMan();
  auto* data = world.scene().CreateObject("Data")->AddComponent<brassmoor::Data>();
  // Cleared before the adapters are added, so they find no matching edition when they start in the
  // frame below.
  data->isGoogle = data->isAndroid = data->isIOS = data->isWindowsUniversalApp = false;
  engine::GameObject* go = world.scene().CreateObject("AdManager");
  auto* ads = go->AddComponent<brassmoor::AdManager>();
  go->AddComponent<AdMobAdapter>();
  go->AddComponent<VungleAdapter>();
  go->AddComponent<KorvoAdsAdapter>();
  world.Frame();
  EXPECT_TRUE(ads->videoList.empty());
}

}  // namespace
