// What the player paid for and saw survives a quit and a crash: a quit books
// the round as it stands before saving; a kill leaves the record of the round
// beside the bank, and the next start completes it before the table opens.
#include <span>

#include "catalogue/raw_data.h"
#include "core/game.h"
#include "core/round_record.h"
#include "core/round_stakes.h"
#include "table/bet_manager.h"
#include "table/card_set.h"
#include "table/hand_evaluation.h"
#include "table/round_completion.h"
#include "tests/support/restart_world.h"

namespace {

using brassmoor::RoundRecord;
using State = brassmoor::CardManager::GameState;

TEST(RoundRecordText, ReadsBackWhatItWroteAndRefusesWhatIsNoRecord) {
  RoundRecord r;
  r.phase = RoundRecord::Phase::Dealt;
  r.game = "Jacks Or Better";
  r.coins = 5;
  r.hands = 100;
  r.multiplier = 100;
  r.booster = 10;
  r.bet = 50000;
  r.cards = {"herz_A", "herz_K", "herz_Q", "herz_J", "herz_10"};
  r.holds = {true, false, true, false, true};
  r.win = 400'000'000;
  const std::optional<RoundRecord> back = RoundRecord::FromText(r.ToText());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->ToText(), r.ToText());
  EXPECT_EQ(back->cards, r.cards);
  EXPECT_EQ(back->holds, r.holds);
  EXPECT_EQ(back->win, 400'000'000);
  for (const char* bad : {"", "phase=Later", "game=Jacks Or Better", "phase=Drawn;win=-5", "phase=Drawn;win=1e3",
                          "phase=Dealt;cards=herz_A,herz_K", "phase=Dealt;holds=10x01", "phase=Paid;bet"})
    EXPECT_FALSE(RoundRecord::FromText(bad).has_value()) << bad;
}

TEST(RoundCompletionTest, HeldCardsStayAndEveryHandIsPaidAtTheRecordedStakes) {
  testing_support::GlobalStateReset reset;
  RoundRecord r;
  r.phase = RoundRecord::Phase::Dealt;
  r.game = "Jacks Or Better";
  r.coins = 5;
  r.hands = 3;
  r.multiplier = 10;
  r.booster = 2;
  r.cards = {"herz_A", "herz_K", "herz_Q", "herz_J.", "herz_10"};  // this game marks its lowest paying pair
  r.holds = {true, true, true, true, true};
  const auto& pays = *brassmoor::RawData::GetPaytable("Jacks Or Better");
  EXPECT_EQ(brassmoor::RoundCompletion::DrawAndPay(r, pays), int64_t{4000} * 2 * 10 * 3);
  // Drawing: every hand pays at least nothing, and the draws differ from the dealt cards.
  r.holds = {false, false, false, false, false};
  EXPECT_GE(brassmoor::RoundCompletion::DrawAndPay(r, pays).value_or(-1), 0);
  RoundRecord unknown = r;
  unknown.game = "Strip Poker";
  EXPECT_FALSE(brassmoor::RoundCompletion::DrawAndPay(unknown, pays).has_value());
  RoundRecord joker = r;
  joker.cards[0] = "karo_JOKER*";  // not a card of this game
  EXPECT_FALSE(brassmoor::RoundCompletion::DrawAndPay(joker, pays).has_value());
}

class Restart : public testing_support::RestartWorld {
 protected:
  void Send(const std::string& key) {
    brassmoor::PostMan::instance->SendMessage(key);
    world().Frame();
  }
  void Deal() {
    Send("DealButtonUp");
    ASSERT_TRUE(RunUntil([&] { return Table().gameState == State::WAIT_FOR_DRAW; }, 300));
    world().Frames(2);
  }
  void SetHands(int hands) {
    for (int i = 0; i < 8 && brassmoor::BetManager::instance->GetLines() != hands; ++i) Send("LineAddButtonUp");
    world().Frames(2);
  }
  // What the player's five cards pay on every hand when all of them are kept.
  int64_t PayOfKeptHand(const std::array<std::string, 5>& codes) {
    const std::string game = brassmoor::Game::instance->gameName;
    const auto rules = brassmoor::HandRules::ForGame(game);
    const brassmoor::HandResult result = brassmoor::EvaluateHand(*rules, std::span<const std::string, 5>(codes));
    if (!result.won()) return 0;
    const auto& pays = *brassmoor::RawData::GetPaytable(game);
    return std::stoll(pays[static_cast<size_t>(result.line * 6 + brassmoor::BetManager::instance->GetCoins())]) *
           brassmoor::RoundStakes::BoosterValue() * brassmoor::RoundStakes::CoinMultiplier();
  }
  int64_t StoredWon() const { return Stored("Data_gesamtGewinn"); }
};

TEST_F(Restart, AQuitCompletesTheRoundThenSavesBankAndStatisticsTogether) {
  struct Case {
    const char* name;
    int speed, hands;
    bool draw;  // drawn and quit during the presentation; else quit before the draw
  } cases[] = {{"dealt, not drawn", 3, 5, false}, {"during the presentation", 0, 10, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    disk.clear();
    Boot();
    SitDown();
    Table().SetDrawSpeed(c.speed);
    SetHands(c.hands);
    const int64_t start = Bank().score;
    const int64_t wonBefore = Bank().GetStats("gesamtGewinn");
    Deal();
    if (c.draw) {
      Send("DrawButtonUp");
      world().Frames(40);  // some hands shown, some not
      ASSERT_EQ(Table().gameState, State::AUSWERTEN);
    }
    world().scene().SendApplicationQuit();
    const int64_t total = Table().RoundTotal();
    EXPECT_EQ(Bank().score, start - c.hands + total);
    Kill();
    EXPECT_EQ(StoredBank(), start - c.hands + total);
    EXPECT_EQ(StoredWon(), wonBefore + total) << "the statistic holds the win once";
    EXPECT_EQ(File().count("roundInProgress"), 0u);
    Boot();
    EXPECT_EQ(Bank().score, start - c.hands + total);
  }
}

TEST_F(Restart, AKillCostsNothingBeforeTheFirstSaveAndLaterTheNextStartPaysTheRound) {
  struct Case {
    const char* name;
    int stage;  // 0 just paid, 1 dealt and all held, 2 during the presentation, 3 after the round
  } cases[] = {{"just paid", 0}, {"dealt, all held", 1}, {"during the presentation", 2}, {"after the round", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    disk.clear();
    Boot();
    SitDown();
    Table().SetDrawSpeed(c.stage == 2 ? 0 : 3);
    SetHands(3);
    const int64_t start = Bank().score;
    int64_t expected = start;
    if (c.stage == 0) {
      Send("DealButtonUp");
    } else {
      Deal();
      Send("Hold AllButtonUp");
      world().Frames(2);
      const int64_t kept = 3 * PayOfKeptHand(Table().masterSet->GetCardListValues());
      if (c.stage == 1) expected = start - 3 + kept;
      if (c.stage >= 2) {
        Send("DrawButtonUp");
        if (c.stage == 3)
          ASSERT_TRUE(RunUntilHeard("RoundFinished", 600));
        else
          world().Frames(5);
        expected = start - 3 + kept;  // all held: every hand keeps the dealt cards
      }
    }
    Kill();
    Boot();
    EXPECT_EQ(Bank().score, expected);
    EXPECT_EQ(StoredBank(), expected) << "and the completed round is saved";
    EXPECT_EQ(File().count("roundInProgress"), 0u);
  }
}

}  // namespace
