// The bank to the coin across rounds, the timed reward and its doubling video,
// the coins panel on an empty bank and its coin video, a double-up won by a
// video, and a restart; the statistics of bets and wins keep step. Screenshots
// of each reward screen go to $BRASSMOOR_SHOTS when it is set.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/app/random.h"
#include "menus/menu_button.h"
#include "engine/app/time.h"
#include "engine/canvas/text.h"
#include "platform/build_parameters.h"
#include "platform/reachability.h"
#include "platform/test_ad_network.h"
#include "rewards/ad_manager.h"
#include "rewards/reward_manager.h"
#include "table/booster_manager.h"
#include "table/double_up_manager.h"
#include "tests/table/table_world.h"

namespace {

using brassmoor::Data;
using brassmoor::PostMan;
using brassmoor::VideoRewardType;
using Clock = std::chrono::system_clock;

class RewardBalance : public table_test::TableWorld {
 protected:
  void SetUp() override {
    engine::Time::SetWallClock([this] { return now; });
    platform::Reachability::SetOnline(true);
    platform::BuildParameters::SetReleaseType("Release");
  }

  // The books: the bank the player must have, and the bets and wins since the start.
  void Open() {
    expected = Data::instance->score;
    einsatz0 = Data::instance->GetStats("gesamtEinsatz");
    gewinn0 = Data::instance->GetStats("gesamtGewinn");
  }
  void Check(const std::string& what) {
    const Data& data = *Data::instance;
    EXPECT_EQ(data.score, expected) << what;
    EXPECT_EQ(data.GetStats("gesamtEinsatz") - einsatz0, bets) << what;
    EXPECT_EQ(data.GetStats("gesamtGewinn") - gewinn0, wins) << what;
  }
  void Round() {
    const int64_t bet = brassmoor::BetManager::instance->GetBet();
    Deal();
    DrawAndFinish();
    const int64_t win = Data::instance->win;
    expected += win - bet;
    bets += bet;
    wins += win;
    Check("round");
  }
  void SendFrom(const std::string& key, const std::string& menu) {
    PostMan::instance->SendMessage(key, menu);
    world.Frames(2);
  }
  bool OpenPopup(const std::string& name, int frames = 200) {
    return RunUntil([&] { return spy->Last("PopupWindowOpen").info_string == name; }, frames);
  }
  // Watches the test video on its screen to the end and closes it.
  void WatchVideo(const std::string& shot = {}) {
    world.Seconds(1.0f);
    if (!shot.empty()) Shot(shot);
    world.Seconds(4.5f);
    world.TapKey(engine::KeyCode::Escape);
    ASSERT_TRUE(RunUntilHeard("VideoFinished", 60));
    world.Seconds(1.3f);  // the grant comes a second later
  }

