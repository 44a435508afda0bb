// The chain of messages of a round on the real content: pay, deal, holds
// mirrored on the extra hands, draw, evaluation order, booking, the end of the
// round; and what must wait for the round's end.
#include "tests/table/table_world.h"

#include "engine/render/sprite_renderer.h"
#include "table/sprite_create_test.h"

namespace {

using brassmoor::CardManager;
using State = brassmoor::CardManager::GameState;
using table_test::TableWorld;

class Chain : public TableWorld {
 protected:
  int IndexOf(const std::string& key, int from = 0) const {
    for (size_t i = static_cast<size_t>(from); i < spy->records.size(); ++i)
      if (spy->records[i].type == key) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(Chain, ARoundOnThreeHandsFromPayToRoundFinished) {
  StartAt(1280, 720);
  Table().SetDrawSpeed(3);
  SetHands(3);
  const int64_t bank = brassmoor::Data::instance->score;
  spy->Clear();
  Deal();
  EXPECT_LT(IndexOf("PayBet"), IndexOf("BetIsPayed"));
  EXPECT_LT(IndexOf("BetIsPayed"), IndexOf("WaitForDraw"));
  EXPECT_EQ(brassmoor::Data::instance->score, bank - 3);
  // A tapped hold shows the card's face on the same place of every extra hand.
  world.TapKey(engine::KeyCode::Alpha2);
  world.Frame();
  EXPECT_EQ(spy->Count("HoldCard"), 1);
  const auto dealt = Master().GetCardListValues();
  for (int k = 0; k < 2; ++k) {
    brassmoor::Card* mirror = Table().multiCardList[static_cast<size_t>(k)]->GetCard(1);
    EXPECT_TRUE(mirror->isOpen);
    EXPECT_EQ(mirror->cardSprite->sprite, Master().GetCard(1)->cardSprite->sprite);
  }
  // A second deal while the bet is paid takes nothing.
  Send("DealButtonUp");
  EXPECT_EQ(brassmoor::Data::instance->score, bank - 3);
  EXPECT_EQ(Table().gameState, State::WAIT_FOR_DRAW);

  DrawAndFinish();
  EXPECT_EQ(spy->Count("StartAuswertung"), 1);
  // Every extra hand kept the player's held card.
  for (int k = 0; k < 2; ++k) EXPECT_EQ(Table().multiCardList[static_cast<size_t>(k)]->GetCardListValues()[1], dealt[1]);
  int64_t won = 0;
  int winners = 0;
  for (int h = 0; h <= 2; ++h) {
    brassmoor::CardSet* hand = h == 0 ? &Master() : Table().multiCardList[static_cast<size_t>(h - 1)].get();
    won += hand->winAmount;
    winners += hand->winType.empty() ? 0 : 1;
  }
  if (winners == 0) {
    EXPECT_FALSE(spy->Last("RoundFinished").info_bool);
  } else {
    EXPECT_TRUE(spy->Last("RoundFinished").info_bool);  // from the bank, once its count is done
    EXPECT_TRUE(spy->Heard("Win") || spy->Heard("MegaWin") || spy->Heard("JackPot"));
  }
  EXPECT_EQ(brassmoor::Data::instance->score, bank - 3 + won);
  EXPECT_EQ(Table().gameState, State::WAIT_FOR_PAYBET);
}

TEST_F(Chain, DrawWhileTheCardsTurnIsIgnored) {
  StartAt(1280, 720);
  Table().SetDrawSpeed(0);
  Send("DealButtonUp");
  world.Frames(3);
  ASSERT_EQ(Table().gameState, State::MASTERSET_DEAL);
  Send("DrawButtonUp");
  EXPECT_EQ(Table().gameState, State::MASTERSET_DEAL);
}

TEST_F(Chain, ASpeedChangeDuringThePresentationBooksEveryHandOnce) {
  StartAt(1280, 720);
  SetHands(10);
  for (int round = 0; round < 6; ++round) {
    Table().SetDrawSpeed(3);
    const int64_t bank = brassmoor::Data::instance->score;
    Deal();
    spy->Clear();
    Send("DrawButtonUp");
    Table().SetDrawSpeed(0);  // while the first results stand
    ASSERT_TRUE(RunUntilHeard("RoundFinished", 6000));
    int64_t won = 0;
    won += Master().winAmount;
    for (int k = 0; k < 9; ++k) won += Table().multiCardList[static_cast<size_t>(k)]->winAmount;
    EXPECT_EQ(brassmoor::Data::instance->win, won);
    EXPECT_EQ(brassmoor::Data::instance->score, bank - 10 + won);
  }
}

TEST_F(Chain, ADesignSwitchDuringARoundWaitsForItsEnd) {
  StartAt(1280, 720);
  Table().SetDrawSpeed(3);
  Deal();
  Table().SetCardset("Large");
  EXPECT_EQ(Table().activeCardsetName, "Basic");
  EXPECT_EQ(Table().gameState, State::WAIT_FOR_DRAW);  // the round goes on
  DrawAndFinish();
  ASSERT_TRUE(RunUntil([&] { return Table().activeCardsetName == "Large" && Table().isCardsetDesignReady; }, 200));
  ASSERT_TRUE(RunUntilHeard("CardManagerReady", 200));
  world.Frames(5);
  Deal();  // a new round plays with the new faces
  EXPECT_EQ(brassmoor::SpriteCreateTest::instance->activeCardSetName, "Large");
  EXPECT_EQ(world.store().GetString("Cardset", ""), "Large");
}

TEST_F(Chain, EscapeLeavesTheTableOnlyBetweenRounds) {
  StartAt(1280, 720);
  Table().SetDrawSpeed(3);
  Deal();
  world.TapKey(engine::KeyCode::Escape);
  world.Frames(2);
  EXPECT_FALSE(spy->Heard("ExitGame"));
  DrawAndFinish();
  world.Frames(2);
  world.TapKey(engine::KeyCode::Escape);
  EXPECT_TRUE(RunUntilHeard("ExitGame", 30));
  EXPECT_TRUE(RunUntilHeard("MenuReady", 300));
}

}  // namespace

#include "engine/canvas/toggle.h"
#include "table/card_set_toggle.h"

namespace {

TEST_F(Chain, TheDesignToggleShowsTheDesignInUseAndSwitchesWhenClosed) {
  StartAt(1280, 720);
  engine::GameObject* group = world.scene().CreateObject("cardsetToggles");
  group->SetActive(false);
  auto* basic = world.scene().CreateObject("Cardset_Basic", &group->transform())->AddComponent<engine::Toggle>();
  auto* large = world.scene().CreateObject("Cardset_Large", &group->transform())->AddComponent<engine::Toggle>();
  group->AddComponent<brassmoor::CardSetToggle>();
  group->SetActive(true);
  EXPECT_TRUE(basic->isOn());
  EXPECT_FALSE(large->isOn());
  group->SetActive(false);  // closed without a change: nothing happens
  EXPECT_TRUE(Table().isCardsetDesignReady);
  group->SetActive(true);
  basic->SetIsOn(false);
  large->SetIsOn(true);
  group->SetActive(false);
  EXPECT_EQ(Table().activeCardsetName, "Large");
  EXPECT_TRUE(RunUntil([&] { return Table().isCardsetDesignReady; }, 100));
  ASSERT_TRUE(RunUntilHeard("BetManagerSetupDone", 100));  // the table is set up again for the game
}

}  // namespace
