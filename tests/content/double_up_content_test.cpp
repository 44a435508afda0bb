// The double-up on the real content: the popup "doubleUpMenu" of both stage
// moulds opened by the double request at a table, played with taps and keys,
// booked into the bank, and the application flow back at the table.
//
// With BRASSMOOR_SHOTS set to a folder, the popup is also saved as pictures
// (before the pick, after a win with the ladder lit, after a loss).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "content/content.h"
#include "content/hud_switch.h"
#include "content/scenes.h"
#include "core/data.h"
#include "core/game.h"
#include "core/helpers.h"
#include "catalogue/raw_data.h"
#include "core/post_man.h"
#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/text/text_mesh.h"
#include "menus/menu_button.h"
#include "presentation/game_selector.h"
#include "table/card.h"
#include "table/card_codes.h"
#include "table/card_manager.h"
#include "table/card_set.h"
#include "table/double_up_manager.h"
#include "table/double_up_win_field.h"
#include "table/sprite_create_test.h"
#include "engine/render/sprite_renderer.h"
#include "table/card.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::DoubleUpManager;
using brassmoor::Game;
using testing_support::MsgSpy;
using testing_support::TestWorld;

class DoubleUpOnStage : public ::testing::Test {
 protected:
  void StartAtTable(int width, int height) {
    engine::Screen::SetSize(width, height);
    content::RegisterAll();
    ASSERT_TRUE(world.scene().LoadScene(content::kLoadingScene));
    ASSERT_TRUE(RunUntil([] { return brassmoor::PostMan::instance != nullptr; }, 30));
    spy = world.scene().CreateObject("spy")->AddComponent<MsgSpy>();
    ASSERT_TRUE(RunUntil([&] { return spy->Heard("MenuReady"); }, 300));
    brassmoor::GameSelector::instance->SelectGame(nullptr);
    ASSERT_TRUE(RunUntil([&] { return spy->Heard("GameReady"); }, 300));
    world.Seconds(0.5f);
    // A won round of 1000 coins stands booked.
    data()->score = 50000;
    data()->win = 1000;
    brassmoor::CardManager::instance->SetDrawSpeed(3);
  }

