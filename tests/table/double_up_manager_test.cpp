// The double-up gamble: the rank rule, the steps and the stake, the ending and
// its booking, the pick's gates, the video offer, on a small popup with a
// scripted hand of five.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "catalogue/raw_data.h"
#include "core/data.h"
#include "core/game.h"
#include "core/post_man.h"
#include "engine/app/random.h"
#include "engine/app/time.h"
#include "engine/input/box_collider_2d.h"
#include "engine/scene/scene.h"
#include "engine/text/text_mesh.h"
#include "menus/menu_button.h"
#include "rewards/ad_manager.h"
#include "table/card_codes.h"
#include "table/double_up_hand.h"
#include "table/double_up_manager.h"
#include "table/double_up_menu.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::DoubleUpManager;
using brassmoor::MenuButton;
using brassmoor::PostMan;
using testing_support::MsgSpy;

// A hand whose deals are scripted: each deal takes the next five codes.
class FakeHand : public engine::Component, public brassmoor::DoubleUpHand {
 public:
  // The front entry is dealt next. Position 0 of each entry is the dealer's card and positions 1
  // to 4 are the player's.
  std::deque<std::vector<std::string>> deals;
  std::vector<std::string> cards{"", "", "", "", ""};
  std::vector<int> turned;  // ids turned face up, in order
  // Ids framed as winners, in order; a push frames two.
  std::vector<int> framed;
  int dealCount = 0;
  // Starts frozen so that a test can see the manager release the hand.
  bool frozen = true;
  int drawSpeed = 3;

  void SetupHand() override {}
  void UpdateDesign() override {}
  void ClearDesign() override {}
  void ScaleIntoBox() override {}
  void SetFreeze(bool freeze) override { frozen = freeze; }
  // Both records are cleared, so turned and framed describe the current step and not the whole
  // gamble.
  void TurnAllFaceDown() override {
    turned.clear();
    framed.clear();
  }
  void SetDim(const std::array<bool, 5>&) override {}
  // Unscripted deals are five different random cards of the game's deck.
  void Deal(int) override {
    // Counted before the branch, so scripted and random deals both show in dealCount.
    ++dealCount;
    if (!deals.empty()) {
      cards = deals.front();
      deals.pop_front();
      return;
    }
    std::vector<std::string> deck =
        brassmoor::card_codes::BuildDeck(brassmoor::RawData::GetCardSet("Jacks Or Better")).cardDeck;
    // A partial shuffle: each of the first five places swaps with itself or a later one, so no
    // card is dealt twice. Range must leave out its upper bound, as the 52 cards end at index 51.
    for (size_t i = 0; i < 5; ++i) {
      std::swap(deck[i], deck[static_cast<size_t>(engine::Random::Range(static_cast<int>(i), 52))]);
      cards[i] = deck[i];
    }
  }
  // "karo_J." gives "J.", with the mark kept. For a place not dealt yet find returns npos, npos +
  // 1 wraps to 0, and the empty text comes back without an exception.
  std::string CardNumber(int id) const override {
    const std::string& code = cards[static_cast<size_t>(id)];
    return code.substr(code.find('_') + 1);
  }
  void TurnCard(int id) override { turned.push_back(id); }
  // A slow turn is reported through repeated calls; recording the one with start set keeps each
  // card in the list once.
  void TurnCardSlow(int id, float, bool start) override {
    if (start) turned.push_back(id);
  }
  void ShowSelectText(int) override {}
  void ShowWin(int id) override { framed.push_back(id); }
  int DrawSpeed() const override { return drawSpeed; }
  float RoundTurnTime() const override { return 1.35f; }
};

// Reports a ready video for every reward type, so whether an offer appears depends on the
// manager's own draw.
class YesAds : public brassmoor::AdManager {
 public:
  bool IsVideoReady(brassmoor::VideoRewardType) const override { return true; }
};

engine::TextMesh* Text(engine::Scene& scene, engine::Transform* parent, const std::string& name) {
  engine::GameObject* go = scene.CreateObject(name);
  go->transform().SetParent(parent, false);
  return go->AddComponent<engine::TextMesh>();
}

