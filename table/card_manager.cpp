/*
 * Drives a round as a state machine that messages start and Update advances frame by frame.
 * "BetIsPayed" deals into MASTERSET_DEAL, Update moves on to WAIT_FOR_DRAW once the cards are
 * turned, "DrawButtonUp" draws and enters AUSWERTEN, and the last hand's evaluation ends in
 * SHOW_WIN or WAIT_FOR_PAYBET. Alongside, the round record in Data follows the phases Dealt and
 * Drawn and is cleared when the round is booked, so that a round cut short can be completed at the
 * next start. Design switches and new grids wait until Busy() is false.
 */
#include "table/card_manager.h"

#include "catalogue/paytable_manager.h"
#include "catalogue/raw_data.h"
#include "core/data.h"
#include "core/game.h"
#include "core/helpers.h"
#include "core/post_man.h"
#include "core/round_stakes.h"
#include "core/saturating.h"
#include "engine/app/log.h"
#include "engine/scene/scene.h"
#include "presentation/screen_orientation_manager.h"
#include "rewards/analytics_manager.h"
#include "table/card.h"
#include "table/card_set.h"
#include "table/master_cardset_scaler.h"
#include "table/round_completion.h"
#include "table/bet_manager.h"

namespace brassmoor {
namespace {

void Send(const std::string& key) {
  if (PostMan::instance) PostMan::instance->SendMessage(key);
}

void Count(const std::string& counter, int add) {
  if (AnalyticsManager* a = AnalyticsManager::instance.get()) a->UpdateCounter(counter, add);
}

// The names stand in the order of the enum's values, so a new state needs its name here and a
// higher bound below. SaveData stores this text, not the number.
const char* StateName(CardManager::GameState s) {
  static const char* const names[] = {"NOTHING",         "WAIT_FOR_DRAW",  "SHOW_WIN",       "AUSWERTEN",
                                      "WAIT_FOR_PAYBET", "MASTERSET_DEAL", "MASTERSET_DRAW", "MULTICARDS_DRAW"};
  const int i = static_cast<int>(s);
  return i >= 0 && i < 8 ? names[i] : "NOTHING";
}

std::string CurrentGameName() {
  if (Game::instance) return Game::instance->gameName;
  return Data::instance ? Data::instance->gameName : std::string();
}

int LoadInt(const std::string& key, int fallback) {
  return Data::instance ? Data::instance->LoadFromStashbook(key, fallback) : fallback;
}

}  // namespace

// The last manager to wake holds the static instance, through which RoundInProgress answers
// without an object.
void CardManager::Awake() {
  instance = this;
  PaidRound::Use(this, this);
}

void CardManager::OnDestroy() {
  // The test keeps the instance of a manager that woke later: the older one's end must not clear
  // it.
  if (instance == this) instance = nullptr;
}

void CardManager::Start() {
  if (!setupDone) Setup();
  if (ScreenOrientationManager* m = ScreenOrientationManager::instance.get()) {
    m->RegisterOnSizeChanged(this, &CardManager::OnSizeChanged, kSizeChangePriority);
    // The stage is rebuilt for another orientation only between rounds, so a
    // paid round is never dropped.
    ScreenOrientationManager::UseRoundGate(this, [this] { return Busy(); });
  }
}

void CardManager::Setup() {
  // Start and InitGame both come here, whichever runs first, so the guard keeps the manager from
  // registering and building its hands twice.
  if (setupDone) return;
  setupDone = true;
  engine::Log::Info(name() + " ******************************** setup start *******************************");
  if (PostMan::instance) PostMan::instance->Register(this);
  if (engine::Transform* c = Helpers::GetTransformByName(&transform(), "cardSetContainer", true, true))
    cardSetContainer = &c->gameObject();
  CreateMultiCardList();
  // A stored speed outside 0..3 would leave the table without timings.
  int speed = LoadInt("drawSpeed", 3);
  if (speed < 0 || speed > 3) {
    engine::Log::Warning(name() + " stored drawSpeed " + std::to_string(speed) + " is out of range; using 3");
    speed = 3;
  }
  // drawSpeed_ is still -1 at this point, so this first call writes the speed back to the
  // stashbook, and a corrected value replaces the bad one there.
  SetDrawSpeed(speed);
  for (int s = 0; s <= 3; ++s) Count("drawSpeed_" + std::to_string(s), 0);
  engine::Log::Info(name() + " ******************************** setup done *******************************");
  SetCardset(StoredCardset());
}

// SHOW_WIN is left out because the hands are evaluated by then and "RoundFinished" is what ends
// that state.
bool CardManager::RoundInProgress() {
  const CardManager* table = instance.get();
  if (!table) return false;
  const GameState s = table->gameState;
  return s == GameState::MASTERSET_DEAL || s == GameState::WAIT_FOR_DRAW || s == GameState::AUSWERTEN;
}

// Wider than RoundInProgress: it also covers the showing of the win, the double-up and the frame
// between payment and deal. Update and the orientation gate both rely on it.
bool CardManager::Busy() const {
  // A bet paid in this frame is dealt in the next ("BetIsPayed"): the table
  // still reads idle meanwhile, but the round has begun.
  const BetManager* bet = BetManager::instance.get();
  return IsPlaying() || (Game::instance && Game::instance->gameState == Game::GameState::DOUBLEUP) ||
         (bet && bet->betIsPayed);
}

void CardManager::SetDrawSpeed(int value) {
  if (value < 0 || value > 3) return;
  if (value != drawSpeed_ && Data::instance) Data::instance->SaveToStashbook("drawSpeed", value);
  drawSpeed_ = value;
  // Speeds 0 to 2 index the timing tables; speed 1 gives a turn time of 1.35 and a final wait of
  // 1.0. Speed 3 turns cards at once and has no table entry, so the timings keep their last
  // values.
  if (value <= 2) {
    const auto i = static_cast<size_t>(value);
    maxTurnTime = maxTurnTime_Default[i];
    showWin_maxTurnTime = maxWinTurnTime_Default[i];
    showWin_finalWaitTime = maxFinalWinWaitTime_Default[i];
    showWin_zoomTime = maxZoomTime_Default[i];
  }
}

void CardManager::InitGame() {
  if (!setupDone) Setup();
  // Initialising takes two calls. The first only sets the flag; Update makes the second once a
  // card design is active. Update must clear the flag after that call, not before it, or this
  // branch would be taken again and the table would never be set up.
  if (!initInNextUpdate) {
    gameState = GameState::NOTHING;
    initInNextUpdate = true;
    return;
  }
  // Hands and coins start at zero and get their values from "NewLineValue" and "NewCoinValue".
  hands = 0;
  isNewGame = true;
  coins = 0;
  SetCardDeck();
  const std::string game = CurrentGameName();
  winNameList = RawData::GetWinNameList(game).value_or(std::vector<std::string>{});
  // Without rules Evaluate gives no result, so every hand of such a game counts as lost.
  rules_ = HandRules::ForGame(game);
  if (!rules_) engine::Log::Warning(name() + " no rules for the game " + game);
  // Sent last, so that the deck, win names and rules are in place for whoever reacts to it.
  Send("CardManagerReady");
}

void CardManager::SetCardDeck() {
  deck = card_codes::BuildDeck(RawData::GetCardSet(CurrentGameName()));
  SetMinNumber();
}

const std::vector<std::string>& CardManager::GetCardDeck() {
  if (deck.empty()) {
    engine::Log::Warning(name() + " WARNING... cardDECK is NULL...............!!!!");
    SetCardDeck();
  }
  return deck.cardDeck;
}

void CardManager::SetMinNumber() {
  // The rank is kept twice, in the deck and in the manager's own minNumber; setting both here
  // keeps them equal.
  deck.minNumber = card_codes::MinNumber(deck.cardNumbers);
  minNumber = deck.minNumber;
}

void CardManager::ExitGame() {
  if (engine::GameObject* c = cardSetContainer.get()) c->SetActive(false);
}

void CardManager::SaveData() {
  if (Data::instance) Data::instance->SaveToStashbook(name() + "_gameState", std::string(StateName(gameState)));
}

bool CardManager::RegisterMasterCardSet(CardSet* set) {
  if (!set || masterSet == set) return false;
  masterSet = set;
  engine::Transform* marker = Helpers::GetTransformByName(&set->transform(), "masterCardMarker", true, true);
  masterCardMarker = marker ? &marker->gameObject() : nullptr;
  set->UpdateCardSetDesign();
  // A new stage (another orientation) brings a new hand: the grid is laid out
  // again for it once it stands.
  if (Game::instance && Game::instance->gameState == Game::GameState::GAME) relayout_ = true;
  return true;
}

// Only the registered hand can take itself out. A late call from an old stage's hand, after the
// new one has registered, changes nothing.
bool CardManager::RemoveMasterCardSet(CardSet* set) {
  if (!set || masterSet != set) return false;
  masterSet.reset();
  masterCardMarker.reset();
  return true;
}

void CardManager::SetFreeze(bool frozen) {
  freeze = frozen;
  if (CardSet* m = masterSet.get()) m->SetFreeze(frozen);
}

// Counts held cards between 0 and 5 and reports only the edges: 0 to 1 sends "HoldCard", 1 to 2
// sends nothing, 1 to 0 sends "NoHoldCard".
void CardManager::SetHold(bool hold) {
  lastHoldCounter = holdCounter;
  holdCounter = std::clamp(holdCounter + (hold ? 1 : -1), 0, 5);
  if (lastHoldCounter == 0 && holdCounter > 0) Send("HoldCard");
  if (lastHoldCounter > 0 && holdCounter == 0) Send("NoHoldCard");
}

void CardManager::SetMultiHold(int cardIndex, std::shared_ptr<engine::Sprite> sprite) {
  // Only the hands in play are touched; multiCardList may hold more than that.
  for (int k = 0; k < hands && k < static_cast<int>(multiCardList.size()); ++k)
    if (CardSet* set = multiCardList[static_cast<size_t>(k)].get()) set->SetCardSprite(cardIndex, sprite);
}

void CardManager::ShowWin(int /*cardSetId*/, const std::string& winType, int64_t winAmount) {
  if (PaytableManager* pay = PaytableManager::instance.get()) pay->ShowWin(winType, coins);
  if (Data* data = Data::instance.get()) data->IncWin(winAmount);
}

void CardManager::SwitchCards() {
  switchCards_ = !switchCards_;
  auto apply = [this](engine::Transform* card) {
    for (const char* part : {"container", "card_background"})
      if (engine::Transform* t = Helpers::GetTransformByName(card, part, true, true))
        t->gameObject().SetActive(!switchCards_);
    if (engine::Transform* t = Helpers::GetTransformByName(card, "cardSprite", true, true))
      t->gameObject().SetActive(switchCards_);
  };
  if (engine::GameObject* c = cardSetContainer.get())
    for (int i = 0; i < c->transform().childCount(); i += 2)
      for (engine::Transform* card : c->transform().GetChild(i)->children())
        if (card->name().find("Card") != std::string::npos) apply(card);
  if (CardSet* m = masterSet.get())
    for (engine::Transform* card : m->transform().children())
      if (card->name().find("card") != std::string::npos) apply(card);
}

// ---------------------------------------------------------------- the round

void CardManager::Deal() {
  CardSet* master = masterSet.get();
  if (!master) {
    engine::Log::Warning(name() + " deal without the player's hand");
    return;
  }
  const bool extras = cardSetContainer && cardSetContainer->activeSelf();
  // The order matters: cards go face down before new ones are dealt, each hand is shuffled before
  // it is dealt from, and the player's hand is turned up last.
  master->TurnCards(false, false, false, -1);
  for (int k = 0; extras && k < hands; ++k)
    if (CardSet* set = multiCardList[static_cast<size_t>(k)].get()) {
      set->TurnCards(false, false, false, -1);
      set->WinSetToMinZoom();
    }
  master->MischenMasterSet(deck.cardDeck);
  // Unlike the turning above, the shuffle does not depend on the container being active, because
  // Draw deals to these hands and RoundTotal counts them either way.
  for (int k = 0; k < hands; ++k)
    if (CardSet* set = multiCardList[static_cast<size_t>(k)].get()) set->Mischen(deck.cardDeck);
  // False for a fresh deal, since the state changes only at the end of this method; Draw passes
  // true to replace the cards not held.
  master->MasterSetGeben(gameState == GameState::WAIT_FOR_DRAW, deck.cardDeck);
  if (drawSpeed_ <= 2)
    master->TurnCardsSlow(true, false);
  else
    master->TurnCards(true, false, false, -1);
  gameState = GameState::MASTERSET_DEAL;
}

void CardManager::Draw() {
  CardSet* master = masterSet.get();
  if (!master) return;
  // Both lists are copies taken before the player's hand draws. The extra hands need the dealt
  // cards and their holds, which the draw below would overwrite.
  const std::array<bool, 5> holdList = master->GetHoldCardList();
  const std::array<std::string, 5> masterHand = master->GetCardListValues();
  for (int k = 0; k < hands; ++k)
    if (CardSet* set = multiCardList[static_cast<size_t>(k)].get())
      set->Geben(true, deck.cardDeck, &holdList, &masterHand);
  master->TurnNonHoldCards();
  master->MasterSetGeben(true, deck.cardDeck);
  // Comes after every hand has drawn, because it evaluates the player's hand at once and the total
  // below reads all hands.
  StartAuswerten();
  // Every card is drawn: what the round pays is known now, and the store
  // learns it before the hands are shown one by one.
  if (Data* data = Data::instance.get()) {
    RoundRecord record = data->roundRecord;
    record.phase = RoundRecord::Phase::Drawn;
    record.win = RoundTotal();
    record.counted = 0;
    data->StoreRoundRecord(record, true);
  }
}

void CardManager::RecordDealtHand(bool flush) {
  Data* data = Data::instance.get();
  CardSet* master = masterSet.get();
  if (!data || !master) return;
  // Starts from the stored record, so the fields not set here, such as the game, are carried over.
  RoundRecord record = data->roundRecord;
  record.phase = RoundRecord::Phase::Dealt;
  record.cards = master->GetCardListValues();
  record.holds = master->GetHoldCardList();
  data->StoreRoundRecord(record, flush);
}

void CardManager::CompletePaidRound() {
  Data* data = Data::instance.get();
  if (!data) return;
  // Draw goes through StartAuswerten, which resets the win to 0 and enters AUSWERTEN. A round
  // already being presented skips this and keeps the part shown so far; in any other state nothing
  // is left to book.
  if (gameState == GameState::MASTERSET_DEAL || gameState == GameState::WAIT_FOR_DRAW) Draw();
  if (gameState != GameState::AUSWERTEN) return;
  const int64_t total = RoundTotal();
  engine::Log::Info(name() + " the round is completed at once: " + std::to_string(total));
  // The hands shown so far are in the statistic already.
  data->AddToStats("gesamtGewinn", SaturatingSub(total, data->win));
  data->SetWin(total);
  if (total > 0) data->AddScore(total, false, true, false);
  data->ClearRoundRecord(false);
  gameState = total > 0 ? GameState::SHOW_WIN : GameState::WAIT_FOR_PAYBET;
  cardSet_inAuswertung.reset();
}

void CardManager::CompleteRecordedRound() {
  Data* data = Data::instance.get();
  if (!data || data->roundRecord.empty()) return;
  // A reference, not a copy: the phase and win set below are what Data's CompleteRecordedRound
  // finds. A record already in phase Drawn goes there unchanged.
  RoundRecord& record = data->roundRecord;
  if (record.phase == RoundRecord::Phase::Dealt) {
    const PaytableManager* pay = PaytableManager::instance.get();
    // The paytable manager's table comes first, then the raw data's, and an empty one when neither
    // knows the game.
    const std::vector<std::string> paytable =
        pay ? pay->GetPaytableByName(record.game) : RawData::GetPaytable(record.game) ? *RawData::GetPaytable(record.game)
                                                                                     : std::vector<std::string>{};
    if (const std::optional<int64_t> win = RoundCompletion::DrawAndPay(record, paytable)) {
      record.phase = RoundRecord::Phase::Drawn;
      record.win = *win;
      record.counted = 0;
    } else {
      // Cards of no game we know: the round cannot be played, its bet goes back.
      engine::Log::Warning(name() + " the recorded round cannot be drawn; its bet is given back");
      record.phase = RoundRecord::Phase::Paid;
    }
  }
  data->CompleteRecordedRound();
}

void CardManager::StartAuswerten() {
  Send("StartAuswertung");
  auswertCounter = 0;
  gesamtGewinn = 0;
  winCounter = 0;
  if (Data* data = Data::instance.get()) data->SetWin(0);
  // The first hand is evaluated in this call; Update then presents it and moves through the
  // others.
  gameState = GameState::AUSWERTEN;
  Auswerten();
}

// Maps the evaluation counter to a hand: 0 is the player's, 3 is multiCardList[2]. Null past the
// end of the list.
CardSet* CardManager::HandAt(int counter) const {
  if (counter < 1) return masterSet.get();
  const auto i = static_cast<size_t>(counter - 1);
  return i < multiCardList.size() ? multiCardList[i].get() : nullptr;
}

std::optional<HandResult> CardManager::Evaluate(const std::array<std::string, 5>& codes,
                                                std::array<CardId, 5>& cards) const {
  if (!rules_) return std::nullopt;
  for (size_t i = 0; i < 5; ++i) {
    const int card = rules_->CardOf(codes[i]);
    // One unknown card voids the whole hand. `cards` may then be partly filled, so callers use it
    // only together with a result.
    if (card < 0) return std::nullopt;
    cards[i] = static_cast<CardId>(card);
  }
  return EvaluateHand(*rules_, cards);
}

// Pays at the current coin value and never below zero. rules_ is read without a test, as a won
// result can only come from Evaluate, which needs the rules.
int64_t CardManager::PayOf(const HandResult& result) const {
  if (!result.won()) return 0;
  PaytableManager* pay = PaytableManager::instance.get();
  return pay ? std::max<int64_t>(0, pay->GetWinAmount(rules_->winName(result.line), coins)) : 0;
}

int64_t CardManager::RoundTotal() const {
  int64_t total = 0;
  std::array<CardId, 5> cards{};
  // The bound is inclusive because counter 0 is the player's hand: with 9 extra hands, 10 are
  // added up. Missing or unknown hands add nothing, and the sum saturates instead of overflowing.
  for (int counter = 0; counter <= hands; ++counter)
    if (const CardSet* hand = HandAt(counter))
      if (const std::optional<HandResult> result = Evaluate(hand->GetCardListValues(), cards))
        total = SaturatingAdd(total, PayOf(*result));
  return total;
}

void CardManager::Auswerten() {
  CardSet* hand = HandAt(auswertCounter);
  cardSet_inAuswertung = hand;
  // The reference is already empty here, which EvaluationStep takes as a hand with nothing to
  // show.
  if (!hand) return;
  const bool turbo = drawSpeed_ == 3;
  const std::array<std::string, 5> codes = hand->GetCardListValues();
  std::array<CardId, 5> cards{};
  if (const std::optional<HandResult> result = Evaluate(codes, cards)) {
    if (result->won()) {
      const std::vector<std::string> winList = WinCardList(*rules_, *result, cards);
      hand->SetWin(&winList, rules_->winName(result->line), PayOf(*result), turbo);
      return;
    }
  } else {
    engine::Log::Warning(name() + " Auswerten... a hand this game does not know: " + codes[0] + " " + codes[1] + " " +
                         codes[2] + " " + codes[3] + " " + codes[4]);
  }
  // A lost or unknown hand is reported too, with an empty win name, since EvaluationStep tells
  // winners by their winType.
  hand->SetWin(nullptr, {}, 0, turbo);
}

// Runs once per frame during AUSWERTEN. While ShowWinSlow returns false the same hand stays on
// show; after that its win is added and the next hand is evaluated, to be presented from the next
// frame on. With hands at 2 the counter runs through 0, 1 and 2, and the round finishes at 3.
void CardManager::EvaluationStep() {
  CardSet* hand = cardSet_inAuswertung.get();
  if (hand && !hand->ShowWinSlow()) return;
  if (hand && !hand->winType.empty()) {
    gesamtGewinn = SaturatingAdd(gesamtGewinn, hand->winAmount);
    ++winCounter;
  }
  ++auswertCounter;
  if (auswertCounter <= hands && HandAt(auswertCounter)) {
    Auswerten();
    return;
  }
  FinishRound();
}

const char* CardManager::WinClass(int64_t total, int coinMultiplier, int64_t betTimesBooster) {
  return Data::DoubleUpWinClass(total, coinMultiplier, betTimesBooster);
}

void CardManager::FinishRound() {
  Data* data = Data::instance.get();
  const int multiplier = RoundStakes::CoinMultiplier();
  // The round's win goes into the bank now: the record owes nothing any more.
  if (data) data->ClearRoundRecord(false);
  if (winCounter < 1) {
    if (data) data->SetWin(0);
    // The state is idle before "RoundFinished" goes out, so this manager's own handler, which acts
    // only in SHOW_WIN, has nothing to do. After a win the state stays SHOW_WIN until that message
    // comes.
    gameState = GameState::WAIT_FOR_PAYBET;
    if (PostMan::instance) PostMan::instance->SendMessage("RoundFinished", false);
  } else {
    if (data) data->AddScore(data->win, true, true, true);
    gameState = GameState::SHOW_WIN;
    if (PostMan::instance)
      PostMan::instance->SendMessage(WinClass(gesamtGewinn, multiplier, RoundStakes::BetTimesBooster()), true);
  }
  Count("rounds", 1);
  // The player's hand is counted in: 9 extra hands give "hands_10".
  Count("hands_" + std::to_string(hands + 1), 1);
  Count("coinMultiplier_" + std::to_string(multiplier), 1);
  Count("gameName_" + CurrentGameName(), 1);
  Count("drawSpeed_" + std::to_string(drawSpeed_), 1);
  cardSet_inAuswertung.reset();
}

void CardManager::Update() {
  if (initInNextUpdate && !activeCardsetName.empty()) {
    InitGame();
    initInNextUpdate = false;
    return;
  }
  if (start) {
    Send("NewGame");
    start = false;
  }
  if (gameState == GameState::MASTERSET_DEAL) {
    CardSet* master = masterSet.get();
    // TurnCardsSlow is called only at speeds 0 to 2 and is asked again each frame until the spin
    // is over. At speed 3, or without a player's hand, the state moves on at once.
    if (drawSpeed_ > 2 || !master || master->TurnCardsSlow(false, false)) {
      gameState = GameState::WAIT_FOR_DRAW;
      RecordDealtHand(false);  // flushed by the save at "WaitForDraw"
      Send("WaitForDraw");
    }
  } else if (gameState == GameState::WAIT_FOR_DRAW) {
    // Each change of the holds is saved with the round.
    const Data* data = Data::instance.get();
    // Comparing with the recorded holds limits the flushed save to real changes instead of one per
    // frame.
    if (CardSet* master = masterSet.get(); master && data && data->roundRecord.phase == RoundRecord::Phase::Dealt &&
                                           data->roundRecord.holds != master->GetHoldCardList())
      RecordDealtHand(true);
  } else if (gameState == GameState::AUSWERTEN) {
    EvaluationStep();
  }
  // Stands after the state steps, so a round that ends in this frame gets its waiting switch in
  // the same frame. A new grid yields to a design switch and follows in a later frame.
  if (!Busy()) {
    // What had to wait for the round's end: a design switch, a new stage's grid.
    if (!pendingCardset.empty()) {
      // The name is taken out and the field emptied before the call, so a name set during
      // SetCardset is not wiped afterwards.
      const std::string next = std::move(pendingCardset);
      pendingCardset.clear();
      SetCardset(next);
    } else if (relayout_ && masterSet && hands > 0) {
      relayout_ = false;
      SetHands(hands, true, false);
    }
  }
}

// Returns true only for a draw that was really carried out; every other message, a draw button
// outside WAIT_FOR_DRAW included, returns false.
bool CardManager::OnMessage(const Msg& msg) {
  const std::string& key = msg.type;
  if (key == "InitGame") {
    seated_ = true;
    if (masterSet) Send("MasterCardReady");
  } else if (key == "PayTableReady") {
    InitGame();
  } else if (key == "NewCoinValue") {
    coins = msg.info_int;
  } else if (key == "NewLineValue") {
    // The line value includes the player's hand: 10 lines mean 9 extra hands, 0 or 1 mean none,
    // and 150 is cut to 99.
    SetHands(std::clamp(msg.info_int - 1, 0, kExtraHands), false, false);
  } else if (key == "BetIsPayed") {
    Deal();
  } else if (key == "Hold AllButtonUp") {
    if (CardSet* m = masterSet.get()) m->HoldAll(true);
  } else if (key == "Hold NoneButtonUp") {
    if (CardSet* m = masterSet.get()) m->HoldAll(false);
  } else if (key == "DrawButtonUp") {
    if (gameState == GameState::WAIT_FOR_DRAW) {
      Draw();
      return true;
    }
  } else if (key == "RoundFinished") {
    // Only the end of the running round ends it: the count of its win.
    if (gameState == GameState::SHOW_WIN) gameState = GameState::WAIT_FOR_PAYBET;
  } else if (key == "NotEnoughCoins") {
    // A refused bet ends no round that is being played.
    if (gameState == GameState::NOTHING) gameState = GameState::WAIT_FOR_PAYBET;
  } else if (key == "MenuReady") {
    gameState = GameState::NOTHING;
    seated_ = false;
  } else if (key == "NewPopupWindow") {
    SetFreeze(true);
  } else if (key == "PopupWindowClosed") {
    SetFreeze(PostMan::PopupUp());  // another may still be up
  } else if (key == "ExitGame") {
    seated_ = false;
    SaveData();
  } else if (key == "DataReady") {
    CompleteRecordedRound();
  } else if (key == "NewCardSet") {
    OnNewCardset();
  } else if (key == "BetManagerSetupDone") {
    // The application flow shows the game's logo now; the grid may need its place.
    gameObject().scene().RunAtEndOfFrame([this] { ShowLogo(); }, this);
  }
  return false;
}

}  // namespace brassmoor
