// The bet keeper's steps, carries, payment and stored values; the grid table of
// hands × orientation; the draw-speed setting; the round's win classes.
#include <gtest/gtest.h>

#include "core/data.h"
#include "core/post_man.h"
#include "table/bet_manager.h"
#include "table/card_manager.h"
#include "table/master_cardset_scaler.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::BetManager;
using brassmoor::CardManager;

// The bet keeper with a bank and a spy, but no card table: the tests send the table's messages
// themselves. The passer is created first because the others register with it as they start.
class Bets : public ::testing::Test {
 protected:
  void SetUp() override {
    world.scene().CreateObject("PostMan")->AddComponent<brassmoor::PostMan>();
    data = world.scene().CreateObject("Data")->AddComponent<brassmoor::Data>();
    bet = world.scene().CreateObject("BetManager")->AddComponent<BetManager>();
    spy = world.scene().CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
    world.Frames(2);
    // Drops what was heard during start-up, so the counts in each test begin at zero.
    spy->Clear();
  }
  // Lets two frames pass, so a message and the replies it sets off can arrive before the test
  // looks.
  void Send(const std::string& key) {
    brassmoor::PostMan::instance->SendMessage(key);
    world.Frames(2);
  }
  testing_support::TestWorld world;
  brassmoor::Data* data = nullptr;
  BetManager* bet = nullptr;
  testing_support::MsgSpy* spy = nullptr;
};

TEST_F(Bets, CoinsWrapWithACarryIntoTheMultiplier) {
  // SetCoins takes a position from 0, GetCoins gives the coins: position 4 is 5 coins. Adding one
  // wraps to 1 coin and carries +1 to the multiplier; subtracting from 1 wraps back to 5 and
  // carries -1.
  bet->SetCoins(4);
  Send("CoinAddButtonUp");
  EXPECT_EQ(bet->GetCoins(), 1);
  EXPECT_EQ(spy->Count("UpdateCoinMultiplier"), 1);
  EXPECT_EQ(spy->Last("UpdateCoinMultiplier").info_int, 1);
  spy->Clear();
  Send("CoinSubButtonUp");
  EXPECT_EQ(bet->GetCoins(), 5);
  EXPECT_EQ(spy->Last("UpdateCoinMultiplier").info_int, -1);
  spy->Clear();
  // Position 2 is 3 coins, so a step to 4 stays inside the range and must send no carry.
  bet->SetCoins(2);
  Send("CoinAddButtonUp");
  EXPECT_FALSE(spy->Heard("UpdateCoinMultiplier"));
  bet->SetLines(7);
  Send("LineAddButtonUp");
  EXPECT_EQ(bet->GetLines(), 1);
}

TEST_F(Bets, MaxAndMinAndTheMultiplierKeys) {
  Send("2_coinMultiplyButtonOn");
  EXPECT_EQ(bet->GetCoinMultiplier(), 10);
  Send("maxButtonUp");
  EXPECT_TRUE(bet->IsMax());
  // The largest bet is 5 coins × 100 hands × multiplier 100; the smallest is 1 × 1 × 1.
  EXPECT_EQ(bet->GetBet(), 50000);
  Send("minButtonUp");
  EXPECT_EQ(bet->GetBet(), 1);
  EXPECT_FALSE(spy->Last("IsMaxBet").info_bool);
}