// Puts a DoubleUpManager beside Data, a game and a hand-built popup whose cards are a FakeHand. A
// test scripts the deals, opens the popup, picks a card and presses buttons; the ending is read
// from the message that the spy caught.
class Gamble : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Scene& scene = world.scene();
    world.postMan();
    spy = scene.CreateObject("spy")->AddComponent<MsgSpy>();
    data = scene.CreateObject("Data")->AddComponent<brassmoor::Data>();
    scene.CreateObject("Game")->AddComponent<brassmoor::Game>()->gameName = "Jacks Or Better";
    manager = scene.CreateObject("DoubleUpManager")->AddComponent<DoubleUpManager>();
    BuildPopup(scene);
    world.Frame();
    // The stake of a gamble is the win held by Data, so this sets it to 1000 for every test that
    // does not change it.
    data->win = 1000;
  }

  // The popup is built inactive because enabling it opens a gamble. The manager is handed none of
  // these objects, so their names and nesting have to stay as they are.
  void BuildPopup(engine::Scene& scene) {
    popup = scene.CreateObject("doubleUpMenu");
    popup->SetActive(false);
    engine::Transform* p = &popup->transform();
    engine::Transform* stake = &scene.CreateObject("newWinDisplay")->transform();
    stake->SetParent(p, false);
    Text(scene, stake, "newWinText");
    Text(scene, stake, "txt_noWin")->gameObject().SetActive(false);
    engine::Transform* twice = &scene.CreateObject("doubleUpDisplay")->transform();
    twice->SetParent(p, false);
    Text(scene, &Text(scene, twice, "doubleWinText")->transform(), "caption");
    Text(scene, p, "txt_infoMaster");
    Text(scene, p, "txt_lowHigh");
    for (const char* name : {"DoubleAgainButton", "CollectDoubleButton", "MenuCloseButton", "VideoButtonDouble"}) {
      engine::GameObject* b = scene.CreateObject(name);
      b->transform().SetParent(p, false);
      b->AddComponent<engine::BoxCollider2D>();
      b->AddComponent<MenuButton>();
    }
    engine::GameObject* cards = scene.CreateObject("doubleCardSet");
    cards->transform().SetParent(p, false);
    hand = cards->AddComponent<FakeHand>();
    // Added last, when the texts, the buttons and the hand are already in place below the popup.
    popup->AddComponent<brassmoor::DoubleUpMenu>();
  }

  // Opens a gamble as the popup manager does (enabling the popup) and waits for the deal.
  void Open() {
    popup->SetActive(true);
    // The deal comes half a second after the opening, and at draw speed 3 the dealer's card is up
    // within the remaining tenth.
    world.Seconds(0.6f);
  }
  void Send(const std::string& key, const std::string& text = {}) { PostMan::instance->SendMessage(key, text); }
  // Calls the button's press and release directly, so no camera or hit test is involved, but the
  // button's own on and frozen states still count.
  void Press(const engine::Ref<MenuButton>& button) {
    button->OnKey(true);
    button->OnKey(false);
    world.Frame();
  }
  // The next deal: dealer's card first, then the player's four.
  void NextDeal(std::vector<std::string> codes) { hand->deals.push_back(std::move(codes)); }
  // The dealer's 5 loses to the king that PickFirst takes. A deal has to be queued before the
  // opening or the press that deals it, otherwise random cards come.
  void Win() { NextDeal({"karo_5", "herz_K", "pik_3", "kreuz_4", "karo_6"}); }
  void Lose() { NextDeal({"karo_Q", "herz_3", "pik_3", "kreuz_4", "karo_6"}); }
  void Push() { NextDeal({"karo_9", "herz_9", "pik_3", "kreuz_4", "karo_6"}); }
  void PickFirst() {
    manager->OnTapCard(1);
    world.Frame();
  }
  // -1 means that the round's win stands unchanged, 0 that it is lost, and a positive number is
  // the amount that replaces it.
  int64_t Reported() const { return spy->Last("DoubleUpFinished").info_long; }

  testing_support::TestWorld world;
  MsgSpy* spy = nullptr;
  brassmoor::Data* data = nullptr;
  DoubleUpManager* manager = nullptr;
  engine::GameObject* popup = nullptr;
  FakeHand* hand = nullptr;
};

