// The table keeps every coin and never locks, whatever the player presses and
// whenever: keys of one frame, a deal while the table fades in or while a
// gamble's result is counted, a stray end of a round.
#include <initializer_list>

#include "core/phase_gate.h"
#include "tests/table/table_world.h"

namespace {

using brassmoor::CardManager;
using State = brassmoor::CardManager::GameState;
using engine::KeyCode;
using table_test::TableWorld;

class Money : public TableWorld {
 protected:
  brassmoor::Data& Bank() { return *brassmoor::Data::instance; }
  // The keys pressed in this order in one frame and released, in the same
  // order, in the next.
  void PressTogether(std::initializer_list<KeyCode> keys) {
    for (KeyCode k : keys) world.backend().PressKey(k);
    world.Frame();
    for (KeyCode k : keys) world.backend().ReleaseKey(k);
    world.Frame();
  }
  // Plays rounds at speed 3 until one wins; the gamble is then offered.
  void PlayUntilWon() {
    Table().SetDrawSpeed(3);
    for (int round = 0; round < 200; ++round) {
      Deal();
      DrawAndFinish();
      if (Bank().win > 0) return;
    }
    FAIL() << "no winning round in 200";
  }
};

TEST_F(Money, OfTwoPhaseKeysInOneFrameOnlyTheFirstActs) {
  StartAt(1280, 720);
  Table().SetDrawSpeed(3);
  const int64_t bank = Bank().score;
  // Deal first: the round is dealt and the table stays.
  spy->Clear();
  PressTogether({KeyCode::Space, KeyCode::Escape});
  world.Frames(20);
  EXPECT_EQ(Table().gameState, State::WAIT_FOR_DRAW);
  EXPECT_FALSE(spy->Heard("ExitGame"));
  EXPECT_EQ(brassmoor::Game::instance->gameState, brassmoor::Game::GameState::GAME);
  EXPECT_EQ(Bank().score, bank - 1);
  DrawAndFinish();
  world.Frames(5);
  // Leaving first: nothing is paid, the table goes.
  const int64_t before = Bank().score;
  spy->Clear();
  PressTogether({KeyCode::Escape, KeyCode::Space});
  EXPECT_TRUE(RunUntilHeard("MenuReady", 300));
  EXPECT_FALSE(spy->Heard("PayBet"));
  EXPECT_FALSE(spy->Heard("BetIsPayed"));
  EXPECT_EQ(Bank().score, before);
}

TEST_F(Money, TheDoubleUpWithADealInOneFrameDealsNothingBehindIt) {
  StartAt(1280, 720);
  PlayUntilWon();
  const int64_t bank = Bank().score;
  spy->Clear();
  PressTogether({KeyCode::D, KeyCode::Space});
  EXPECT_TRUE(RunUntilHeard("PopupWindowOpen", 120));
  EXPECT_FALSE(spy->Heard("BetIsPayed"));
  EXPECT_EQ(Bank().score, bank);
  EXPECT_EQ(Table().gameState, State::WAIT_FOR_PAYBET);
}

TEST_F(Money, AHoldOrABetStepPressedWithThePhaseKeyCountsForIt) {
  StartAt(1280, 720);
  Table().SetDrawSpeed(3);
  // A bet step pressed after the deal key, in the same frame, is the bet taken.
  const int64_t bank = Bank().score;
  PressTogether({KeyCode::Space, KeyCode::UpArrow});
  ASSERT_TRUE(RunUntil([&] { return Table().gameState == State::WAIT_FOR_DRAW; }, 60));
  EXPECT_EQ(brassmoor::BetManager::instance->GetCoins(), 2);
  EXPECT_EQ(Bank().score, bank - 2);
  // A hold pressed after the draw key, in the same frame, is kept at the draw.
  world.Frames(3);
  const auto dealt = Master().GetCardListValues();
  spy->Clear();
  PressTogether({KeyCode::Space, KeyCode::Alpha3});
  ASSERT_TRUE(RunUntilHeard("RoundFinished", 300));
  EXPECT_TRUE(Master().GetHoldCardList()[2]);
  EXPECT_EQ(Master().GetCardListValues()[2], dealt[2]);
}

TEST(PhaseGateTest, GrantsOneChangeAndOpensAgainOnceItSettled) {
  testing_support::GlobalStateReset reset;
  engine::Time::frameCount = 100;
  EXPECT_TRUE(brassmoor::PhaseGate::Claim());
  EXPECT_FALSE(brassmoor::PhaseGate::Claim());
  for (int f = 1; f <= brassmoor::PhaseGate::kSettleFrames; ++f) {
    engine::Time::frameCount = 100 + f;
    EXPECT_FALSE(brassmoor::PhaseGate::IsOpen()) << f;
  }
  engine::Time::frameCount = 101 + brassmoor::PhaseGate::kSettleFrames;
  EXPECT_TRUE(brassmoor::PhaseGate::Claim());
  engine::Time::frameCount = 3;  // a new world counts from the start again
  EXPECT_TRUE(brassmoor::PhaseGate::IsOpen());
}

}  // namespace
