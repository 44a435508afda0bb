// The timed coin reward on a fake clock: the first grant, the interval, the
// start-up latch, the stored end time both ways and its tamper rules, the
// counter texts and the doubling video.
#include <gtest/gtest.h>

#include <chrono>

#include "core/data.h"
#include "core/my_time.h"
#include "core/post_man.h"
#include "engine/app/time.h"
#include "engine/text/text_mesh.h"
#include "platform/build_parameters.h"
#include "rewards/reward_display.h"
#include "rewards/reward_manager.h"
#include "rewards/unbiased_timer.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::DateTime;
using brassmoor::PostMan;
using brassmoor::RewardDisplay;
using brassmoor::RewardManager;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;
using Clock = std::chrono::system_clock;

// A world whose wall clock the test moves.
struct RewardWorld {
  testing_support::TestWorld world;
  Clock::time_point now = Clock::time_point(std::chrono::sys_days(std::chrono::year(2026) / 6 / 1)) + hours(12);
  brassmoor::Data* data = nullptr;
  RewardManager* reward = nullptr;
  testing_support::MsgSpy* spy = nullptr;

  explicit RewardWorld(const std::string& stored = {}) {
    // The lambda reads now through this, so a test moves the clock just by changing the field. The
    // setting is global: the world built last supplies the time, and the object must stay in place
    // while it does.
    engine::Time::SetWallClock([this] { return now; });
    platform::BuildParameters::SetReleaseType("Release");
    // Written before the RewardManager is created, so it is there when the manager sets up. An
    // empty string writes no key at all.
    if (!stored.empty()) world.store().SetString(RewardManager::kTimerKey, stored);
    world.postMan();
    data = world.scene().CreateObject("Data")->AddComponent<brassmoor::Data>();
    reward = world.scene().CreateObject("RewardManager")->AddComponent<RewardManager>();
    spy = world.scene().CreateObject("Spy")->AddComponent<testing_support::MsgSpy>();
    world.Frame();
  }
  void Send(const std::string& key, const std::string& text = {}) {
    PostMan::instance->SendMessage(key, text);
    world.Frame();
  }
  // Intro, a stage shown and the start-up check answered.
  void Start() {
    Send("IntroStart");
    Send("MenuReady");
    Send("InternetYes");
  }
  // Moves the wall clock by d but runs only two frames, so engine time hardly advances. Waits
  // measured in engine time, such as the 10 s start-up time-out, need world.Seconds, which in turn
  // leaves now alone.
  void Pass(std::chrono::system_clock::duration d) {
    now += d;
    world.Frames(2);
  }
  // IsRewardReady is called for its side effect: it brings unbiasedRemaining up to date with the
  // clock, so no frame is needed after now changes. The result is negative once the end has
  // passed.
  int64_t RemainingSeconds() {
    reward->IsRewardReady();
    return std::chrono::duration_cast<seconds>(reward->unbiasedRemaining).count();
  }
};