// Equal ranks are a push even when both are the highest; then the highest rank wins, and after
// that the larger index. Testing the index alone would let the ace at 12 beat the wild deuce at 0.
TEST(DoubleUpRankRule, TheHighestRankWinsWhateverTheIndexes) {
  const int H = 0;  // a wild deuce at index 0, as in the deuces games
  struct Case {
    int player, dealer, highest, outcome;
  } cases[] = {
      {12, 11, 12, DoubleUpManager::WIN_PLAYER},  // ace over king
      {11, 12, 12, DoubleUpManager::WIN_DEALER},
      {7, 7, 12, DoubleUpManager::PUSH},
      {12, 12, 12, DoubleUpManager::PUSH},        // highest against highest
      {H, 12, H, DoubleUpManager::WIN_PLAYER},    // the deuce beats the ace
      {12, H, H, DoubleUpManager::WIN_DEALER},
      {1, 12, H, DoubleUpManager::WIN_DEALER},    // otherwise by index
  };
  for (const Case& c : cases)
    EXPECT_EQ(DoubleUpManager::Outcome(c.player, c.dealer, c.highest), c.outcome)
        << c.player << " vs " << c.dealer << " (highest " << c.highest << ")";
}

TEST(DoubleUpRankRule, BoundsOfTheCatalogueGames) {
  struct Case {
    const char* game;
    const char* highest;
    const char* lowest;
  } cases[] = {{"Jacks Or Better", "A", "2"}, {"Deuces Wild", "2*", "3"}, {"Joker Poker", "JOKER*", "2"}};
  for (const Case& c : cases) {
    const auto* list = brassmoor::RawData::GetCardSet(c.game);
    ASSERT_NE(list, nullptr) << c.game;
    const auto b = DoubleUpManager::ComputeRankBounds(*list);
    // The bounds are positions in the catalogue's list. In Deuces Wild the first entry is the
    // highest, which leaves the three as the lowest.
    EXPECT_EQ((*list)[static_cast<size_t>(b.highest)], c.highest) << c.game;
    EXPECT_EQ((*list)[static_cast<size_t>(b.lowest)], c.lowest) << c.game;
  }
}

TEST_F(Gamble, TheGamesHighestRankWinsAtTheTable) {
  struct Case {
    const char* game;
    const char* dealer;
    const char* player;
    int outcome;
    const char* ranks;
  } cases[] = {
      {"Jacks Or Better", "karo_K", "herz_A", DoubleUpManager::WIN_PLAYER, "Ace is highest - Two is lowest"},
      {"Jacks Or Better", "karo_J.", "herz_10", DoubleUpManager::WIN_DEALER, "Ace is highest - Two is lowest"},
      {"Deuces Wild", "karo_A", "herz_2*", DoubleUpManager::WIN_PLAYER, "Deuce is highest - Three is lowest"},
      {"Deuces Wild", "karo_2*", "herz_A", DoubleUpManager::WIN_DEALER, "Deuce is highest - Three is lowest"},
      {"Joker Poker", "karo_A", "karo_JOKER*", DoubleUpManager::WIN_PLAYER, "Joker is highest - Two is lowest"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game) + ": " + c.player + " against " + c.dealer);
    // Enabling a popup that is already active would open nothing, so each case closes it first.
    // The game is changed before the opening, when the manager takes the ranks.
    popup->SetActive(false);
    brassmoor::Game::instance->gameName = c.game;
    NextDeal({c.dealer, c.player, "pik_3", "kreuz_4", "karo_6"});
    Open();
    PickFirst();
    EXPECT_EQ(manager->ergebnis, c.outcome);
    EXPECT_EQ(manager->lowHighCardText->text, c.ranks);
  }
}