  bool RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      world.Frame();
    }
    return done();
  }
  brassmoor::Data* data() const { return brassmoor::Data::instance.get(); }
  DoubleUpManager* manager() const { return DoubleUpManager::instance.get(); }
  brassmoor::CardSet* hand() const {
    engine::Transform* t = brassmoor::Helpers::GetTransformByName(&manager()->menu->transform(), "doubleCardSet", true, true);
    return t ? t->gameObject().GetComponent<brassmoor::CardSet>() : nullptr;
  }
  void OpenGamble() {
    brassmoor::PostMan::instance->SendMessage("DoubleButtonUp");
    ASSERT_TRUE(RunUntil([&] { return spy->Heard("PopupWindowOpen"); }, 60));
    // The dealer's card is dealt half a second after the opening.
    ASSERT_TRUE(RunUntil([&] { return manager()->gameState == DoubleUpManager::GameState::Draw; }, 60));
  }
  // Makes the next pick's outcome certain: the dealer shows `dealer`, card 1 holds `player`.
  void Rig(const std::string& dealer, const std::string& player) {
    const std::string codes[] = {dealer, player, "pik_3", "kreuz_4", "karo_6"};
    for (int i = 0; i < 5; ++i) hand()->SetCard(hand()->GetCard(i), codes[i]);
    const auto ranks = brassmoor::card_codes::BuildDeck(brassmoor::RawData::GetCardSet(Game::instance->gameName));
    manager()->dealerNumberIndex = brassmoor::card_codes::GetIndexOfCardType(
        ranks.cardNumbers, brassmoor::card_codes::SplitCardCode(dealer).rank, false);
  }
  void Shot(const std::string& name) {
    const char* dir = std::getenv("BRASSMOOR_SHOTS");
    if (!dir) return;
    world.EnableRendering(true);
    world.Frame();
    EXPECT_TRUE(world.backend().SaveScreenshot(std::string(dir) + "/" + name + ".png"));
    world.EnableRendering(false);
  }

  // A win by a tap on a card, then a loss by keys, booked into the bank.
  void PlayWinThenLoss(bool portrait) {
    StartAtTable(portrait ? 720 : 1280, portrait ? 1280 : 720);
    const std::string tag = portrait ? "portrait" : "landscape";
    OpenGamble();
    EXPECT_EQ(Game::instance->gameState, Game::GameState::DOUBLEUP);
    EXPECT_EQ(manager()->newWinText->text, "1,000");
    EXPECT_EQ(manager()->doubleWinText->text, "2,000");
    Shot("double_up_" + tag + "_before_pick");

    // A tap on the first of the player's cards, which beats the dealer's.
    Rig("karo_5", "herz_K");
    // "card2": the dealer's card is "card1".
    engine::Transform* c1 = brassmoor::Helpers::GetTransformByName(&manager()->menu->transform(), "card2", true, true);
    ASSERT_NE(c1, nullptr);
    ASSERT_TRUE(world.TapObject(c1->gameObject()));
    world.Frames(3);
    EXPECT_EQ(manager()->ergebnis, DoubleUpManager::WIN_PLAYER);
    EXPECT_EQ(manager()->newWin, 2000);
    EXPECT_EQ(manager()->doubleCounter, 2);
    EXPECT_EQ(manager()->winFieldList[1]->gameState, brassmoor::DoubleUpWinField::WIN);
    world.Seconds(0.4f);
    Shot("double_up_" + tag + "_after_win");

    // Space deals again; key 2 picks a card that loses.
    world.TapKey(engine::KeyCode::Space);
    ASSERT_TRUE(RunUntil([&] { return manager()->gameState == DoubleUpManager::GameState::Draw; }, 30));
    Rig("karo_Q", "herz_A");
    world.TapKey(engine::KeyCode::Alpha2);  // card 2: a three
    world.Frames(3);
    EXPECT_EQ(manager()->ergebnis, DoubleUpManager::WIN_DEALER);
    EXPECT_TRUE(manager()->noWinText->activeSelf());
    world.Seconds(0.8f);
    Shot("double_up_" + tag + "_after_loss");

    // Escape closes after the loss; the loss is booked and saved.
    spy->Clear();
    world.TapKey(engine::KeyCode::Escape);
    ASSERT_TRUE(RunUntil([&] { return spy->Heard("PopupWindowClosed"); }, 60));
    EXPECT_EQ(spy->Last("DoubleUpFinished").info_long, 0);
    EXPECT_EQ(spy->Last("CloseMenu").info_string, "doubleUpMenu");
    EXPECT_EQ(data()->score, 49000);
    EXPECT_EQ(data()->win, 0);
    EXPECT_EQ(world.store().GetString("Data_score", ""), "49000");
    EXPECT_EQ(Game::instance->gameState, Game::GameState::GAME);
  }

  TestWorld world;
  MsgSpy* spy = nullptr;
};

// A design switch clears the double-up's row and draws it again in the new design.
TEST_F(DoubleUpOnStage, ADesignSwitchRedrawsTheRow) {
  StartAtTable(1280, 720);
  OpenGamble();
  Rig("karo_5", "herz_K");
  world.TapKey(engine::KeyCode::Alpha1);  // the king beats the five
  world.Seconds(0.6f);
  world.TapKey(engine::KeyCode::C);  // collects the doubled stake
  ASSERT_TRUE(RunUntil([&] { return spy->Heard("PopupWindowClosed"); }, 60));
  ASSERT_TRUE(RunUntil([] { return Game::instance->gameState == Game::GameState::GAME; }, 300));
  world.Seconds(2.0f);  // the collected stake is counted into the bank
  brassmoor::Card* king = hand()->GetCard(1);
  const auto back = king->backside->sprite;
  ASSERT_NE(back, nullptr);

  brassmoor::CardManager::instance->SetCardset("Large");
  world.Frame();
  EXPECT_EQ(king->backside->sprite, nullptr);  // cleared while the new faces are made
  ASSERT_TRUE(RunUntil([] { return brassmoor::CardManager::instance->isCardsetDesignReady; }, 600));
  world.Frames(2);
  EXPECT_NE(king->backside->sprite, nullptr);
  EXPECT_NE(king->backside->sprite, back);
  EXPECT_EQ(king->cardSprite->sprite, brassmoor::SpriteCreateTest::instance->GetSpriteByCardValue("herz", "K"));
}