  Clock::time_point now = Clock::time_point(std::chrono::sys_days(std::chrono::year(2026) / 6 / 1)) + std::chrono::hours(12);
  int64_t expected = 0, bets = 0, wins = 0, einsatz0 = 0, gewinn0 = 0;
};

TEST_F(RewardBalance, RoundsVideosTimedRewardsAndCoinsKeepTheBankToTheCoinAcrossARestart) {
  StartAt(1280, 720, "Jacks Or Better");
  Open();
  for (int i = 0; i < 3; ++i) Round();

  // The timed reward: due five minutes after the start; its popup's opening pays.
  spy->Clear();
  now += std::chrono::seconds(301);
  ASSERT_TRUE(OpenPopup("RewardMenu", 400));
  world.Frames(3);
  expected += 2500;
  Check("timed reward");
  now += std::chrono::seconds(3);
  world.Seconds(2.0f);  // the doubling video loads meanwhile
  Shot("reward_popup");
  SendFrom("VideoButtonRewardUp", "RewardMenu");
  WatchVideo("test_video");
  expected += 2500;
  Check("doubled timed reward");
  auto* value = world.scene().Find("txt_value")->GetComponent<engine::Text>();
  EXPECT_EQ(value->text, "5,000");
  // One doubling a reward: the network's next video is not offered, a tap gets nothing.
  world.Seconds(3.0f);
  EXPECT_FALSE(world.scene().Find("VideoButtonReward")) << "the doubling offered again";
  SendFrom("VideoButtonRewardUp", "RewardMenu");
  world.Seconds(1.5f);
  Check("a second doubling");
  Shot("reward_doubled");
  SendFrom("OkayButtonUp", "RewardMenu");
  ASSERT_TRUE(RunUntilHeard("PopupWindowClosed", 100));

  // The coins panel: the bank set to 250, then a bet it cannot pay opens the
  // panel again, with the coin video.
  spy->Clear();
  SendFrom("UnlimitedCoinsButtonUp", "");
  ASSERT_TRUE(OpenPopup("UnlimitedCoinsMenu"));
  for (int i = 0; i < 8; ++i) world.TapKey(engine::KeyCode::LeftArrow);
  SendFrom("SetButtonUp", "UnlimitedCoinsMenu");
  expected = 250;
  Check("set by the panel");
  ASSERT_TRUE(RunUntilHeard("PopupWindowClosed", 100));
  brassmoor::BetManager& bet = *brassmoor::BetManager::instance;
  bet.SetCoins(4);
  PostMan::instance->SendMessage("NewCoinValue", bet.GetCoins());
  SetHands(100);
  ASSERT_GT(bet.GetBet(), 250);
  spy->Clear();
  Send("DealButtonUp");
  ASSERT_TRUE(RunUntilHeard("NotEnoughCoins", 30));
  ASSERT_TRUE(OpenPopup("UnlimitedCoinsMenu"));
  world.Seconds(2.0f);
  Shot("coins_panel");
  Check("a bet the bank cannot pay");
  SendFrom("VideoButtonCoinsUp", "UnlimitedCoinsMenu");
  WatchVideo();
  expected += 5000;  // the first coin video of an installation
  Check("coin video");
  ASSERT_TRUE(OpenPopup("EarnRewardMessageMenu"));
  world.Frames(5);
  EXPECT_EQ(world.scene().Find("txt_info")->GetComponent<engine::Text>()->text, "5,000 GambleCoins");
  Shot("reward_message");
  SendFrom("OkayButtonUp", "EarnRewardMessageMenu");
  ASSERT_TRUE(RunUntilHeard("PopupWindowClosed", 100));
  bet.SetCoins(0);
  PostMan::instance->SendMessage("NewCoinValue", bet.GetCoins());
  SetHands(1);

  // The booster video: one more 2x booster, switched on; the rounds it boosts
  // keep the books.
  brassmoor::BoosterManager& booster = *brassmoor::BoosterManager::instance;
  booster.SetBoosterCounter(0, true);  // its video is offered only without 2x boosters
  brassmoor::AdManager::instance->CheckVideoLoad(VideoRewardType::Booster2x);
  ASSERT_TRUE(RunUntil([] { return brassmoor::AdManager::instance->IsVideoReady(VideoRewardType::Booster2x); }, 600));
  spy->Clear();
  SendFrom("VideoButtonBoosterUp", "");
  WatchVideo();
  EXPECT_EQ(spy->Last("FreeAddOn").info_string, "2xBooster");
  EXPECT_EQ(booster.GetBoosterValue(), 2);
  EXPECT_EQ(booster.boosterCounter, 1);
  Check("booster video");
  ASSERT_TRUE(OpenPopup("EarnRewardMessageMenu"));
  SendFrom("OkayButtonUp", "EarnRewardMessageMenu");
  ASSERT_TRUE(RunUntilHeard("PopupWindowClosed", 100));
  for (int i = 0; i < 3; ++i) Round();

  // A won round goes on to the double-up, where a video makes a sure win.
  // (The win of an earlier round is no offer once the bet changed: a new round.)
  for (int i = 0; i < 60 && (i == 0 || Data::instance->win == 0); ++i) Round();
  ASSERT_GT(Data::instance->win, 0);
  brassmoor::AdManager::instance->CheckVideoLoad(VideoRewardType::DoubleUp);
  world.Seconds(2.0f);
  const int64_t stake = Data::instance->win;
  spy->Clear();
  // The gamble offers its video by chance: a start of the generator that offers it.
  int seed = 1;
  for (; seed < 1000; ++seed) {
    engine::Random::InitState(seed);
    if (engine::Random::value() < 0.3f) break;
  }
  engine::Random::InitState(seed);
  world.TapKey(engine::KeyCode::D);
  ASSERT_TRUE(RunUntilHeard("PopupWindowOpen", 100)) << ::testing::PrintToString(spy->Keys());
  brassmoor::DoubleUpManager& gamble = *brassmoor::DoubleUpManager::instance;
  ASSERT_TRUE(RunUntil([&] { return gamble.isWaiting(); }, 200)) << ::testing::PrintToString(spy->Keys());
  world.Frames(5);
  ASSERT_TRUE(gamble.videoButton && gamble.videoButton->gameObject().activeInHierarchy()) << "no video offered";
  Shot("double_up_video_offer");
  world.TapKey(engine::KeyCode::V);
  WatchVideo();
  ASSERT_TRUE(RunUntil([&] { return gamble.isWaiting() || !gamble.isOpen(); }, 300)) << ::testing::PrintToString(spy->Keys()) << " state " << static_cast<int>(gamble.gameState);
  if (gamble.isOpen()) world.TapKey(engine::KeyCode::C);  // collect
  ASSERT_TRUE(RunUntilHeard("DoubleUpFinished", 300));
  const int64_t result = spy->Last("DoubleUpFinished").info_long;
  EXPECT_EQ(result, 2 * stake);  // the video's sure win
  ASSERT_TRUE(RunUntilHeard("RoundFinished", 300));
  expected += result - stake;
  Check("double-up won by a video");

  // A restart: everything booked was saved.
  world.scene().SendApplicationQuit();
  world.Frame();
  ASSERT_TRUE(world.scene().LoadScene(content::kLoadingScene));
  ASSERT_TRUE(RunUntil([] { return Data::instance && Data::instance->score > 0; }, 300));
  world.Seconds(3.0f);
  EXPECT_EQ(Data::instance->score, expected);
  EXPECT_EQ(Data::instance->GetStats("gesamtEinsatz") - einsatz0, bets);
  EXPECT_EQ(Data::instance->LoadFromStashbook(brassmoor::AdManager::kVideoCounterKey, 0), 1);
}

}  // namespace