// A fifth of 1.35 s is 0.27 s. The dealer's card is therefore up 0.77 s after the opening, between
// the checks at 0.70 and 0.85. The picked card and the remaining three take 0.54 s together,
// between the checks at 0.45 and 0.60.
TEST_F(Gamble, TurnsTakeAFifthOfTheRoundsTurnTime) {
  hand->drawSpeed = 1;  // a round's five cards turn in 1.35 s
  Win();
  popup->SetActive(true);
  world.Seconds(0.5f);  // the deal comes half a second after the opening
  world.Seconds(0.2f);
  EXPECT_EQ(manager->gameState, DoubleUpManager::GameState::Deal) << "the dealer's card still turns";
  world.Seconds(0.15f);
  ASSERT_EQ(manager->gameState, DoubleUpManager::GameState::Draw);
  manager->OnTapCard(1);
  world.Seconds(0.45f);  // the picked card, then the other three together
  EXPECT_FALSE(manager->isWaiting());
  world.Seconds(0.15f);
  EXPECT_TRUE(manager->isWaiting());
  EXPECT_EQ(manager->newWin, 2000);
}

TEST_F(Gamble, OpeningShowsTheStakeAndNamesTheRanks) {
  Open();
  EXPECT_EQ(manager->newWinText->text, "1,000");
  EXPECT_EQ(manager->doubleWinText->text, "2,000");
  EXPECT_EQ(manager->lowHighCardText->text, "Ace is highest - Two is lowest");
  EXPECT_EQ(manager->infoMasterText->text, "Select a Card");
  EXPECT_EQ(hand->dealCount, 1);
  EXPECT_EQ(manager->gameState, DoubleUpManager::GameState::Draw);
  EXPECT_FALSE(hand->frozen);
  EXPECT_FALSE(manager->closeButton->gameObject().activeSelf());
}

TEST_F(Gamble, FiveWinsReachTheTopAndCloseReports32000) {
  Win();
  Open();
  // The deal queued before Open serves step 0, and each pass queues one for the next press, so one
  // deal is left over. Five wins turn 1000 into 32000.
  for (int step = 0; step < 5; ++step) {
    Win();
    if (step > 0) Press(manager->doubleButton);
    PickFirst();
  }
  EXPECT_EQ(manager->newWin, 32000);
  // The counter starts at 1 and rises with each win, so 6 means five wins and no further step.
  EXPECT_EQ(manager->doubleCounter, 6);
  EXPECT_EQ(manager->doubleWinText->text, "finished");
  EXPECT_FALSE(manager->doubleButton->gameObject().activeSelf());
  EXPECT_FALSE(manager->collectButton->gameObject().activeSelf());
  EXPECT_FALSE(manager->videoButton->gameObject().activeSelf());
  ASSERT_TRUE(manager->closeButton->gameObject().activeSelf());
  Press(manager->closeButton);
  world.Frame();
  EXPECT_EQ(Reported(), 32000);
  EXPECT_EQ(spy->Count("DoubleUpFinished"), 1);
}

TEST_F(Gamble, TheButtonThatEndedAWonGambleTakesTapsInTheNext) {
  Win();
  Open();
  PickFirst();
  // Together with the win above this makes five, the top of the ladder, where closing is the way
  // to end.
  for (int step = 1; step < 5; ++step) {
    Win();
    Press(manager->doubleButton);
    PickFirst();
  }
  Press(manager->closeButton);  // 32000: the won result freezes the buttons that are on
  world.Frame();
  popup->SetActive(false);      // closed before the count's "RoundFinished"
  Lose();
  Open();
  PickFirst();
  spy->Clear();
  Press(manager->closeButton);
  world.Frame();
  // A freeze left over from the first gamble would answer this press with the frozen message, and
  // the loss would go unreported.
  EXPECT_FALSE(spy->Heard("FrozenButtonPressed"));
  EXPECT_EQ(Reported(), 0);
}