TEST_F(DoubleUpOnStage, LandscapeWinByTapThenLossByKeysIsBookedAndTheTableComesBack) { PlayWinThenLoss(false); }
TEST_F(DoubleUpOnStage, PortraitWinByTapThenLossByKeysIsBookedAndTheTableComesBack) { PlayWinThenLoss(true); }

}  // namespace

namespace {

TEST_F(DoubleUpOnStage, TurningTheWindowWaitsUntilTheGambleHasClosed) {
  StartAtTable(1280, 720);
  OpenGamble();
  spy->Clear();
  engine::Screen::SetSize(600, 1000);
  world.Seconds(1.5f);
  EXPECT_FALSE(spy->Heard("BeforeScreenChange"));
  EXPECT_TRUE(manager()->isOpen());
  world.TapKey(engine::KeyCode::C);  // collect is off before the pick: nothing
  world.Frames(2);
  EXPECT_TRUE(manager()->isOpen());
  // After a won pick, Escape collects; then the stage is rebuilt.
  Rig("karo_5", "herz_K");
  world.TapKey(engine::KeyCode::Alpha1);
  world.Frames(2);
  world.TapKey(engine::KeyCode::Escape);
  ASSERT_TRUE(RunUntil([&] { return spy->Heard("BeforeScreenChange"); }, 120));
  EXPECT_EQ(spy->Last("DoubleUpFinished").info_long, 2000);
  ASSERT_TRUE(RunUntil([&] { return spy->Heard("RoundFinished") && Game::instance->gameState == Game::GameState::GAME &&
                                    spy->Heard("GameReady"); },
                       300));
  EXPECT_EQ(data()->win, 2000);
  EXPECT_EQ(data()->score, 51000);
  // The portrait stage's popup registers itself and plays like the first.
  spy->Clear();
  OpenGamble();
  EXPECT_EQ(manager()->menu->transform().parent()->parent()->parent()->name(), "portrait");
  EXPECT_EQ(manager()->newWinText->text, "2,000");
  ASSERT_TRUE(manager()->winFieldList[5]);
  EXPECT_EQ(manager()->winFieldList[5]->number->text, "64,000");
  Rig("karo_Q", "herz_3");
  world.TapKey(engine::KeyCode::Alpha1);
  world.Frames(2);
  world.TapKey(engine::KeyCode::Escape);
  ASSERT_TRUE(RunUntil([&] { return spy->Heard("PopupWindowClosed"); }, 60));
  EXPECT_EQ(data()->score, 49000);
}

}  // namespace

namespace {

// Five wins from a large round's win: the top of the ladder, every amount
// inside its box.
class DoubleUpTop : public DoubleUpOnStage {
 protected:
  void PlayToTheTop(bool portrait) {
    StartAtTable(portrait ? 720 : 1280, portrait ? 1280 : 720);
    data()->win = 312500000;  // × 32 = 10,000,000,000
    OpenGamble();
    for (int step = 0; step < 5; ++step) {
      if (step > 0) {
        world.TapKey(engine::KeyCode::Return);
        ASSERT_TRUE(RunUntil([&] { return manager()->gameState == DoubleUpManager::GameState::Draw; }, 30));
      }
      Rig("karo_5", "herz_A");
      world.TapKey(engine::KeyCode::Alpha1);
      world.Frames(2);
    }
    EXPECT_EQ(manager()->newWin, 10000000000);
    EXPECT_EQ(manager()->doubleWinText->text, "finished");
    EXPECT_TRUE(manager()->closeButton->gameObject().activeSelf());
    world.Seconds(0.3f);
    for (const auto& field : manager()->winFieldList)
      EXPECT_LE(field->number->bounds().size().x, field->background->bounds().size().x) << field->number->text;
    const auto* box =
        manager()->newWinDisplay->transform().Find("amountBg")->gameObject().GetComponent<engine::Renderer>();
    EXPECT_LE(manager()->newWinText->bounds().size().x, box->bounds().size().x);
    Shot(std::string("double_up_") + (portrait ? "portrait" : "landscape") + "_top");
  }
};

TEST_F(DoubleUpTop, LandscapeReadsAtLargeStakes) { PlayToTheTop(false); }
TEST_F(DoubleUpTop, PortraitReadsAtLargeStakes) { PlayToTheTop(true); }

}  // namespace

