// Thousands of rounds on the real content with random bets, hands, holds,
// speeds, boosters and coin multipliers. After each round: the bank is the start
// minus every bet plus every win; each hand's win is the game's pay for the hand
// the evaluator gives, times the booster and the multiplier the player chose; no
// hand holds a card twice or a card still in its deck; no extra hand drew one of
// the player's dealt cards.
// Some won rounds go on to the double-up, played with random picks, doubles and
// collects through its keys: after it the bank holds the gamble's result
// instead of the round's win.
#include <random>
#include <set>
#include <string>
#include <vector>

#include "catalogue/paytable_manager.h"
#include "catalogue/raw_data.h"
#include "core/helpers.h"
#include "menus/menu_button.h"
#include "table/booster_manager.h"
#include "table/double_up_manager.h"
#include "table/hand_evaluation.h"
#include "tests/table/table_world.h"

namespace {

using table_test::TableWorld;

class Soak : public TableWorld {
 protected:
  // Plays the double-up the round offers with random keys until it ends and is
  // booked; returns what it reported.
  int64_t Gamble(std::mt19937& rng) {
    using engine::KeyCode;
    brassmoor::DoubleUpManager& gamble = *brassmoor::DoubleUpManager::instance;
    engine::Transform* button = brassmoor::Helpers::GetTransformByName(
        &world.scene().Find("landscape")->transform(), "DoubleButton", true, true);
    EXPECT_TRUE(button && button->gameObject().activeSelf()) << "a won round offers the gamble";
    spy->Clear();
    world.TapKey(KeyCode::D);
    EXPECT_TRUE(RunUntilHeard("PopupWindowOpen", 60));
    // Each key's message arrives a frame after its release: the gamble's state
    // is read again only after that.
    auto tap = [&](KeyCode key) {
      world.TapKey(key);
      world.Frames(2);
    };
    for (int step = 0; step < 40 && gamble.isOpen(); ++step) {
      RunUntil([&] { return gamble.gameState == brassmoor::DoubleUpManager::GameState::Draw || !gamble.isOpen(); },
               200);
      if (!gamble.isOpen()) break;
      tap(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + static_cast<int>(rng() % 4)));
      RunUntil([&] { return gamble.isWaiting() || gamble.closeButton->gameObject().activeSelf(); }, 200);
      if (gamble.closeButton->gameObject().activeSelf())
        tap(KeyCode::Escape);
      else
        tap(rng() % 3 == 0 ? KeyCode::C : KeyCode::Space);
    }
    EXPECT_TRUE(RunUntilHeard("PopupWindowClosed", 120))
        << "state " << static_cast<int>(gamble.gameState) << " open " << gamble.isOpen() << " waiting "
        << gamble.isWaiting() << " step " << gamble.doubleCounter << ::testing::PrintToString(spy->Keys());
    const int64_t result = spy->Last("DoubleUpFinished").info_long;
    // A won gamble is counted into the bank; the next round waits for its end.
    if (result > 0) {
      EXPECT_TRUE(RunUntilHeard("RoundFinished", 300));
    }
    world.Frames(2);
    return result;
  }
};

