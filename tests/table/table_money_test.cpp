// The table keeps every coin and never locks, whatever the player presses and
// whenever: keys of one frame, a deal while the table fades in or while a
// gamble's result is counted, a stray end of a round.
#include <array>
#include <initializer_list>
#include <tuple>

#include "core/load_screen.h"
#include "core/phase_gate.h"
#include "engine/text/text_mesh.h"
#include "menus/menu_button.h"
#include "presentation/screen_orientation_manager.h"
#include "table/bet_manager.h"
#include "table/double_up_manager.h"
#include "tests/support/canvas_driver.h"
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
  // Opens the double-up after a won round and picks until a step is won;
  // a lost gamble is closed and another round won. Returns with the won step
  // shown and the gamble waiting for collect or double.
  void WinAGambleStep() {
    brassmoor::DoubleUpManager& gamble = *brassmoor::DoubleUpManager::instance;
    for (int attempt = 0; attempt < 40; ++attempt) {
      PlayUntilWon();
      // A stake of 1000 (the bank holds it as it holds a won round): its
      // doubling is counted for the longest count time.
      Bank().score += 1000 - Bank().win;
      Bank().win = 1000;
      spy->Clear();
      world.TapKey(KeyCode::D);
      ASSERT_TRUE(RunUntilHeard("PopupWindowOpen", 120));
      ASSERT_TRUE(RunUntil([&] { return gamble.gameState == brassmoor::DoubleUpManager::GameState::Draw; }, 200));
      world.TapKey(KeyCode::Alpha1);
      ASSERT_TRUE(RunUntil([&] { return gamble.isWaiting() || gamble.closeButton->gameObject().activeSelf(); }, 200));
      if (gamble.isWaiting() && gamble.doubleCounter > 1) return;
      // Lost or a push: closed (a push is collected as nothing changed).
      world.TapKey(gamble.isWaiting() ? KeyCode::C : KeyCode::Escape);
      ASSERT_TRUE(RunUntilHeard("PopupWindowClosed", 120));
      world.Frames(3);
    }
    FAIL() << "no gamble step won in 40";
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

TEST_F(Money, NoBetIsTakenWhileTheTableComesUpAndItPlaysAfter) {
  engine::Screen::SetSize(1280, 720);
  content::RegisterAll();
  ASSERT_TRUE(world.scene().LoadScene(content::kLoadingScene));
  ASSERT_TRUE(RunUntil([] { return brassmoor::PostMan::instance != nullptr; }, 30));
  spy = world.scene().CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
  ASSERT_TRUE(RunUntilHeard("MenuReady", 400));
  const int64_t bank = Bank().score;
  spy->Clear();
  brassmoor::GameSelector::instance->SelectGame(nullptr);
  // Space pressed and released over and over while the table fades in.
  for (int frame = 0; frame < 400 && !spy->Heard("GameReady"); ++frame) {
    if (frame % 2 == 0)
      world.backend().PressKey(KeyCode::Space);
    else
      world.backend().ReleaseKey(KeyCode::Space);
    world.Frame();
  }
  ASSERT_TRUE(spy->Heard("GameReady"));
  world.backend().ReleaseKey(KeyCode::Space);
  world.Frames(5);
  EXPECT_FALSE(spy->Heard("PayBet"));
  EXPECT_EQ(Bank().score, bank);
  // The table is not frozen: a round plays by its keys with the stored bet.
  Table().SetDrawSpeed(3);
  world.TapKey(KeyCode::Space);
  ASSERT_TRUE(RunUntil([&] { return Table().gameState == State::WAIT_FOR_DRAW; }, 60));
  EXPECT_EQ(Bank().score, bank - 1);
  world.Frames(3);
  spy->Clear();
  world.TapKey(KeyCode::Space);
  ASSERT_TRUE(RunUntilHeard("RoundFinished", 300));
  EXPECT_EQ(Bank().score, bank - 1 + Bank().win);
}

TEST_F(Money, NoDealWhileAWonGambleIsCountedIntoTheBank) {
  StartAt(1280, 720);
  WinAGambleStep();
  const int64_t shown = brassmoor::DoubleUpManager::instance->newWin;
  const int64_t bankBefore = Bank().score - Bank().win;  // without the round's win the gamble staked
  spy->Clear();
  world.TapKey(KeyCode::C);
  ASSERT_TRUE(RunUntilHeard("DoubleUpFinished", 60));
  // Deal pressed all through the count, which goes on after the popup has gone.
  for (int i = 0; i < 100 && !spy->Heard("RoundFinished"); ++i) world.TapKey(KeyCode::Space);
  auto at = [&](const char* key) {
    for (size_t i = 0; i < spy->records.size(); ++i)
      if (spy->records[i].type == key) return static_cast<int>(i);
    return -1;
  };
  ASSERT_GE(at("RoundFinished"), 0);
  ASSERT_GE(at("PopupWindowClosed"), 0);
  ASSERT_LT(at("PopupWindowClosed"), at("RoundFinished")) << "the count outlasts the popup";
  // The last press may deal, after the count; nothing was dealt before.
  world.Frames(10);
  EXPECT_TRUE(at("PayBet") == -1 || at("PayBet") > at("RoundFinished"));
  EXPECT_EQ(Bank().score, bankBefore + shown - (spy->Heard("PayBet") ? 1 : 0));
  // After the count a deal takes one bet.
  if (!spy->Heard("PayBet")) world.TapKey(KeyCode::Space);
  ASSERT_TRUE(RunUntil([&] { return Table().gameState == State::WAIT_FOR_DRAW; }, 60));
  EXPECT_EQ(spy->Count("PayBet"), 1);
  EXPECT_EQ(Bank().score, bankBefore + shown - 1);
}

TEST_F(Money, AStrayEndOfARoundEndsNoRoundBeingPlayed) {
  StartAt(1280, 720);
  Table().SetDrawSpeed(3);
  const int64_t bank = Bank().score;
  Deal();
  for (const char* stray : {"RoundFinished", "NotEnoughCoins"}) {
    SCOPED_TRACE(stray);
    Send(stray);
    world.Frames(2);
    EXPECT_EQ(Table().gameState, State::WAIT_FOR_DRAW);
    // A deal now takes nothing; the start button still draws.
    Send("DealButtonUp");
    world.Frames(2);
    EXPECT_EQ(Bank().score, bank - 1);
  }
  // "NotEnoughCoins" opens the coins panel over the table; Escape closes it
  // (the menu button rests during the round).
  world.TapKey(KeyCode::Escape);
  world.Frames(90);
  spy->Clear();
  world.TapKey(KeyCode::Space);
  ASSERT_TRUE(RunUntilHeard("RoundFinished", 300));
  EXPECT_TRUE(spy->Heard("StartAuswertung"));
  EXPECT_EQ(Bank().score, bank - 1 + Bank().win);
}

TEST_F(Money, AWindowShapeChangeWaitsForTheRoundsEndAndItsCoverNamesTheNewShape) {
  using brassmoor::Orientation;
  using Overlay = brassmoor::LoadScreen::LoadScreenType;
  StartAt(1280, 720);
  Table().SetDrawSpeed(3);
  brassmoor::LoadScreen& overlay = *brassmoor::LoadScreen::instance;
  const auto& orientation = *brassmoor::ScreenOrientationManager::instance;
  for (const auto& [w, h, to, text] : {std::tuple{720, 1100, Orientation::Portrait, "Changing to Portrait mode"},
                                       std::tuple{1280, 720, Orientation::LandscapeLeft,
                                                  "Changing to LandscapeLeft mode"}}) {
    SCOPED_TRACE(text);
    const int64_t before = Bank().score;
    Deal();
    engine::Screen::SetSize(w, h);
    world.Seconds(3.0f);
    // The round stays in sight and in play; no cover yet.
    EXPECT_NE(overlay.loadScreenType, Overlay::SCREEN_ORIENTATION);
    EXPECT_NE(orientation.screenOrientation(), to);
    EXPECT_EQ(Table().gameState, State::WAIT_FOR_DRAW);
    DrawAndFinish();
    const int64_t won = Bank().win;
    EXPECT_EQ(Bank().score, before - 1 + won);
    // Now the switch runs, behind a cover that names it.
    ASSERT_TRUE(RunUntil([&] { return overlay.loadScreenType == Overlay::SCREEN_ORIENTATION; }, 120));
    EXPECT_EQ(overlay.txt_info->text, text);
    spy->Clear();
    ASSERT_TRUE(RunUntilHeard("GameReady", 600));
    EXPECT_EQ(orientation.screenOrientation(), to);
    world.Frames(5);
    // The new stage's table plays by its keys.
    world.TapKey(KeyCode::Space);
    ASSERT_TRUE(RunUntil([&] { return Table().gameState == State::WAIT_FOR_DRAW; }, 60))
        << ::testing::PrintToString(spy->Keys());
    DrawAndFinish();
  }
}

TEST_F(Money, ADesignReadyAsThePlayerLeavesTakesHimToTheWheel) {
  StartAt(1280, 720);
  brassmoor::GameSelector& wheel = *brassmoor::GameSelector::instance;
  // How many frames each design takes to come up (the same every time).
  const char* designs[] = {"Large", "Basic"};
  int frames[2] = {};
  for (int d = 0; d < 2; ++d) {
    spy->Clear();
    Table().SetCardset(designs[d]);
    for (; !spy->Heard("NewCardSet") && frames[d] < 600; ++frames[d]) world.Frame();
    ASSERT_TRUE(RunUntilHeard("GameReady", 300));
    world.Frames(5);
  }
  // Escape let go a little before the new faces are ready, with them, or just
  // after: the table is set up again for the new faces while it is left.
  for (int early = 4; early >= -1; --early) {
    SCOPED_TRACE(early);
    const int d = early % 2 == 0 ? 0 : 1;
    spy->Clear();
    Table().SetCardset(designs[d]);
    world.backend().PressKey(KeyCode::Escape);
    world.Frames(frames[d] - early);
    world.backend().ReleaseKey(KeyCode::Escape);
    ASSERT_TRUE(RunUntilHeard("MenuReady", 300));
    world.Frames(30);
    EXPECT_EQ(brassmoor::Game::instance->gameState, brassmoor::Game::GameState::MENU);
    EXPECT_TRUE(wheel.gameObject().activeInHierarchy());
    EXPECT_FALSE(brassmoor::Game::instance->cardGameContainer->activeInHierarchy());
    // And the wheel takes the player to a table again.
    spy->Clear();
    world.TapKey(KeyCode::Return);
    ASSERT_TRUE(RunUntilHeard("GameReady", 400));
    world.Frames(5);
  }
}

TEST_F(Money, ADesignReadyAsAGameIsChosenLetsItsTableComeUp) {
  StartAt(1280, 720);
  brassmoor::GameSelector& wheel = *brassmoor::GameSelector::instance;
  auto toTheWheel = [&] {
    spy->Clear();
    world.TapKey(KeyCode::Escape);
    ASSERT_TRUE(RunUntilHeard("MenuReady", 300));
    world.Frames(10);
  };
  toTheWheel();
  // How many frames each design takes to come up at the wheel, once it was
  // built before.
  const char* designs[] = {"Large", "Basic"};
  int frames[2] = {};
  for (int i = 0; i < 4; ++i) {
    const int d = i % 2;
    spy->Clear();
    Table().SetCardset(designs[d]);
    for (frames[d] = 0; !spy->Heard("NewCardSet") && frames[d] < 600; ++frames[d]) world.Frame();
    world.Frames(5);
  }
  // A game chosen a little before the new faces are ready, with them, or
  // just after: its table comes up and plays.
  for (int early = 8; early >= -1; --early) {
    SCOPED_TRACE(early);
    const int d = early % 2 == 0 ? 0 : 1;
    Table().SetCardset(designs[d]);
    world.Frames(frames[d] - early);
    spy->Clear();
    world.TapKey(KeyCode::Return);
    ASSERT_TRUE(RunUntilHeard("GameReady", 400));
    world.Frames(5);
    EXPECT_FALSE(wheel.gameObject().activeInHierarchy());
    EXPECT_TRUE(brassmoor::Game::instance->cardGameContainer->activeInHierarchy());
    world.TapKey(KeyCode::Space);
    ASSERT_TRUE(RunUntil([&] { return Table().gameState == State::WAIT_FOR_DRAW; }, 60));
    world.TapKey(KeyCode::Space);
    ASSERT_TRUE(RunUntilHeard("RoundFinished", 300));
    world.Frames(30);
    toTheWheel();
  }
}

TEST_F(Money, APopupOpenedAsThePlayerLeavesLeavesTheTablePlayable) {
  StartAt(1280, 720);
  Table().SetDrawSpeed(3);
  // Escape leaves the table; Escape again while the cover comes asks whether
  // to quit, over the table that is going: its widgets miss the popup's close.
  for (int late = 2; late <= 5; ++late) {
    SCOPED_TRACE(late);
    spy->Clear();
    world.TapKey(KeyCode::Escape);
    world.Frames(late);
    world.TapKey(KeyCode::Escape);
    ASSERT_TRUE(RunUntilHeard("PopupWindowOpen", 120));
    world.TapKey(KeyCode::Escape);
    ASSERT_TRUE(RunUntilHeard("PopupWindowClosed", 120));
    ASSERT_TRUE(RunUntilHeard("MenuReady", 300));
    world.Frames(10);
    spy->Clear();
    world.TapKey(KeyCode::Return);
    ASSERT_TRUE(RunUntilHeard("GameReady", 400));
    world.Frames(5);
    world.TapKey(KeyCode::Space);
    ASSERT_TRUE(RunUntil([&] { return Table().gameState == State::WAIT_FOR_DRAW; }, 60)) << ::testing::PrintToString(spy->Keys());
    world.TapKey(KeyCode::Space);
    ASSERT_TRUE(RunUntilHeard("RoundFinished", 300));
    world.Frames(30);
  }
}

TEST_F(Money, TheDoubleUpAsksNothingOfATableBeingLeft) {
  StartAt(1280, 720);
  for (int late = 2; late <= 5; ++late) {
    SCOPED_TRACE(late);
    PlayUntilWon();
    const int64_t bank = Bank().score;
    spy->Clear();
    world.TapKey(KeyCode::Escape);
    world.Frames(late);
    world.TapKey(KeyCode::D);
    ASSERT_TRUE(RunUntilHeard("MenuReady", 300));
    world.Frames(30);
    EXPECT_FALSE(spy->Heard("NewPopupWindow"));
    EXPECT_EQ(Bank().score, bank);
    EXPECT_EQ(brassmoor::Game::instance->gameState, brassmoor::Game::GameState::MENU);
    spy->Clear();
    world.TapKey(KeyCode::Return);
    ASSERT_TRUE(RunUntilHeard("GameReady", 400));
    world.Frames(5);
  }
}

// A canvas popup (the timed reward, help) comes and goes over the open gamble:
// its close said "no popup" to the table's keys and buttons, which woke under
// the gamble, so Space took a bet behind it and Escape left the table with
// the gamble still open at the wheel. They rest until the gamble has gone too.
TEST_F(Money, APopupClosedOverTheGambleLeavesTheTableRestingUntilTheGambleCloses) {
  StartAt(1280, 720);
  PlayUntilWon();
  spy->Clear();
  world.TapKey(KeyCode::D);
  ASSERT_TRUE(RunUntilHeard("PopupWindowOpen", 120));
  world.Frames(30);
  Send("HelpButtonUp");
  ASSERT_TRUE(RunUntil([&] { return spy->Count("PopupWindowOpen") == 2; }, 120));
  world.TapKey(KeyCode::Escape);
  ASSERT_TRUE(RunUntilHeard("PopupWindowClosed", 120));
  EXPECT_EQ(spy->Last("PopupWindowClosed").info_string, "HelpMenu");
  EXPECT_TRUE(brassmoor::PostMan::PopupUp()) << "the gamble is still up";
  const int64_t bank = Bank().score;
  world.TapKey(KeyCode::Space);
  world.Frames(10);
  EXPECT_FALSE(spy->Heard("PayBet")) << "a bet behind the gamble";
  EXPECT_EQ(Bank().score, bank);
  // Space was the gamble's (another card); its pick, collect and close keys
  // end it, and leave nothing.
  EXPECT_TRUE(spy->Heard("DoubleAgainButtonUp"));
  for (int i = 0; i < 30 && spy->Count("PopupWindowClosed") < 2; ++i) {
    world.TapKey(std::array{KeyCode::Alpha1, KeyCode::C, KeyCode::Escape}[static_cast<size_t>(i % 3)]);
    world.Frames(40);
  }
  ASSERT_EQ(spy->Count("PopupWindowClosed"), 2) << ::testing::PrintToString(spy->Keys());
  EXPECT_FALSE(spy->Heard("ExitGame"));
  EXPECT_EQ(brassmoor::Game::instance->gameState, brassmoor::Game::GameState::GAME);
  // A won gamble is counted in first.
  ASSERT_TRUE(RunUntil([] { return brassmoor::BetManager::instance->TakesBets(); }, 600));
  world.Frames(5);
  // The table is the player's again.
  world.TapKey(KeyCode::Space);
  EXPECT_TRUE(RunUntilHeard("PayBet", 30));
  ASSERT_TRUE(RunUntil([&] { return Table().gameState == State::WAIT_FOR_DRAW; }, 120));
}

TEST_F(Money, SpaceAndReturnDealAndDrawWhateverBarButtonWasClicked) {
  StartAt(1280, 720);
  Table().SetDrawSpeed(3);
  testing_support::CanvasDriver driver{world};
  for (const char* button : {"UnlimitedCoinsButton", "HelpButton"}) {
    for (KeyCode key : {KeyCode::Space, KeyCode::Return}) {
      SCOPED_TRACE(std::string(button) + (key == KeyCode::Space ? " Space" : " Return"));
      ASSERT_TRUE(driver.Tap(button));
      world.Frames(20);
      // A popup it opened is closed again; the table's keys are the table's.
      if (brassmoor::PostMan::PopupUp()) {
        world.TapKey(KeyCode::Escape);
        ASSERT_TRUE(RunUntil([] { return !brassmoor::PostMan::PopupUp(); }, 120));
        world.Frames(5);
      }
      world.TapKey(key);
      ASSERT_TRUE(RunUntil([&] { return Table().gameState == State::WAIT_FOR_DRAW; }, 60));
      world.Frames(3);
      spy->Clear();
      world.TapKey(key);
      ASSERT_TRUE(RunUntilHeard("RoundFinished", 300));
      world.Frames(10);
    }
  }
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