namespace {

// Near-square windows: the popup's board stays inside the view, whatever the shape.
class DoubleUpShapes : public DoubleUpOnStage, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(DoubleUpShapes, TheBoardStaysInsideTheView) {
  const auto [w, h] = GetParam();
  StartAtTable(w, h);
  OpenGamble();
  const engine::Camera* cam = data()->menuCamera.get();
  ASSERT_NE(cam, nullptr);
  const auto* board =
      brassmoor::Helpers::GetTransformByName(&manager()->menu->transform(), "board", true, true)->gameObject()
          .GetComponent<engine::Renderer>();
  const engine::Bounds b = board->bounds();
  const float halfH = cam->orthographicSize, halfW = halfH * cam->aspect();
  EXPECT_LE(b.max().x, halfW + 1e-3f);
  EXPECT_GE(b.min().x, -halfW - 1e-3f);
  EXPECT_LE(b.max().y, halfH + 1e-3f);
  EXPECT_GE(b.min().y, -halfH - 1e-3f);
  // The table's canvas bar (help, options, coins) does not stand over the board.
  world.Frames(2);
  const engine::GameObject* bar = nullptr;
  world.scene().ForEachActive<content::HudSwitch>([&](content::HudSwitch& hud) { bar = hud.tableBar.get(); });
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->activeInHierarchy());
  Shot("double_up_" + std::to_string(w) + "x" + std::to_string(h));
}

INSTANTIATE_TEST_SUITE_P(Windows, DoubleUpShapes,
                         ::testing::Values(std::pair{1000, 800}, std::pair{820, 1000}, std::pair{1600, 700},
                                           std::pair{600, 1300}));

}  // namespace

namespace {

// At the table: after a won round the double button takes the hold button's
// place, D opens the gamble, and the button does not come back for that round.
TEST_F(DoubleUpOnStage, AWonRoundOffersTheDoubleUpOnceAndDOpensIt) {
  StartAtTable(1280, 720);
  auto find = [&](const char* name) {
    engine::Transform* t = brassmoor::Helpers::GetTransformByName(&world.scene().Find("landscape")->transform(), name,
                                                                  true, true);
    return t ? &t->gameObject() : nullptr;
  };
  engine::GameObject* hold = find("HoldButton");
  engine::GameObject* doubleButton = find("DoubleButton");
  ASSERT_NE(doubleButton, nullptr);
  EXPECT_FALSE(doubleButton->activeSelf());
  brassmoor::PostMan::instance->SendMessage("RoundFinished", true);
  world.Frames(2);
  EXPECT_FALSE(doubleButton->activeSelf()) << "no deal in this round yet";

  manager()->isReady = true;  // as a deal sets it
  brassmoor::PostMan::instance->SendMessage("RoundFinished", false);
  world.Frames(2);
  EXPECT_FALSE(doubleButton->activeSelf()) << "a round without a win";
  brassmoor::PostMan::instance->SendMessage("RoundFinished", true);
  world.Frames(2);
  EXPECT_TRUE(doubleButton->activeSelf());
  EXPECT_FALSE(hold->activeSelf());

  world.TapKey(engine::KeyCode::D);
  ASSERT_TRUE(RunUntil([&] { return spy->Heard("PopupWindowOpen"); }, 60));
  EXPECT_TRUE(manager()->isOpen());
  EXPECT_FALSE(manager()->isReady);
  ASSERT_TRUE(RunUntil([&] { return manager()->gameState == DoubleUpManager::GameState::Draw; }, 60));
  Rig("karo_5", "herz_K");
  world.TapKey(engine::KeyCode::Alpha1);
  world.Frames(2);
  world.TapKey(engine::KeyCode::C);
  ASSERT_TRUE(RunUntil([&] { return spy->Heard("PopupWindowClosed"); }, 60));
  EXPECT_TRUE(hold->activeSelf());
  EXPECT_FALSE(doubleButton->activeSelf());
  // The booking's count ends with the bank's "RoundFinished": no second offer.
  ASSERT_TRUE(RunUntil([&] { return spy->Count("RoundFinished") >= 4; }, 200));
  world.Frames(2);
  EXPECT_FALSE(doubleButton->activeSelf());
  EXPECT_EQ(data()->score, 51000);
}

}  // namespace