TEST_F(Soak, RandomRoundsKeepTheBooksStraight) {
  StartAt(1280, 720, "Joker Poker");
  const auto rules = brassmoor::HandRules::ForGame("Joker Poker");
  ASSERT_TRUE(rules.has_value());
  brassmoor::BetManager& bet = *brassmoor::BetManager::instance;
  brassmoor::Data& data = *brassmoor::Data::instance;
  std::mt19937 rng(4242);
  const int lineSteps[] = {1, 2, 3, 5, 10, 25, 50, 100};
  constexpr int kRounds = 1500;
  const std::vector<std::string>& pays = *brassmoor::RawData::GetPaytable("Joker Poker");
  // What the player chose, kept apart from the managers: the booster (a fresh
  // start has 2x on) and the multiplier x1, x10, x100 (X steps it).
  bool boosterOn = true;
  int boosterValue = 2, multiplierIndex = 0;
  const int boosterValues[] = {2, 3, 5, 10};
  const int multipliers[] = {1, 10, 100};
  int gambles = 0;
  for (int round = 0; round < kRounds; ++round) {
    if (data.score < 100'000'000) data.SetScore(1'000'000'000);
    if (rng() % 3 == 0) {
      world.TapKey(engine::KeyCode::B);
      boosterOn = !boosterOn;
    }
    if (rng() % 4 == 0) {
      boosterValue = boosterValues[rng() % 4];
      brassmoor::PostMan::instance->SendMessage("BoosterToggleUp", std::to_string(boosterValue));
      world.Frame();
    }
    if (rng() % 3 == 0) {
      world.TapKey(engine::KeyCode::X);
      multiplierIndex = (multiplierIndex + 1) % 3;
    }
    const int lineIndex = static_cast<int>(rng() % 8);
    bet.SetCoins(static_cast<int>(rng() % 5));
    bet.SetLines(lineIndex);
    brassmoor::PostMan::instance->SendMessage("NewCoinValue", bet.GetCoins());
    brassmoor::PostMan::instance->SendMessage("NewLineValue", bet.GetLines());
    world.Frame();
    const int hands = lineSteps[lineIndex];
    Table().SetDrawSpeed(hands <= 3 ? static_cast<int>(rng() % 4) : 2 + static_cast<int>(rng() % 2));
    world.Frame();
    const int64_t start = data.score;
    const int64_t stake = bet.GetBet();
    ASSERT_EQ(stake, int64_t{bet.GetCoins()} * hands * multipliers[multiplierIndex]) << "round " << round;
    ASSERT_EQ(brassmoor::BoosterManager::instance->GetBoosterValue(), boosterOn ? boosterValue : 1) << "round " << round;
    Deal();
    const auto dealt = Master().GetCardListValues();
    for (int c = 0; c < 5; ++c)
      if (rng() % 2) world.TapKey(static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha1) + c));
    const auto holds = Master().GetHoldCardList();
    DrawAndFinish();

    int64_t won = 0;
    for (int h = 0; h < hands; ++h) {
      brassmoor::CardSet& hand = h == 0 ? Master() : *Table().multiCardList[static_cast<size_t>(h - 1)];
      const auto codes = hand.GetCardListValues();
      ASSERT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), 5u) << "round " << round << " hand " << h;
      for (size_t i = 0; i < 5; ++i) {
        ASSERT_EQ(std::count(hand.spielCardDeck.begin(), hand.spielCardDeck.end(), codes[i]), 0) << codes[i];
        if (h > 0 && !holds[i]) {
          ASSERT_EQ(std::count(dealt.begin(), dealt.end(), codes[i]), 0) << "extra hand " << h << " drew " << codes[i];
        }
        if (h > 0 && holds[i]) {
          ASSERT_EQ(codes[i], dealt[i]);
        }
      }
      const brassmoor::HandResult expect = brassmoor::EvaluateHand(*rules, std::span<const std::string, 5>(codes));
      const std::string name = expect.won() ? rules->winName(expect.line) : std::string();
      ASSERT_EQ(hand.winType, name) << "round " << round << " hand " << h;
      if (expect.won()) {
        ASSERT_EQ(pays[static_cast<size_t>(expect.line * 6)], name);
      }
      const int64_t pay = expect.won() ? std::stoll(pays[static_cast<size_t>(expect.line * 6 + bet.GetCoins())]) : 0;
      const int64_t amount = pay * (boosterOn ? boosterValue : 1) * multipliers[multiplierIndex];
      ASSERT_EQ(hand.winAmount, amount);
      won += amount;
    }
    ASSERT_EQ(data.score, start - stake + won) << "round " << round;
    if (won > 0 && rng() % 3 == 0) {
      ASSERT_EQ(data.win, won) << "round " << round;
      const int64_t result = Gamble(rng);
      const int64_t kept = result < 0 ? won : result;
      ASSERT_EQ(data.score, start - stake + kept) << "round " << round << " gamble " << result;
      ASSERT_EQ(data.win, kept);
      ++gambles;
    }
  }
  EXPECT_GT(gambles, 50);
}

}  // namespace
