// Bank and win booking: count times, win classes, double-up and coin grants.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/data.h"
#include "core/post_man.h"
#include "core/round_stakes.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::Data;
using brassmoor::PostMan;
using brassmoor::RoundStakes;
using testing_support::MsgSpy;

// Stands in for the bet and booster managers.
class FakeStakes : public engine::Component, public brassmoor::BetValues, public brassmoor::BoosterValues {
 public:
  // These defaults give a bet times booster of 5, which the expected count times and win classes
  // in the tests below rely on.
  int64_t bet = 5;
  int multiplier = 1;
  int booster = 1;
  // One object answers for both managers, so it registers itself as the source of the bet and of
  // the booster.
  void Awake() override {
    RoundStakes::UseBet(this, this);
    RoundStakes::UseBooster(this, this);
  }
  int64_t GetBet() const override { return bet; }
  int GetCoinMultiplier() const override { return multiplier; }
  int GetBoosterValue() const override { return booster; }
};

// A win is measured against k times the bet: 50 at a bet of 5 gives 50 / (85 × 5) = 0.118, times
// 2.5 s = 0.294 s. At a bet of 500, 100 / 5000 = 0.02 is raised to 0.1, hence 0.25 s.
TEST(BankCountTime, DependsOnWinSizeAndBet) {
  struct Case {
    int64_t plus;
    // Chooses the formula: true scales by the bet, false uses the fixed reward scale.
    bool playWin;
    int64_t betTimesBooster;
    float seconds;
  } cases[] = {
      {50, true, 5, 50.0f / 425.0f * 2.5f},  // k = 85
      {4000, true, 5, 2.5f},                 // the ratio is clamped to 1
      {1, true, 5, 0.25f},                   // and to 0.1
      {1000, true, 100, 2.5f},               // k = 10 from a bet of 100 on
      {100, true, 100, 0.25f},
      {100, true, 500, 0.25f},
      {2500, false, 5, 1.2f},  // rewards: plus / 100000 in 0.3..1, × 4
      {200000, false, 5, 4.0f},
      {10, false, 5, 1.2f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Data::CountTime(c.plus, c.playWin, c.betTimesBooster), c.seconds, 1e-4f)
        << c.plus << " at " << c.betTimesBooster;
}

// JackPot needs size as well as ratio: 60 at a bet of 5 is above 10 × 5 but remains a MegaWin,
// while 100 is a JackPot.
TEST(BankWinClass, DoubleUpResultsAreClassedBySizeAndBet) {
  struct Case {
    int64_t result;
    // Size is judged relative to this: 200 at multiplier 10 is a plain Win like 20 at 1, although
    // 25 at multiplier 1 is already a MegaWin.
    int multiplier;
    int64_t betTimesBooster;
    const char* winClass;
  } cases[] = {
      {20, 1, 5, "Win"},       {60, 1, 5, "MegaWin"},   {100, 1, 5, "JackPot"},
      {25, 1, 5, "MegaWin"},   {24, 1, 5, "Win"},       {100, 1, 10, "MegaWin"},  // not above 10 × bet
      {200, 10, 50, "Win"},    {400, 10, 50, "MegaWin"},  {1000, 10, 50, "JackPot"},
      {1000, 10, 100, "MegaWin"},
      {5000000000, 100, 50000, "JackPot"},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(Data::DoubleUpWinClass(c.result, c.multiplier, c.betTimesBooster), c.winClass) << c.result;
}

// Fixture with a bank of 25000 and controllable stakes; amounts in the tests below are traced from
// that start value.
class BankTest : public ::testing::Test {
 protected:
  // The stakes exist before Data does, and the spy is cleared after the first frame, so start-up
  // announcements don't count as results of a test.
  void SetUp() override {
    world.postMan();
    stakes = world.scene().CreateObject("BetManager")->AddComponent<FakeStakes>();
    spy = world.scene().CreateObject("spy")->AddComponent<MsgSpy>();
    data = world.scene().CreateObject("Data")->AddComponent<Data>();
    world.Frame();
    spy->Clear();
  }
  // The bank is stored as text. The fallback -1 makes a bank that was never saved differ from an
  // empty one.
  int64_t StoredBank() { return std::stoll(world.store().GetString("Data_score", "-1")); }

  testing_support::TestWorld world;  // 30 frames per second
  FakeStakes* stakes = nullptr;
  MsgSpy* spy = nullptr;
  Data* data = nullptr;
};

TEST_F(BankTest, CountedRoundWinEndsTheRoundAfterTheCount) {
  data->SetWin(0);
  // Each IncWin raises both the current win and the winnings statistic, so 30 + 20 shows up as 50
  // in both.
  data->IncWin(30);
  data->IncWin(20);
  EXPECT_EQ(data->GetStats("gesamtGewinn"), 50);
  const float start = engine::Time::time;
  // The bank holds the full 25050 at once; only the visible counting takes time, and the round's
  // end waits for that.
  data->AddScore(data->GetWin(), true, true, true);
  EXPECT_EQ(data->GetScore(), 25050);
  EXPECT_NEAR(data->scoreCountTime, 0.294f, 0.001f);
  world.Frame();
  EXPECT_EQ(spy->Last("AddToBank").info_long, 50);
  world.Seconds(0.5f);
  ASSERT_EQ(spy->Count("RoundFinished"), 1);
  EXPECT_TRUE(spy->Last("RoundFinished").info_bool);
  // The round ends 0.1 s after the count: 0.294 + 0.1 = 0.394 s. Messages arrive on frame steps,
  // so two frames of 1/30 s are allowed either way.
  EXPECT_NEAR(spy->Last("RoundFinished").time - start, 0.394f, 2.0f / 30.0f);
  EXPECT_EQ(StoredBank(), 25050) << "Data saves at the round's end";
}

TEST_F(BankTest, NonPositiveOrUncountedAmountsAreBookedQuietly) {
  // The negative amount is subtracted although counting is asked for, and the second is added
  // without counting: 25000 - 100 + 200 = 25100, with no announcement for either.
  data->AddScore(-100, true, false, false);
  data->AddScore(200, false, false, false);
  world.Frame();
  EXPECT_EQ(data->GetScore(), 25100);
  EXPECT_FALSE(spy->Heard("AddToBank"));
}

TEST_F(BankTest, LostDoubleUpTakesTheWinBackAndSaves) {
  data->SetWin(50);
  // The win is already in the bank when the gamble starts, so losing it must subtract 50 again:
  // 25050 goes back to 25000.
  data->AddScore(50, false, false, false);
  const int saves = world.store().saveCount;
  PostMan::instance->SendMessage("DoubleUpFinished", 0);
  world.Frame();
  EXPECT_EQ(data->GetScore(), 25000);
  EXPECT_EQ(data->GetWin(), 0);
  EXPECT_EQ(StoredBank(), 25000);
  EXPECT_GT(world.store().saveCount, saves) << "no round end follows a lost gamble, so it is saved now";
  // Longer than the longest count for a win, 2.5 s, so a late round end would have been heard.
  world.Seconds(3.0f);
  EXPECT_FALSE(spy->Heard("RoundFinished"));
}

TEST_F(BankTest, WonDoubleUpIsClassedCountedAndSaved) {
  data->SetWin(10);
  // The message carries the new total, not the gain. As 10 is already booked, the bank grows by 60
  // - 10 = 50.
  PostMan::instance->SendMessage("DoubleUpFinished", 60);
  world.Frame();
  // The first frame delivers the result to Data; the second leaves time for the win class it sends
  // in answer.
  world.Frame();
  EXPECT_EQ(spy->Count("MegaWin"), 1);
  EXPECT_FALSE(spy->Last("MegaWin").info_bool);
  EXPECT_EQ(data->GetScore(), 25050);
  EXPECT_EQ(data->GetWin(), 60);
  EXPECT_EQ(StoredBank(), 25050);
  world.Seconds(3.0f);
  EXPECT_EQ(spy->Count("RoundFinished"), 1);
}

TEST_F(BankTest, DoubleUpWithNothingGambledChangesNothing) {
  data->SetWin(10);
  // A negative result means that nothing was at stake. It must not be treated like 0, which is a
  // lost gamble and would take the win of 10 back.
  PostMan::instance->SendMessage("DoubleUpFinished", -1);
  world.Frames(2);
  EXPECT_EQ(data->GetScore(), 25000);
  EXPECT_EQ(data->GetWin(), 10);
}

TEST_F(BankTest, LargeDoubleUpResultsTravelIn64Bits) {
  stakes->bet = 50000;  // 100 hands × 5 coins × multiplier 100
  stakes->multiplier = 100;
  stakes->booster = 10;
  data->SetWin(400000000);
  // 3200000000 is above 2147483647, the largest 32-bit int, so the payload is sent explicitly as
  // 64 bits. The bank gains 3200000000 - 400000000 = 2800000000.
  PostMan::instance->SendMessage("DoubleUpFinished", int64_t{3200000000});
  world.Frames(2);
  EXPECT_EQ(data->GetWin(), 3200000000);
  EXPECT_EQ(data->GetScore(), 25000 + 2800000000);
  EXPECT_EQ(spy->Count("JackPot"), 1);
}

TEST_F(BankTest, CoinGrantsSetOrAddToTheBank) {
  // This grant replaces the bank, whereas FreeGambleCoins adds to it: 1000000, then 1002500.
  PostMan::instance->SendMessage("SetGambleCoins", 1000000);
  world.Frame();
  EXPECT_EQ(data->GetScore(), 1000000);
  PostMan::instance->SendMessage("FreeGambleCoins", 2500, false);
  world.Frame();
  EXPECT_EQ(data->GetScore(), 1002500);
  // Grants use the reward scale: 2500 / 100000 = 0.025 is raised to 0.3, times 4 gives 1.2 s.
  EXPECT_NEAR(data->scoreCountTime, 1.2f, 1e-5f);
  PostMan::instance->SendMessage("FreeGambleCoins", int64_t{3000000000});
  world.Frame();
  EXPECT_EQ(data->GetScore(), 3001002500);
  // Outlasts the longest reward count of 4 s, so a round end sent after it would be caught.
  world.Seconds(5.0f);
  EXPECT_FALSE(spy->Heard("RoundFinished")) << "a grant ends no round";
  EXPECT_EQ(data->GetStats("gesamtGewinn"), 0) << "and counts into no statistic";
}

TEST_F(BankTest, BankSaturatesInsteadOfWrapping) {
  // Starting 5 below the limit, a plain addition of 100 would overflow, which is undefined for
  // signed integers; the bank stops at the limit.
  data->SetScore(std::numeric_limits<int64_t>::max() - 5);
  data->AddScore(100, false, false, false);
  EXPECT_EQ(data->GetScore(), std::numeric_limits<int64_t>::max());
}

TEST_F(BankTest, TheWinBelongsToTheChosenGame) {
  // An empty store makes the count of stored values below show exactly what one save writes.
  world.store().DeleteAll();
  data->SetWin(40);
  data->SaveCredits();
  EXPECT_EQ(world.store().values().size(), 1u) << "before a game only the bank is stored";

  // The win is stored under the game's name, so each game keeps its own. Choosing the game
  // replaces the 40 in memory by the stored 120.
  world.store().SetString("Deuces Wild_win", "120");
  PostMan::instance->SendMessage("InitGame", std::string("Deuces Wild"));
  world.Frame();
  EXPECT_EQ(data->GetGameName(), "Deuces Wild");
  EXPECT_EQ(data->GetWin(), 120);
  data->SetWin(75);
  data->SaveCredits();
  EXPECT_EQ(world.store().GetString("Deuces Wild_win", ""), "75");
}

TEST_F(BankTest, WithoutBetManagerTheBookingAssumesTheSmallestBet) {
  world.scene().Destroy(&stakes->gameObject());
  // The frame lets the destruction take effect. Afterwards the stakes must come from the fallback
  // of 1 and not from the object that is gone.
  world.Frame();
  EXPECT_EQ(RoundStakes::Bet(), 1);
  EXPECT_EQ(RoundStakes::BoosterValue(), 1);
  EXPECT_EQ(RoundStakes::CoinMultiplier(), 1);
}

}  // namespace