TEST_F(Bets, PaysOncePerRoundAndRefusesWhatTheBankCannotPay) {
  bet->SetCoins(4);  // 5 coins on one hand
  bet->SetLines(0);
  // The bank holds exactly the bet of 5, so this also checks that a bet may empty it.
  data->score = 5;
  Send("DealButtonUp");
  EXPECT_EQ(data->score, 5) << "no bet before the table is up";
  Send("GameReady");
  Send("DealButtonUp");
  EXPECT_EQ(data->score, 0);
  EXPECT_EQ(spy->Count("BetIsPayed"), 1);
  // A second deal, or a bet change, while the bet is paid does nothing.
  data->score = 100;
  Send("DealButtonUp");
  Send("CoinAddButtonUp");
  EXPECT_EQ(data->score, 100);
  EXPECT_EQ(spy->Count("BetIsPayed"), 1);
  EXPECT_EQ(bet->GetCoins(), 5);
  Send("RoundFinished");
  // One coin short of the bet of 5. The refusal reports the 4 in the bank, takes nothing and sends
  // no second BetIsPayed.
  data->score = 4;
  Send("DealButtonUp");
  EXPECT_EQ(spy->Count("NotEnoughCoins"), 1);
  EXPECT_EQ(spy->Last("NotEnoughCoins").info_int, 4);
  EXPECT_EQ(spy->Count("BetIsPayed"), 1);
  EXPECT_EQ(data->score, 4);
}

// A deal while the table is not up (a game coming up, the player leaving, a
// new stage being built) would pay a bet that no round plays: it takes nothing
// until the table is ready again.
TEST_F(Bets, NoBetIsTakenWhileTheTableIsNotUp) {
  for (const char* notUp : {"InitGame", "ExitGame", "MenuReady", "OnChangeScreenOrientation", "NewScreenOrientation"}) {
    SCOPED_TRACE(notUp);
    data->score = 100;
    spy->Clear();
    Send(notUp);
    Send("DealButtonUp");
    EXPECT_EQ(data->score, 100);
    EXPECT_EQ(spy->Count("PayBet"), 0);
    Send("GameReady");
    Send("DealButtonUp");
    EXPECT_EQ(spy->Count("PayBet"), 1);
    // Ends the paid round. Otherwise the next pass would refuse its first deal because a bet was
    // still open, and would prove nothing about the table being down.
    Send("RoundFinished");
  }
}

TEST_F(Bets, StoredPositionsAreClampedAndTheBookingReadsTheBet) {
  world.store().SetString("BetManager_coins", "9");
  world.store().SetString("BetManager_lines", "-3");
  // The store is written after the fixture has started, so the values are loaded by hand. Coins 9
  // falls to the last position, 4, and lines -3 rises to 0.
  bet->LoadBetData();
  EXPECT_EQ(bet->coins, 4);
  EXPECT_EQ(bet->lines, 0);
  bet->SetLines(7);
  Send("3_coinMultiplyButtonOn");
  // 5 coins from the clamped position 4, 100 hands from line position 7, and 100 from the
  // multiplier key.
  EXPECT_EQ(brassmoor::RoundStakes::Bet(), 5 * 100 * 100);
  EXPECT_EQ(brassmoor::RoundStakes::CoinMultiplier(), 100);
}

TEST(Grid, RowsAndColumnsByHandsAndOrientation) {
  struct Case {
    int extra;
    bool portrait;
    int columns, rows, bottomRow;
  };
  // `extra` leaves out one hand, so 24 stands for 25 hands. A `bottomRow` of 0 means that every
  // row is full; otherwise it is the count in the shorter bottom row. 24 in portrait is 3 + 3 × 7,
  // and 49 in landscape is 10 + 3 × 13. The landscape 24 also has a shorter second row: 6 + 8 +
  // 10.
  const Case cases[] = {
      {1, true, 1, 1, 0},   {2, true, 1, 2, 0},    {2, false, 2, 1, 0},  {4, true, 2, 2, 0},
      {4, false, 2, 2, 0},  {9, true, 3, 3, 0},    {9, false, 3, 3, 0},  {24, true, 7, 4, 3},
      {24, false, 10, 3, 6}, {49, true, 7, 7, 0},  {49, false, 13, 4, 10}, {99, true, 11, 9, 0},
      {99, false, 17, 6, 14},
  };
  for (const Case& c : cases) {
    const CardManager::GridPlan p = CardManager::PlanGrid(c.extra, c.portrait, 2.5f, 3.5f, 0, 0);
    EXPECT_EQ(p.columns, c.columns) << c.extra << (c.portrait ? " portrait" : " landscape");
    EXPECT_EQ(p.rows, c.rows) << c.extra;
    EXPECT_EQ(p.bottomRow, c.bottomRow) << c.extra;
  }
  // Landscape 25 hands: rows of 6, 8 and 10 from the bottom.
  EXPECT_EQ(CardManager::PlanGrid(24, false, 2.5f, 3.5f, 0, 0).secondRow, 8);
  // A retry takes the column count it is given, never below one.
  EXPECT_EQ(CardManager::PlanGrid(9, true, 2.5f, 3.5f, 1, 2).columns, 2);
  // The last argument is the column count a retry asks for; 0 is raised to 1, so there is always a
  // column to lay cards in.
  EXPECT_EQ(CardManager::PlanGrid(9, true, 2.5f, 3.5f, 3, 0).columns, 1);
  EXPECT_EQ(CardManager::PlanGrid(5, true, 2.5f, 3.5f, 2, 4).columns, 1);  // no retries for other counts
}

