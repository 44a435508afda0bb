/*
 * Keeps the player's bet and takes it from the bank when a round is dealt. Coins and lines are
 * held as positions in step lists, moved by button messages, announced to the displays and saved
 * per game. CardManagerReady loads and announces the bet; a deal then pays it if the table is
 * ready, and betIsPayed freezes the bet until RoundFinished or ExitGame. doubleUpCounting freezes
 * it likewise after a won gamble, and tableReady follows the table's set-up messages.
 */
#include "table/bet_manager.h"

#include <algorithm>

#include "core/data.h"
#include "core/game.h"
#include "core/post_man.h"
#include "engine/app/log.h"
#include "table/card_manager.h"
#include "rewards/analytics_manager.h"

namespace brassmoor {
namespace {

PostMan* Post() { return PostMan::instance.get(); }

}  // namespace

void BetManager::Awake() {
  instance = this;
  RoundStakes::UseBet(this, this);
}

void BetManager::OnDestroy() {
  // Another manager may have taken the place by now, and its entry must not be cleared.
  if (instance == this) instance = nullptr;
}

void BetManager::Start() {
  if (!setupDone) Setup();
}

void BetManager::Setup() {
  // Start and Init both lead here, so the flag keeps it to one registration.
  if (setupDone) return;
  if (Post()) Post()->Register(this);
  minCoins = 0;
  // The bounds are positions, so five steps give 0 to 4. The list needs at least one step: an
  // empty one would give -1, and the clamps in the setters require a lower bound not above the
  // upper.
  maxCoins = static_cast<int>(coinIncSteps.size()) - 1;
  minLines = 0;
  maxLines = static_cast<int>(lineIncSteps.size()) - 1;
  if (AnalyticsManager* a = AnalyticsManager::instance.get()) {
    for (int h : lineIncSteps) a->UpdateCounter("hands_" + std::to_string(h), 0);
    for (int m : multiplierList) a->UpdateCounter("coinMultiplier_" + std::to_string(m), 0);
  }
  setupDone = true;
}

std::string BetManager::Key(const char* suffix) const {
  const std::string game = Game::instance ? Game::instance->gameName : (Data::instance ? Data::instance->gameName : "");
  return "BetManager" + game + suffix;
}

// Clamping also covers a saved position that the step list does not have. What goes to Data is the
// position, not the coin amount.
void BetManager::SetCoins(int newCoins) {
  coins = std::clamp(newCoins, minCoins, maxCoins);
  if (Data* data = Data::instance.get()) data->SetIntValue("Coins", coins);
}

void BetManager::SetLines(int newLines) {
  lines = std::clamp(newLines, minLines, maxLines);
  if (Data* data = Data::instance.get()) data->SetIntValue("Lines", lines);
}

void BetManager::LoadBetData() {
  Data* data = Data::instance.get();
  SetLines(data ? data->LoadFromStashbook(Key("_lines"), minLines) : minLines);
  SetCoins(data ? data->LoadFromStashbook(Key("_coins"), minCoins) : minCoins);
}

void BetManager::SaveBetData() {
  if (Data* data = Data::instance.get()) {
    data->SaveToStashbook(Key("_lines"), lines);
    data->SaveToStashbook(Key("_coins"), coins);
  }
}

void BetManager::SendBet() {
  if (!Post()) return;
  Post()->SendMessage("NewBetValue", static_cast<int>(GetBet()));
  Post()->SendMessage("IsMaxBet", IsMax());
}

// The bet is loaded before anything is announced, and BetManagerSetupDone comes last so that its
// receivers find the bet in place.
void BetManager::Init() {
  if (!setupDone) Setup();
  LoadBetData();
  if (!Post()) return;
  Post()->SendMessage("NewCoinValue", GetCoins());
  Post()->SendMessage("NewLineValue", GetLines());
  SendBet();
  Post()->SendMessage("BetManagerSetupDone");
}

// Steps wrap at both ends, and a wrap also asks for a multiplier step the same way: with positions
// 0 to 3, going up from 3 lands on 0 and sends 1, going down from 0 lands on 3 and sends -1. A dir
// of 0 keeps the position.
void BetManager::UpdateCoins(int dir) {
  const int old = coins;
  int next = old;
  if (dir > 0) next = old < maxCoins ? old + 1 : minCoins;
  if (dir < 0) next = old > minCoins ? old - 1 : maxCoins;
  SetCoins(next);
  if (Post()) {
    if (old == maxCoins && next == minCoins) Post()->SendMessage("UpdateCoinMultiplier", 1);
    if (old == minCoins && next == maxCoins) Post()->SendMessage("UpdateCoinMultiplier", -1);
    Post()->SendMessage("NewCoinValue", GetCoins());
  }
  SendBet();
  SaveBetData();
}

void BetManager::UpdateLines(int dir) {
  const int old = lines;
  int next = old;
  if (dir > 0) next = old < maxLines ? old + 1 : minLines;
  if (dir < 0) next = old > minLines ? old - 1 : maxLines;
  SetLines(next);
  if (Post()) Post()->SendMessage("NewLineValue", GetLines());
  SendBet();
  SaveBetData();
}

// Toggles between the highest and the lowest bet. Coins and lines are set before the multiplier,
// because UpdateCoinMultiplier sends IsMaxBet and would otherwise report a half-changed bet.
void BetManager::UpdateMax() {
  if (IsMax()) {
    SetCoins(minCoins);
    SetLines(minLines);
    UpdateCoinMultiplier(0);
  } else {
    SetCoins(maxCoins);
    SetLines(maxLines);
    UpdateCoinMultiplier(static_cast<int>(multiplierList.size()) - 1);
  }
  if (Post()) {
    Post()->SendMessage("NewCoinValue", GetCoins());
    Post()->SendMessage("NewLineValue", GetLines());
  }
  SendBet();
  SaveBetData();
}

void BetManager::UpdateCoinMultiplier(int index) {
  coinMultiplierIndex = std::clamp(index, 0, static_cast<int>(multiplierList.size()) - 1);
  if (!Post()) return;
  Post()->SendMessage("UpdateCoinMultiplierValue");
  Post()->SendMessage("IsMaxBet", IsMax());
}

void BetManager::UpdateCoinMultiplier(const std::string& buttonName) {
  if (buttonName.empty() || buttonName[0] < '1' || buttonName[0] > '9') {
    engine::Log::Warning(name() + " UpdateCoinMultiplier... no position in " + buttonName);
    return;
  }
  // The leading digit counts from one: "3_coinMultiplyButtonOn" gives index 2.
  UpdateCoinMultiplier(buttonName[0] - '1');
}

void BetManager::PayBet() {
  Data* data = Data::instance.get();
  const int64_t bet = GetBet();
  // Without Data the bank counts as 0, so a positive bet is refused; a refusal leaves betIsPayed
  // as it was, and the bet can still be changed.
  const int64_t bank = data ? data->score : 0;
  if (bank < bet) {
    if (Post()) Post()->SendMessage("NotEnoughCoins", static_cast<int>(bank));
    return;
  }
  // Set before the payment messages go out, so that a deal arriving from one of their handlers
  // does not pay twice.
  betIsPayed = true;
  if (data) {
    data->SubScore(bet);
    // The bank now lacks the bet: the record of the round says why, in the same save.
    RoundRecord record;
    record.phase = RoundRecord::Phase::Paid;
    record.game = Game::instance ? Game::instance->gameName : data->gameName;
    record.coins = GetCoins();
    record.hands = GetLines();
    record.multiplier = GetCoinMultiplier();
    record.booster = RoundStakes::BoosterValue();
    record.bet = bet;
    data->StoreRoundRecord(record, false);
  }
  if (Post()) {
    Post()->SendMessage("PayBet", static_cast<int>(bet));
    Post()->SendMessage("BetIsPayed");
  }
}

bool BetManager::TakesBets() const {
  // While a new card design is drawn (its end sets the table up again),
  // between the two phases of that set-up, or while a new stage has no
  // player's hand yet, no round can start.
  const CardManager* table = CardManager::instance.get();
  // A missing card manager does not hold the bet back by itself.
  return tableReady && !doubleUpCounting &&
         !(table && (!table->isCardsetDesignReady || table->initInNextUpdate || !table->masterSet));
}

bool BetManager::OnMessage(const Msg& msg) {
  // State messages are handled ahead of the betIsPayed gate further down, since those that end a
  // round must get through while the bet is frozen.
  const std::string& key = msg.type;
  if (key == "RoundFinished") {
    // A round dealt and not yet evaluated is not ended by a stray message.
    if (CardManager::RoundInProgress()) return false;
    betIsPayed = false;
    doubleUpCounting = false;
    SaveBetData();
    return false;
  }
  if (key == "ExitGame") {
    betIsPayed = false;
    doubleUpCounting = false;
    tableReady = false;
    SaveBetData();
    return false;
  }
  if (key == "GameReady") {
    tableReady = true;
    return false;
  }
  // A new stage (another orientation) brings the table up again.
  if (key == "InitGame" || key == "MenuReady" || key == "OnChangeScreenOrientation" || key == "NewScreenOrientation") {
    tableReady = false;
    return false;
  }
  if (key == "DoubleUpFinished") {
    // An amount of 0 leaves the flag alone; a win holds the bet until RoundFinished or ExitGame
    // clears it.
    if (MsgAmount(msg) > 0) doubleUpCounting = true;
    return false;
  }
  if (key == "CardManagerReady") {
    Init();
    return false;
  }
  if (key == "1_coinMultiplyButtonOn" || key == "2_coinMultiplyButtonOn" || key == "3_coinMultiplyButtonOn") {
    // The toggle reports its choice also at a game's start, while nothing is paid.
    if (!betIsPayed && !doubleUpCounting) UpdateCoinMultiplier(key);
    return false;
  }
  // While the round's bet is paid the bet stands: a second deal takes nothing
  // and starts nothing, and the bet buttons change nothing. The same holds
  // while a won gamble is counted in.
  if (betIsPayed || doubleUpCounting) return false;
  if (key == "DealButtonUp") {
    if (TakesBets())
      PayBet();
    else
      engine::Log::Info(name() + " PayBet... the table is not ready for a bet");
  }
  else if (key == "CoinAddButtonUp") UpdateCoins(1);
  else if (key == "CoinSubButtonUp") UpdateCoins(-1);
  else if (key == "LineAddButtonUp") UpdateLines(1);
  else if (key == "LineSubButtonUp") UpdateLines(-1);
  else if (key == "maxButtonUp" || key == "minButtonUp") UpdateMax();
  return false;
}

}  // namespace brassmoor