TEST(UnbiasedTimer, TheStoredFormBothWays) {
  const DateTime local(2026, 6, 1, 14, 30, 5);
  const int64_t stored = brassmoor::unbiased_timer::Encode(local);
  EXPECT_LT(stored, 0);                                       // bit 63
  // Shifting by 62 leaves the two top bits; 2 is binary 10, so bit 63 is set and bit 62 is clear.
  EXPECT_EQ(static_cast<uint64_t>(stored) >> 62, 2u);         // bit 62 clear
  // The mask keeps the lower 62 bits, which hold the tick count without the flag.
  const auto utcTicks = static_cast<int64_t>(static_cast<uint64_t>(stored) & ((uint64_t{1} << 62) - 1));
  const auto instant = std::chrono::duration_cast<DateTime::Ticks>(local.ToTimePoint().time_since_epoch()).count();
  EXPECT_EQ(utcTicks, instant + 621'355'968'000'000'000);     // UTC ticks since the year 1
  EXPECT_EQ(brassmoor::unbiased_timer::Decode(stored), local);
  // An empty date becomes 0, so a stored "0" stands for no end time;
  // AZeroEndIsTheDefaultOnAFreshInstallAndNowOtherwise covers how that is read.
  EXPECT_EQ(brassmoor::unbiased_timer::Encode(DateTime()), 0);
  // Without bit 63: ticks of a local date.
  EXPECT_EQ(brassmoor::unbiased_timer::Decode(local.ticks()), local);
  // INT64_MAX >> 1 has bit 63 clear, so it is read as plain ticks: about 4.6e18 steps of 100 ns,
  // or some 14,600 years.
  EXPECT_FALSE(brassmoor::unbiased_timer::Decode(INT64_MAX >> 1).has_value());  // past the year 9999
}

struct StoredCase {
  const char* name;
  std::function<std::string(const RewardWorld&)> stored;  // empty: nothing stored
  int64_t expectedSeconds;                                // the first wait after set-up
};

TEST(RewardManagerStart, TheFirstWaitByWhatWasStored) {
  const std::vector<StoredCase> cases = {
      {"nothing", nullptr, 300},
      {"garbage", [](const RewardWorld&) { return std::string("12ab"); }, 300},
      {"past the year 9999", [](const RewardWorld&) { return std::to_string(INT64_MAX >> 1); }, 300},
      {"ten minutes ahead",
       [](const RewardWorld& w) {
         return std::to_string(brassmoor::unbiased_timer::Encode(DateTime::FromTimePoint(w.now + minutes(10))));
       },
       600},
      {"clock set back by 90 minutes: clamped to 30",
       [](const RewardWorld& w) {
         // The end lies 5400 s ahead, more than the 1800 s interval, so the wait is cut to 1800.
         return std::to_string(brassmoor::unbiased_timer::Encode(DateTime::FromTimePoint(w.now + minutes(90))));
       },
       1800},
      {"clock set forward by a day: ready",
       [](const RewardWorld& w) {
         // An end in the past is not raised to zero: the wait stays at minus 24 * 3600 = -86400
         // and counts as ready.
         return std::to_string(brassmoor::unbiased_timer::Encode(DateTime::FromTimePoint(w.now - hours(24))));
       },
       -86400},
      {"a local date without bit 63",
       [](const RewardWorld& w) { return std::to_string(DateTime::FromTimePoint(w.now + minutes(20)).ticks()); },
       1200},
  };
  for (const StoredCase& c : cases) {
    // The stored text depends on the clock, yet w needs it in its constructor. Both worlds start
    // at the same now, so times taken from probe fit w.
    RewardWorld probe;  // for the clock only
    const std::string stored = c.stored ? c.stored(probe) : std::string();
    RewardWorld w(stored);
    w.Send("IntroStart");
    EXPECT_EQ(w.RemainingSeconds(), c.expectedSeconds) << c.name;
  }
}

TEST(RewardManagerStart, AZeroEndIsTheDefaultOnAFreshInstallAndNowOtherwise) {
  RewardWorld fresh("0");
  // Set after construction but before "IntroStart", the message on which the manager sets up its
  // first wait.
  fresh.data->isNewInstall = true;
  fresh.Send("IntroStart");
  EXPECT_EQ(fresh.RemainingSeconds(), 300);
  RewardWorld later("0");
  later.data->isNewInstall = false;
  later.Send("IntroStart");
  EXPECT_EQ(later.RemainingSeconds(), 0);
}

TEST(RewardManagerCountdown, FirstAfterFiveMinutesThenEveryHalfHourOnlyWhenQuiet) {
  RewardWorld w;
  w.Send("IntroStart");
  // One second past the 300 s first wait: the reward is due by the clock, so only the other
  // conditions hold it back.
  w.Pass(seconds(301));
  EXPECT_EQ(w.reward->unbiasedFormatted, "Loading");  // no stage yet, start-up unsettled
  EXPECT_FALSE(w.spy->Heard("ShowReward"));
  w.Send("MenuReady");
  w.Pass(seconds(1));
  EXPECT_FALSE(w.spy->Heard("ShowReward"));  // the latch: neither "InternetYes" nor the 10 s time-out yet
  w.world.Seconds(10.5f);                    // the time-out sets it
  ASSERT_EQ(w.spy->Count("ShowReward"), 1);
  EXPECT_EQ(w.spy->Last("ShowReward").info_int, 2500);
  w.Pass(seconds(5));
  EXPECT_EQ(w.spy->Count("ShowReward"), 1);  // asked once while the popup is due
  EXPECT_EQ(w.reward->unbiasedFormatted, "READY");

  const int64_t bank = w.data->score;
  // The grant hangs on the popup's opening, not on "ShowReward". The opening also starts the next
  // interval, which shows the full 0:30:00 because now has not moved.
  w.Send("PopupWindowOpen", "RewardMenu");
  w.world.Frame();
  EXPECT_EQ(w.data->score, bank + 2500);  // granted as the popup opens
  EXPECT_EQ(w.reward->unbiasedFormatted, "0:30:00");
  w.Pass(seconds(1));
  EXPECT_EQ(w.reward->unbiasedFormatted, "0:29:59");
  w.Send("PopupWindowClosed", "RewardMenu");
  w.Pass(minutes(30));
  EXPECT_EQ(w.spy->Count("ShowReward"), 2);
  w.Send("BeforeScreenChange");  // a turning stage holds the next one back
  w.Send("PopupWindowOpen", "RewardMenu");
  w.Send("PopupWindowClosed", "RewardMenu");
  // The opening above began a new interval, and 31 minutes exceed it. The reward is overdue but
  // unasked until "GameReady" lets the request out.
  w.Pass(minutes(31));
  EXPECT_EQ(w.spy->Count("ShowReward"), 2);
  w.Send("GameReady");
  w.world.Frame();
  EXPECT_EQ(w.spy->Count("ShowReward"), 3);
}

// A popup closed during its fade-in reports no "PopupWindowOpen": its close
// grants the reward, once, and the next one waits its half hour. Before, the
// reward stayed due and was asked for again as the popup went, so a player
// quick to close it never got back to the table.
TEST(RewardManagerCountdown, APopupClosedBeforeItStoodOpenGrantsOnceAsItGoes) {
  RewardWorld w;
  w.Start();
  w.Pass(seconds(301));
  ASSERT_EQ(w.spy->Count("ShowReward"), 1);
  const int64_t bank = w.data->score;
  w.Send("PopupWindowClosedNextToCome", "RewardMenu");
  w.world.Frame();
  EXPECT_EQ(w.data->score, bank + 2500);
  EXPECT_EQ(w.RemainingSeconds(), 1800);
  w.Pass(seconds(5));
  EXPECT_EQ(w.spy->Count("ShowReward"), 1);
  // Open, then closed: granted as it opened, not again as it goes.
  w.Pass(minutes(30));
  ASSERT_EQ(w.spy->Count("ShowReward"), 2);
  w.Send("PopupWindowOpen", "RewardMenu");
  w.Send("PopupWindowClosed", "RewardMenu");
  w.world.Frame();
  EXPECT_EQ(w.data->score, bank + 5000);
}

TEST(RewardManagerCountdown, ClockChangesWhileCounting) {
  RewardWorld w;
  w.Start();
  w.Send("PopupWindowOpen", "RewardMenu");
  // The end set by the opening is now 90 minutes away, and the wait is cut from 5400 s to 1800 s.
  w.now -= hours(1);  // set back: never more than one interval
  EXPECT_EQ(w.RemainingSeconds(), 1800);
  w.now += hours(2);  // set forward: ready at once
  // Two hours outlast both the clamped 30 minutes and the unclamped 90, so the wait is past its
  // end either way.
  EXPECT_LE(w.RemainingSeconds(), 0);
  EXPECT_TRUE(w.reward->IsRewardReady());
  // Whole days drop out: 25 h 3 min shows as 1:03:00. Parts of a second are cut, so 400 ms shows
  // as zero.
  EXPECT_EQ(RewardManager::FormatRemaining(hours(25) + minutes(3)), "1:03:00");
  EXPECT_EQ(RewardManager::FormatRemaining(std::chrono::milliseconds(400)), "0:00:00");
}

TEST(RewardManagerStore, PauseAndQuitKeepTheEndAndNothingIsWrittenBeforeSetUp) {
  const std::string early = std::to_string(brassmoor::unbiased_timer::Encode(DateTime(2026, 6, 1, 12, 10, 0)));
  {
    RewardWorld w(early);
    w.world.scene().SendApplicationPause(true);  // before set-up
    EXPECT_EQ(w.world.store().GetString(RewardManager::kTimerKey, ""), early);
    w.Start();
    w.Pass(minutes(3));
    w.world.scene().SendApplicationPause(true);
    w.now += minutes(4);  // time spent paused counts
    w.world.scene().SendApplicationPause(false);
    // The stored end is ten minutes after the start: 600 - 180 played - 240 paused = 180. A fresh
    // 300 s wait would already be over.
    EXPECT_EQ(w.RemainingSeconds(), 180);
  }
}

TEST(RewardManagerDisplays, CounterTextsFollowTheOptionAndTheVideoDoublesTheMenuValue) {
  RewardWorld w;
  auto display = [&](RewardManager::RewardDisplayType type) {
    engine::GameObject* go = w.world.scene().CreateObject("display");
    // Kept inactive until the text mesh is there and the type is set, so the display is enabled
    // complete.
    go->SetActive(false);
    go->AddComponent<engine::TextMesh>();
    auto* d = go->AddComponent<RewardDisplay>();
    d->rewardDisplayType = type;
    go->SetActive(true);
    return d;
  };
  w.Start();
  RewardDisplay* line = display(RewardManager::RewardDisplayType::RewardCounter);
  RewardDisplay* simple = display(RewardManager::RewardDisplayType::RewardCounterSimple);
  RewardDisplay* menu = display(RewardManager::RewardDisplayType::RewardValueMenu);
  RewardDisplay* plan = display(RewardManager::RewardDisplayType::RewardPlan);
  w.Send("PopupWindowOpen", "RewardMenu");
  w.Pass(seconds(1));
  EXPECT_EQ(line->text(), "2,500 Coins in 0:29:59");
  EXPECT_EQ(simple->text(), "0:29:59");
  EXPECT_EQ(menu->text(), "2,500");
  EXPECT_EQ(plan->text(), "2,500 GambleCoins every 30 minutes");

  const int64_t bank = w.data->score;
  // Stands in for a watched video. The menu shows the doubled total of 5,000, but only 2,500 more
  // is booked because the opening paid the first half.
  w.reward->OnVideoReward();
  w.world.Frame();
  EXPECT_EQ(menu->text(), "5,000");
  EXPECT_EQ(w.data->score, bank + 2500);

  w.data->SetOptions(brassmoor::Data::CHANGE, "HourlyReward", false);
  w.Send("OkayButtonUp", "OptionsMenu");
  w.Send("InternetYes");
  EXPECT_EQ(line->text(), "-- deactivated --");
  EXPECT_EQ(simple->text(), "n/a");
  w.Pass(hours(1));
  // An hour is twice the interval, so a running countdown would have asked by now. The earlier
  // popup was only a message from the test, hence zero.
  EXPECT_EQ(w.spy->Count("ShowReward"), 0);  // nothing counts or asks while off
}

TEST(RewardManagerStart, ADevBuildGivesTheFirstRewardAfterFiveSeconds) {
  RewardWorld w;
  // The constructor set "Release", so this must follow it, and it must come before "IntroStart"
  // fixes the first wait: 5 s here, not 300.
  platform::BuildParameters::SetReleaseType("Dev");
  w.Send("IntroStart");
  EXPECT_EQ(w.RemainingSeconds(), 5);
}

}  // namespace