// The class follows the win measured against the total bet, the last argument. 100 on 5 is 20
// times the bet and a JackPot, while the same 100 on 10 is only 10 times and a MegaWin. 30 on 5, 6
// times, is still a MegaWin; 40 on 25, 1.6 times, is a plain Win.
TEST(RoundClass, ByTotalBetBoosterAndMultiplier) {
  EXPECT_STREQ(CardManager::WinClass(100, 1, 5), "JackPot");
  EXPECT_STREQ(CardManager::WinClass(40, 1, 25), "Win");
  EXPECT_STREQ(CardManager::WinClass(30, 1, 5), "MegaWin");
  EXPECT_STREQ(CardManager::WinClass(100, 1, 10), "MegaWin");  // a 2x booster on a bet of 5
  EXPECT_STREQ(CardManager::WinClass(0, 1, 5), "Win");
}

TEST(DrawSpeed, SpeedThreeKeepsTheTimingsOfTheSpeedBefore) {
  testing_support::TestWorld world;
  auto* manager = world.scene().CreateObject("CardManager")->AddComponent<CardManager>();
  EXPECT_FLOAT_EQ(manager->maxTurnTime, 2.0f);
  // Speed 3 brings no timings of its own, so the values checked below are those speed 2 left
  // behind. Going straight from the defaults to 3 would give other numbers.
  manager->SetDrawSpeed(2);
  manager->SetDrawSpeed(3);
  EXPECT_EQ(manager->drawSpeed(), 3);
  EXPECT_FLOAT_EQ(manager->maxTurnTime, 0.35f);
  EXPECT_FLOAT_EQ(manager->showWin_finalWaitTime, 0.5f);
  manager->SetDrawSpeed(7);  // not a speed
  EXPECT_EQ(manager->drawSpeed(), 3);
}

TEST(Scaler, TableSpaceHoldsTheAspectToItsRange) {
  using S = brassmoor::MasterCardsetScaler;
  EXPECT_NEAR(S::FullTableSpace(1080, 1920, true, 10), 0.5625f * 10 * 1.9f, 1e-4);
  EXPECT_NEAR(S::FullTableSpace(1024, 768, false, 10), 1.333333f * 10 * 1.9f, 1e-3);
  EXPECT_NEAR(S::FullTableSpace(1920, 1080, false, 10), 1.777778f * 10 * 1.9f, 1e-3);
  // 2400 × 1080 is an aspect of about 2.22, held to 1.78 in landscape, so it gets the same space
  // as 1920 × 1080. In portrait, the 1.5 of 1200 × 800 is held to 0.75.
  EXPECT_NEAR(S::FullTableSpace(2400, 1080, false, 10), 1.777778f * 10 * 1.9f, 1e-3);
  EXPECT_NEAR(S::FullTableSpace(1200, 800, true, 10), 0.75f * 10 * 1.9f, 1e-4);  // portrait on a wide screen
  // A height of zero has no aspect; the result is 0 instead of a division by zero.
  EXPECT_EQ(S::FullTableSpace(100, 0, true, 10), 0.0f);
}

}  // namespace