// A gamble that has not won a step reports -1 instead of its stake, so there is nothing to book.
// Once a step is won, a later push keeps the 2000 and collecting reports it.
TEST_F(Gamble, CollectReportsNothingChangedAtTheFirstStepAndTheStakeAfterAWin) {
  struct Case {
    const char* name;
    std::vector<int> steps;  // 0 push, 1 win
    int64_t reported;
  } cases[] = {{"at once", {}, -1}, {"after a push", {0}, -1}, {"after a win", {1}, 2000},
               {"after a win and a push", {1, 0}, 2000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    spy->Clear();
    popup->SetActive(false);
    hand->deals.clear();
    data->win = 1000;  // the last case's booking changed it
    // The first entry scripts the deal of the opening. Later entries are queued in the loop just
    // before the press that deals them.
    c.steps.empty() ? Win() : (c.steps[0] ? Win() : Push());
    Open();
    for (size_t i = 0; i < c.steps.size(); ++i) {
      if (i > 0) {
        c.steps[i] ? Win() : Push();
        Press(manager->doubleButton);
      }
      PickFirst();
    }
    if (c.steps.empty()) {
      // Nothing picked yet: collect is not offered, but the close path keeps the stake too.
      Send("MenuCloseButtonUp", "doubleUpMenu");
    } else {
      Press(manager->collectButton);
    }
    world.Frame();
    EXPECT_EQ(Reported(), c.reported);
  }
}

TEST_F(Gamble, ALossShowsNoWinAndCloseReportsZero) {
  Lose();
  Open();
  PickFirst();
  EXPECT_EQ(manager->ergebnis, DoubleUpManager::WIN_DEALER);
  EXPECT_TRUE(manager->noWinText->activeSelf());
  EXPECT_FALSE(manager->newWinText->gameObject().activeSelf());
  EXPECT_EQ(manager->doubleWinText->text, "0");
  EXPECT_EQ(manager->infoMasterText->text, "... Dealer Wins ...");
  EXPECT_TRUE(spy->Heard("Lose"));
  EXPECT_EQ(hand->framed, std::vector<int>{0});
  EXPECT_FALSE(manager->collectButton->gameObject().activeSelf());
  Press(manager->closeButton);
  world.Frame();
  // Zero, not -1: the loss has to take the round's win back out of the bank.
  EXPECT_EQ(Reported(), 0);
  // The next opening shows the stake again.
  popup->SetActive(false);
  data->win = 500;
  Open();
  EXPECT_TRUE(manager->newWinText->gameObject().activeSelf());
  EXPECT_FALSE(manager->noWinText->activeSelf());
  EXPECT_EQ(manager->newWinText->text, "500");
}

TEST_F(Gamble, APushKeepsStakeAndStepAndFramesBothCards) {
  Push();
  Open();
  PickFirst();
  EXPECT_EQ(manager->ergebnis, DoubleUpManager::PUSH);
  EXPECT_EQ(manager->newWin, 1000);
  // A push does not use up a step, so the next deal is again for the first doubling.
  EXPECT_EQ(manager->doubleCounter, 1);
  EXPECT_EQ(manager->infoMasterText->text, "- Push -\nsame value, try again");
  // The player's card is framed first, then the dealer's.
  EXPECT_EQ(hand->framed, (std::vector<int>{1, 0}));
  EXPECT_TRUE(manager->doubleButton->on);
  EXPECT_TRUE(manager->collectButton->on);
}

// Twice 1,500,000,000 is beyond the 32-bit limit of 2,147,483,647. Cut to 32 bits, the amount
// would read as -1,294,967,296, which a reader would take for no win; hence the check of info_int.
TEST_F(Gamble, StakesDoubleIn64Bits) {
  data->win = 1500000000;
  Win();
  Open();
  PickFirst();
  EXPECT_EQ(manager->newWin, 3000000000);
  EXPECT_EQ(manager->newWinText->text, "3,000,000,000");
  Press(manager->collectButton);
  world.Frame();
  EXPECT_EQ(Reported(), 3000000000);
  EXPECT_GT(spy->Last("DoubleUpFinished").info_int, 0) << "a 32-bit reader still sees a win";
}

TEST_F(Gamble, OnlyOneOfThePlayersCardsIsPickedAndOnlyWhileTheGambleWaits) {
  hand->drawSpeed = 1;  // the picked card takes a while to turn
  Win();
  popup->SetActive(true);
  world.Frame();
  manager->OnTapCard(2);  // before the dealer's card is dealt
  // Half a second to the deal and 0.27 s for the dealer's card end at 0.77 s, so the gamble is
  // waiting by now and the early tap must have left no trace.
  world.Seconds(0.9f);
  ASSERT_EQ(manager->gameState, DoubleUpManager::GameState::Draw);
  EXPECT_TRUE(hand->turned == std::vector<int>{0});
  // The player's ids are 1 to 4; the ids on either side, 0 and 5, must turn nothing.
  manager->OnTapCard(0);  // the dealer's card
  manager->OnTapCard(5);
  EXPECT_TRUE(hand->turned == std::vector<int>{0});
  manager->OnTapCard(1);
  EXPECT_TRUE(hand->frozen) << "the first tap freezes the hand";
  manager->OnTapCard(2);  // a second tap while the first card turns
  world.Seconds(1.0f);
  EXPECT_EQ(manager->playerCardId, 1);
  EXPECT_EQ(manager->ergebnis, DoubleUpManager::WIN_PLAYER);
  EXPECT_EQ(manager->newWin, 2000);
  // The dealer's card comes first, then the picked one, then the rest. The second tap on 2 adds no
  // entry of its own.
  EXPECT_EQ(hand->turned, (std::vector<int>{0, 1, 2, 3, 4}));
  manager->OnTapCard(3);  // after the result
  world.Frame();
  EXPECT_EQ(manager->newWin, 2000);
}

TEST_F(Gamble, AnOpeningDealsOnceHoweverOftenThePopupIsEnabled) {
  popup->SetActive(true);
  world.Frame();
  popup->SetActive(false);
  popup->SetActive(true);
  // Still inside the half second before the deal, so no cards are out when the popup is switched
  // off and on again.
  world.Seconds(0.3f);
  popup->SetActive(false);
  popup->SetActive(true);
  // Long enough for a deal from each of the three openings to come, so a count of 1 shows that
  // they did not add up.
  world.Seconds(1.5f);
  EXPECT_EQ(hand->dealCount, 1);
}

TEST_F(Gamble, IsOfferedOncePerDealtRound) {
  EXPECT_FALSE(manager->isReady);
  Send("DealButtonUp");
  world.Frame();
  EXPECT_TRUE(manager->isReady);
  Open();
  // Opening uses up the offer; a new deal has to come before the next gamble.
  EXPECT_FALSE(manager->isReady);
}

TEST_F(Gamble, TheButtonStatesComeBackWhenThePopupHasArrived) {
  Win();
  Open();
  PickFirst();
  // The popup managers' "NewPopupWindow" switches every menu button off.
  Send("NewPopupWindow", "doubleUpMenu");
  world.Frame();
  EXPECT_FALSE(manager->collectButton->on);
  Send("PopupWindowOpen", "doubleUpMenu");
  world.Frame();
  // The states come from the step's result, not from what the buttons showed before: after a win
  // both collecting and doubling are open.
  EXPECT_TRUE(manager->collectButton->on);
  EXPECT_TRUE(manager->doubleButton->on);
  EXPECT_TRUE(spy->Heard("DoubleUpStart"));
}

TEST_F(Gamble, OneEndingPerGamble) {
  Win();
  Open();
  PickFirst();
  // Three endings are posted with no frame between them. The first one closes the gamble, and the
  // others must not report or book it again.
  Send("CollectDoubleButtonUp");
  Send("CollectDoubleButtonUp");
  Send("MenuCloseButtonUp", "doubleUpMenu");
  world.Frames(2);
  EXPECT_EQ(spy->Count("DoubleUpFinished"), 1);
  EXPECT_EQ(Reported(), 2000);
}

TEST_F(Gamble, AQuitBooksTheGambleAsItStandsAndAShownResultIsSavedAtOnce) {
  struct Case {
    const char* name;
    int step;  // -1 nothing picked, 0 lost, 1 won
    // The bank of 26000 already holds the stake of 1000. A loss leaves 26000 - 1000 = 25000, a win
    // of 2000 gives 26000 - 1000 + 2000 = 27000, and with nothing picked it stays at 26000.
    int64_t bank, win;
  } cases[] = {{"lost", 0, 25000, 0}, {"won", 1, 27000, 2000}, {"nothing picked", -1, 26000, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hand->deals.clear();
    data->score = 26000;  // the round's win of 1000 is in it
    data->win = 1000;
    // Cleared so that the quit of the case before does not carry over into this one.
    data->quitGameNow = false;
    c.step == 0 ? Lose() : Win();
    Open();
    if (c.step >= 0) {
      PickFirst();
      // A kill now would find the shown result beside the bank it belongs to.
      const auto record = brassmoor::RoundRecord::FromText(world.store().GetString("roundInProgress", ""));
      ASSERT_TRUE(record.has_value());
      EXPECT_EQ(record->stake, 1000);
      EXPECT_EQ(record->result, c.step == 0 ? 0 : 2000);
      // The stored bank is still the one from before the gamble. Stake and result in the record
      // are what is needed to settle it, so the two must be read together.
      EXPECT_EQ(world.store().GetString("Data_score", ""), "26000");
    }
    data->QuitGame();
    EXPECT_EQ(data->score, c.bank);
    EXPECT_EQ(data->win, c.win);
    EXPECT_EQ(world.store().GetString("Data_score", ""), std::to_string(c.bank));
    // Once the result is in the bank the record has to go, or the same gamble could be booked
    // twice.
    EXPECT_FALSE(world.store().HasKey("roundInProgress"));
    popup->SetActive(false);
    world.Frame();
  }
}

TEST_F(Gamble, APopupDestroyedDuringTheGambleEndsItAsItStands) {
  Lose();
  Open();
  PickFirst();
  // No button is pressed here. Losing the popup must itself report the result already shown and
  // leave the manager closed.
  world.scene().Destroy(popup);
  world.Frames(2);
  EXPECT_EQ(spy->Count("DoubleUpFinished"), 1);
  EXPECT_EQ(Reported(), 0);
  EXPECT_FALSE(manager->isOpen());
}

class VideoGamble : public Gamble {
 protected:
  void SetUp() override {
    // Created before the base fixture, so that an ad manager that says yes exists when the
    // double-up manager is set up.
    world.scene().CreateObject("AdManager")->AddComponent<YesAds>();
    Gamble::SetUp();
  }
  // Opens with the offer shown (the offer is drawn at 32 % at the first step).
  void OpenWithOffer() {
    // Tries one seed after another until the draw yields an offer, which takes about three tries
    // on average at 32 %. Each miss closes the popup after a single frame, long before the half
    // second to the deal, so dealCount is still 0 afterwards.
    for (int seed = 1; seed < 200; ++seed) {
      engine::Random::InitState(seed);
      popup->SetActive(true);
      world.Frame();
      if (manager->videoButton->gameObject().activeSelf()) {
        // The popup has arrived: its buttons show the step's states again.
        Send("PopupWindowOpen", "doubleUpMenu");
        world.Frame();
        return;
      }
      popup->SetActive(false);
    }
    FAIL() << "no offer drawn";
  }
};

TEST_F(VideoGamble, AWatchedVideoWinsTheStepFaceDownAndComesOncePerGamble) {
  OpenWithOffer();
  EXPECT_TRUE(manager->doubleButton->on);
  world.Seconds(1.0f);
  EXPECT_EQ(hand->dealCount, 0) << "with an offer the gamble waits for the player";
  Send("VideoButtonDoubleUp");
  world.Frame();
  EXPECT_FALSE(manager->doubleButton->on);
  EXPECT_FALSE(manager->collectButton->on);
  EXPECT_FALSE(manager->videoButton->on);
  // The end of the video and the thawing of the menu arrive before the reward. Neither may release
  // the buttons, because the step is won by the reward alone.
  Send("VideoFinished", "DoubleUp");
  Send("MenuUnFreeze", "doubleUpMenu");
  world.Frames(2);
  EXPECT_FALSE(manager->doubleButton->on) << "nothing moves on until the reward";
  manager->OnVideoReward();
  world.Frame();
  EXPECT_EQ(manager->ergebnis, DoubleUpManager::WIN_PLAYER);
  EXPECT_EQ(manager->newWin, 2000);
  // The step is won without cards: nothing is turned and nothing is framed, but the stake doubles
  // from 1000 to 2000.
  EXPECT_TRUE(hand->turned.empty());
  EXPECT_TRUE(hand->framed.empty());
  EXPECT_FALSE(manager->videoButton->gameObject().activeSelf()) << "no second offer in the same gamble";
  EXPECT_TRUE(manager->collectButton->on);
}

TEST_F(VideoGamble, ALateRewardAfterADismissalPaysNothing) {
  OpenWithOffer();
  Send("VideoButtonDoubleUp");
  world.Frame();
  Send("VideoDismissed");
  world.Frame();
  EXPECT_FALSE(manager->videoButton->gameObject().activeSelf());
  EXPECT_TRUE(manager->doubleButton->on);
  Win();
  Press(manager->doubleButton);
  // The dismissal has ended the wait for a reward, so this late one must not win the step now in
  // play; the gamble goes on waiting for a card.
  manager->OnVideoReward();
  world.Frame();
  EXPECT_EQ(manager->gameState, DoubleUpManager::GameState::Draw);
  EXPECT_EQ(manager->newWin, 0);
}

// Random gambles against Data's booking: the bank always balances to the coin.
TEST_F(Gamble, SoakRandomGamblesKeepTheBankBalanced) {
  // Data reseeds the generator from the wall clock after every counted win; a
  // fixed clock keeps the picks, and so the mix of outcomes, the same every run.
  engine::Time::SetWallClock([] { return std::chrono::system_clock::time_point(std::chrono::hours(500000)); });
  engine::Random::InitState(7);
  int outcomes[3] = {0, 0, 0};  // nothing changed, lost, won
  for (int round = 0; round < 150; ++round) {
    const int64_t win = engine::Random::Range(1, 5000);
    data->win = win;
    // The random win counts as already being part of the bank, as after a real round.
    const int64_t before = data->score;
    popup->SetActive(false);
    hand->deals.clear();
    Open();
    // Each pass does what the current state allows: pick a card, close after a loss or at the top,
    // collect with a chance of 40 %, or double again.
    while (manager->isOpen()) {
      if (manager->gameState == DoubleUpManager::GameState::Draw) {
        manager->OnTapCard(engine::Random::Range(1, 5));
        world.Frame();
      }
      if (!manager->isOpen()) break;
      if (manager->closeButton->gameObject().activeSelf()) {
        Press(manager->closeButton);
      } else if (manager->isWaiting() && engine::Random::value() < 0.4f) {
        Press(manager->collectButton);
        Send("CollectDoubleButtonUp");  // a gamble at step 1 cannot collect by its button
      } else if (manager->isWaiting()) {
        Press(manager->doubleButton);
      }
      world.Frame();
    }
    world.Frames(2);
    const int64_t result = Reported();
    // With a bank of 10000 and a win of 1000, a result of 4000 must leave 13000, a loss 9000, and
    // -1 the full 10000.
    const int64_t expected = result < 0 ? before : before - win + result;
    ASSERT_EQ(data->score, expected) << "round " << round << " result " << result;
    outcomes[result < 0 ? 0 : result == 0 ? 1 : 2]++;
  }
  // One report for each round. This also rules out that Reported read the message of an earlier
  // round.
  EXPECT_EQ(spy->Count("DoubleUpFinished"), 150);
  // A run that missed one of the three endings would prove little about the booking, so each must
  // have occurred.
  EXPECT_GT(outcomes[0], 0);
  EXPECT_GT(outcomes[1], 0);
  EXPECT_GT(outcomes[2], 0);
}

}  // namespace
