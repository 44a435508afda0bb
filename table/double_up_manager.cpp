/*
 * Runs the gamble that stakes a round's win on beating the dealer's card with one of four others.
 * Init opens a gamble; each step then goes Deal, Draw, OnTapCard, Auswertung, and
 * OnCardTurnFinished moves it on whenever the turning cards are done. open_ marks a gamble in
 * progress and waiting_ marks a step that may start or be collected, so late taps, timers and
 * rewards fall through these guards. A gamble ends through Finish, which sends the result as a
 * message, or through CompletePaidRound, which books it directly. RegisterMenu must have bound a
 * popup first; button states are kept here as well, so they can be reapplied.
 */
#include "table/double_up_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "catalogue/raw_data.h"
#include "core/audio_manager.h"
#include "core/data.h"
#include "core/game.h"
#include "core/helpers.h"
#include "core/post_man.h"
#include "core/renderer_color.h"
#include "core/saturating.h"
#include "engine/app/log.h"
#include "engine/app/random.h"
#include "engine/app/screen.h"
#include "engine/app/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/storage/settings_store.h"
#include "engine/text/text_mesh.h"
#include "menus/menu_button.h"
#include "presentation/screen_manager.h"
#include "presentation/screen_orientation_manager.h"
#include "rewards/ad_manager.h"
#include "rewards/analytics_manager.h"
#include "table/double_up_box.h"
#include "table/double_up_win_field.h"

namespace brassmoor {
namespace {

// A null root gives null, so lookups can be chained on a parent that the popup may not have.
engine::GameObject* Find(engine::Transform* root, const std::string& name) {
  engine::Transform* t = root ? Helpers::GetTransformByName(root, name, true, true) : nullptr;
  return t ? &t->gameObject() : nullptr;
}

template <typename T>
T* FindComponent(engine::Transform* root, const std::string& name) {
  engine::GameObject* go = Find(root, name);
  return go ? go->GetComponent<T>() : nullptr;
}

void PlaySound(const char* clip) {
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(clip, -1.0f);
}

// Falls back to plain digits while there is no Data to format with.
std::string FormatCoins(int64_t value) {
  if (const Data* data = Data::instance.get()) return data->FormatNumber(value);
  return std::to_string(value);
}

void SetAlpha(engine::TextMesh* text, float alpha) {
  if (text) text->color.a = alpha;
}

}  // namespace

// ---------------------------------------------------------------- life cycle

void DoubleUpManager::Awake() {
  instance = this;
  PaidRound::Use(this, this);
  // These names must match the strings given to Invoke and CancelInvoke, which find the method by
  // name.
  RegisterMethod("Deal", [this](const std::string&) { Deal(); });
  RegisterMethod("VideoRewardTimeout", [this](const std::string&) { RestoreAfterVideo(); });
}

void DoubleUpManager::Start() {
  if (PostMan::instance) PostMan::instance->Register(this);
}

void DoubleUpManager::OnDestroy() {
  if (PostMan::instance) PostMan::instance->Remove(this);
}

bool DoubleUpManager::OnMessage(const Msg& msg) {
  const std::string& key = msg.type;
  if (key == "DealButtonUp") {
    isReady = true;
  } else if (key == "PopupWindowOpen") {
    // Messages about other popups are ignored here; the same name check guards the close and
    // unfreeze messages below.
    if (msg.info_string != "doubleUpMenu") return true;
    // The popup's arrival switched its own buttons off ("NewPopupWindow");
    // the step's states come back now.
    ApplyButtonStates();
    if (PostMan::instance) PostMan::instance->SendMessage("DoubleUpStart");
  } else if (key == "DoubleAgainButtonUp") {
    Deal();
  } else if (key == "CollectDoubleButtonUp") {
    // Collecting counts only between steps: not while cards turn, nor after a loss, nor while a
    // video is pending.
    if (!open_ || !waiting_ || videoPending_) return true;
    SetButton(collectButton, true, false);
    SetButton(doubleButton, true, false);
    // The counter is still 1 when nothing has been doubled, even after a push, and -1 then tells
    // the receiver that the stake is untouched.
    Finish(doubleCounter == 1 ? -1 : newWin);
  } else if (key == "MenuCloseButtonUp") {
    if (msg.info_string != "doubleUpMenu" || !open_) return true;
    // Only a loss reports 0; a close before any result keeps the stake.
    Finish(CurrentResult());
  } else if (key == "MenuUnFreeze") {
    if (msg.info_string != "doubleUpMenu" || videoPending_) return true;
    // Switches back on only what is showing, so a button the current step has hidden stays hidden.
    if (MenuButton* b = collectButton.get(); b && b->gameObject().activeSelf()) SetButton(collectButton, true, true);
    if (MenuButton* b = doubleButton.get(); b && b->gameObject().activeSelf()) SetButton(doubleButton, true, true);
  } else if (key == "VideoButtonDoubleUp") {
    MenuButton* video = videoButton.get();
    if (!open_ || !waiting_ || !video || !video->gameObject().activeSelf()) return true;
    // Nothing else moves the gamble on until the reward or the dismissal.
    videoPending_ = true;
    // Remembers which step the video was started for; OnVideoReward pays only if the counter still
    // has this value.
    videoStep_ = doubleCounter;
    // Keeps each button's visibility and only switches it off, so RestoreAfterVideo can tell from
    // the stored state what the step had offered.
    SetButton(doubleButton, doubleState_.active, false);
    SetButton(collectButton, collectState_.active, false);
    SetButton(videoButton, true, false);
  } else if (key == "VideoFinished") {
    // The reward follows about a second later; without it the gamble goes on.
    if (videoPending_) Invoke("VideoRewardTimeout", 3.0f);
  } else if (key == "VideoDismissed") {
    if (MenuButton* video = videoButton.get(); video && video->gameObject().activeSelf()) SetButton(videoButton, false, false);
    RestoreAfterVideo();
  } else if (key == "BeforeScreenChange") {
    RemoveMenu(menu.get());
  }
  return true;
}

// Advances every turning card by the frame time. The two lists run in parallel, one entry per
// card, so they must be erased at the same index; walking backwards keeps the remaining indices
// valid. The gamble moves on only when the last card is gone from the list.
void DoubleUpManager::Update() {
  if (!menu || turnList_card.empty()) return;
  const float dt = engine::Time::deltaTime;
  for (int i = static_cast<int>(turnList_card.size()) - 1; i >= 0; --i) {
    const size_t at = static_cast<size_t>(i);
    turnList_time[at] += dt;
    if (turnList_time[at] >= maxTurnTime) {
      // Progress is set to exactly 1 because the frame that passes the limit rarely lands on it,
      // and the card would otherwise stop short of its full turn.
      if (cardSet) cardSet->TurnCardSlow(turnList_card[at], 1.0f, false);
      turnList_card.erase(turnList_card.begin() + i);
      turnList_time.erase(turnList_time.begin() + i);
      if (turnList_card.empty()) {
        // Called with the list already empty, because the next state may add new cards to it.
        OnCardTurnFinished(false);
        return;
      }
    } else if (cardSet) {
      cardSet->TurnCardSlow(turnList_card[at], maxTurnTime > 0.0f ? turnList_time[at] / maxTurnTime : 1.0f, false);
    }
  }
}

// ---------------------------------------------------------------- registration

void DoubleUpManager::RegisterMenu(engine::GameObject* newMenu) {
  // Registering the current popup again does nothing, so an open gamble and the ladder survive a
  // repeated call.
  if (!newMenu || menu.get() == newMenu) return;
  if (engine::GameObject* old = menu.get()) {
    old->SetActive(false);
    // Must run while menu still points to the old popup: RemoveMenu ignores any other object, and
    // it also ends a gamble left open there.
    RemoveMenu(old);
  }
  // An empty name makes the next Init compute the rank bounds again, which also writes the highest
  // and lowest text into the new popup.
  gameName.clear();
  menu = newMenu;
  engine::Transform* t = &newMenu->transform();

  if (engine::GameObject* b = Find(t, "board")) {
    b->SetActive(true);
    board = b->GetComponent<engine::Renderer>();
  }
  newWinDisplay = Find(t, "newWinDisplay");
  doubleWinDisplay = Find(t, "doubleUpDisplay");
  engine::Transform* newWinRoot = newWinDisplay ? &newWinDisplay->transform() : nullptr;
  engine::Transform* doubleRoot = doubleWinDisplay ? &doubleWinDisplay->transform() : nullptr;
  newWinText = FindComponent<engine::TextMesh>(newWinRoot, "newWinText");
  noWinText = Find(newWinRoot, "txt_noWin");
  doubleWinText = FindComponent<engine::TextMesh>(doubleRoot, "doubleWinText");
  infoMasterText = FindComponent<engine::TextMesh>(t, "txt_infoMaster");
  // Kept so that the neutral prompt can get its own colour back after a result has tinted the
  // text.
  if (infoMasterText) infoStartColor = infoMasterText->color;
  infoBg = FindComponent<engine::Renderer>(t, "infoBg");
  infoBg2 = FindComponent<engine::Renderer>(t, "infoBg2");
  doubleButton = FindComponent<MenuButton>(t, "DoubleAgainButton");
  collectButton = FindComponent<MenuButton>(t, "CollectDoubleButton");
  closeButton = FindComponent<MenuButton>(t, "MenuCloseButton");
  videoButton = FindComponent<MenuButton>(t, "VideoButtonDouble");
  engine::Transform* lowHigh = Helpers::GetTransformByName(t, "txt_lowHigh", false, true);
  lowHighCardText = lowHigh ? lowHigh->gameObject().GetComponent<engine::TextMesh>() : nullptr;
  gradients = Find(t, "gradients");
  engine::Transform* gradientRoot = gradients ? &gradients->transform() : nullptr;
  bg3 = Find(gradientRoot, "infoBg3");
  bg2 = Find(gradientRoot, "gradientWhite (3)");
  sizeRef = FindComponent<engine::Renderer>(t, "sizeRef");
  header = Find(t, "header");
  footer = Find(t, "footer");
  container = Find(t, "container");
  // The unscaled size is kept because the layout scales from it each time; scaling the current
  // value would shrink the button further on each call.
  if (closeButton) closeButtonStartScale = closeButton->transform().localScale;
  if (sizeRef) size = sizeRef->bounds().size();

  CreateWinFields();

  cardSet = DoubleUpHandRef::On(Find(t, "doubleCardSet"));
  if (cardSet) {
    cardSet->SetupHand();
    UpdateCardSetDesign(std::string());
  } else {
    engine::Log::Warning("DoubleUpManager: the popup has no hand \"doubleCardSet\"");
  }
  UpdateSizeAndPosition();
}

void DoubleUpManager::RemoveMenu(engine::GameObject* oldMenu) {
  if (!oldMenu || menu.get() != oldMenu) return;
  // A popup that goes while its gamble is open ends the gamble as it stands:
  // a loss is booked, a won stake collected.
  if (open_) Finish(CurrentResult());
  menu.reset();
  cardSet.reset();
  board.reset();
  newWinText.reset();
  doubleWinText.reset();
  newWinDisplay.reset();
  doubleWinDisplay.reset();
  noWinText.reset();
  lowHighCardText.reset();
  infoBg.reset();
  infoBg2.reset();
  doubleButton.reset();
  collectButton.reset();
  closeButton.reset();
  turnList_card.clear();
  turnList_time.clear();
}

// ---------------------------------------------------------------- rank rule

DoubleUpManager::RankBounds DoubleUpManager::ComputeRankBounds(const std::vector<std::string>& rankList) {
  RankBounds b;
  for (int i = 0; i < static_cast<int>(rankList.size()); ++i) {
    if (card_codes::IsWild(rankList[static_cast<size_t>(i)])) {
      if (!b.joker || i > b.highest) b.highest = i;
      b.joker = true;
    } else {
      if (i > b.highest && !b.joker) b.highest = i;
      if (i < b.lowest) b.lowest = i;
    }
  }
  return b;
}

// Decides a duel by rank index, where a larger index wins except against the highest rank. The
// highest rank is tested first because a wild card can have a small index: with highest 0, a
// player's 0 beats a dealer's 5, though 0 is less than 5. Equal ranks are a push.
int DoubleUpManager::Outcome(int player, int dealer, int highest) {
  if (player == highest) return dealer == highest ? PUSH : WIN_PLAYER;
  if (dealer == highest) return WIN_DEALER;
  if (player < dealer) return WIN_DEALER;
  if (player == dealer) return PUSH;
  return WIN_PLAYER;
}

// Sets the deck and bounds that Deal, RankIndexOf and Outcome rely on, so it must run before the
// first deal of a game.
void DoubleUpManager::ComputeRankBoundsFor(const std::string& game) {
  const std::vector<std::string>* list = RawData::GetCardSet(game);
  deck_ = card_codes::BuildDeck(list);
  const RankBounds b = list ? ComputeRankBounds(*list) : RankBounds{};
  lowestCardIndex = b.lowest;
  highestCardIndex = b.highest;
  isJoker = b.joker;
  // Without a list, or without both a highest and a lowest entry in it, the text is left as it
  // was; this check also keeps the two lookups below within the list.
  if (!list || b.highest < 0 || b.lowest >= static_cast<int>(list->size())) return;
  const std::string highest = card_codes::CardNumberAsText((*list)[static_cast<size_t>(b.highest)]);
  const std::string lowest = card_codes::CardNumberAsText((*list)[static_cast<size_t>(b.lowest)]);
  if (engine::TextMesh* text = lowHighCardText.get()) text->text = highest + " is highest - " + lowest + " is lowest";
}

// Gives the card's position in the deck's rank order, on the same scale as the bounds, or -1 when
// there is no hand.
int DoubleUpManager::RankIndexOf(int cardId) const {
  if (!cardSet) return -1;
  return card_codes::GetIndexOfCardType(deck_.cardNumbers, cardSet->CardNumber(cardId), false);
}

// ---------------------------------------------------------------- one gamble

void DoubleUpManager::Init() {
  // The popup's first show can enable it more than once: one deal only.
  CancelInvoke("Deal");
  // A timeout left from an earlier gamble must not act on a video started in this one.
  CancelInvoke("VideoRewardTimeout");
  if (PostMan::instance) PostMan::instance->SendMessage("NewPopupWindow", "DoubleUp");
  // A design change only sets the flag; the fitting is done here, when the popup is being shown.
  if (newCarddesign && cardSet) {
    cardSet->ScaleIntoBox();
    newCarddesign = false;
  }
  if (engine::Screen::width() != lastScreenWidth || engine::Screen::height() != lastScreenHeight) {
    UpdateSizeAndPosition();
    lastScreenWidth = engine::Screen::width();
    lastScreenHeight = engine::Screen::height();
  }
  const std::string current = Game::instance ? Game::instance->gameName : std::string();
  // The bounds and the faded colours for passed ladder fields are worked out once per game, or
  // again after a popup change has cleared the name.
  if (gameName.empty() || gameName != current) {
    gameName = current;
    // Half the brightness of the win colour at full opacity; the number below keeps its colour and
    // gets half opacity instead.
    wfcBg_oldWin = {wfcBg_win.r * 0.5f, wfcBg_win.g * 0.5f, wfcBg_win.b * 0.5f, 1.0f};
    wfcBorder_oldWin = wfcBorder_win;
    wfcNumber_oldWin = {wfcNumber_win.r, wfcNumber_win.g, wfcNumber_win.b, 0.5f};
    ComputeRankBoundsFor(gameName);
  }
  turnList_card.clear();
  turnList_time.clear();
  FreezeCardset(true);

  startWin_ = Data::instance ? Data::instance->win : 0;
  // The counter is one more than the number of wins: it starts at 1, and each win adds one.
  doubleCounter = 1;
  newWin = 0;
  hadVideo = false;
  lost_ = false;
  picked_ = false;
  videoPending_ = false;
  ergebnis = DEAL;
  gameState = GameState::Deal;
  open_ = true;
  waiting_ = true;

  const bool offer = CheckVideoButton(1);
  UpdateWinDisplay(startWin_, false, true);
  UpdateInfoDisplay(DEAL);
  SetButton(doubleButton, true, false);
  SetButton(collectButton, true, false);
  // SetButton records these states even if the popup's arrival then switches its buttons off;
  // ApplyButtonStates brings them back.
  SetButton(closeButton, false, false);
  if (cardSet) cardSet->TurnAllFaceDown();
  InitWinFields();
  UpdateWinFields(false, false);
  isReady = false;

  // With a video on offer the player must have time to choose, so the step waits for the double
  // button or the video. Otherwise the first deal follows by itself after half a second.
  if (offer)
    SetButton(doubleButton, true, true);
  else
    Invoke("Deal", 0.5f);
}

// Starts one step: the dealer's card is dealt and turned first, and Draw then opens the hand for
// the pick.
void DoubleUpManager::Deal() {
  // A step starts only while the gamble waits for one.
  if (!open_ || !waiting_ || videoPending_ || lost_ || doubleCounter >= maxDoubleCount) return;
  // Drops the automatic first deal if a button press got here before the timer.
  CancelInvoke("Deal");
  waiting_ = false;
  picked_ = false;
  // Must be set before TurnCard, which at instant speed calls OnCardTurnFinished before it
  // returns.
  gameState = GameState::Deal;
  PlaySound("nice_nav_08");
  if (MenuButton* video = videoButton.get(); video && video->gameObject().activeSelf()) {
    SetButton(videoButton, false, false);
    // Dealing on while the offer is showing counts as declining it, and no further offer is made
    // in this gamble.
    hadVideo = true;
  }
  SetButton(collectButton, collectState_.active, false);
  SetButton(doubleButton, doubleState_.active, false);
  if (!cardSet) {
    // Without a hand there is nothing to duel with; the step waits again.
    waiting_ = true;
    return;
  }
  cardSet->TurnAllFaceDown();
  cardSet->Deal(highestCardIndex);
  // The dealer's rank is read straight after the deal and kept for Auswertung, whatever happens to
  // the card's display.
  dealerNumberIndex = RankIndexOf(0);
  TurnCard(0, true);
}

void DoubleUpManager::Draw() {
  gameState = GameState::Draw;
  picked_ = false;
  if (cardSet) cardSet->ShowSelectText(0);
  FreezeCardset(false);
  UpdateInfoDisplay(DEAL);
}

void DoubleUpManager::OnTapCard(int cardId) {
  // Only one of the player's four cards, and only while the gamble waits for
  // the pick; the first tap freezes the hand, so a second one picks nothing.
  if (!open_ || gameState != GameState::Draw || picked_ || cardId < 1 || cardId > 4) return;
  picked_ = true;
  // Stored before the turn starts, since at instant speed the whole evaluation runs inside the
  // TurnCard call below.
  playerCardId = cardId;
  FreezeCardset(true);
  TurnCard(cardId, true);
}

// Turns a card at once or queues it for Update. lastCard matters only for the instant path, where
// nothing else marks the end of a group; queued cards report through the emptied list. A missing
// hand takes the instant path too, so the gamble does not hang waiting for a turn.
void DoubleUpManager::TurnCard(int cardId, bool lastCard) {
  DoubleUpHand* hand = cardSet.get();
  if (!hand || hand->DrawSpeed() >= 3) {
    if (hand) hand->TurnCard(cardId);
    if (lastCard) OnCardTurnFinished(false);
    return;
  }
  turnList_card.push_back(cardId);
  turnList_time.push_back(0.0f);
  hand->TurnCardSlow(cardId, 0.0f, true);
  // The hand gives the time for five cards, so one card gets a fifth: 1.5 seconds for the round
  // makes 0.3 seconds per card.
  maxTurnTime = hand->RoundTurnTime() / 5.0f;
}

// Continues from the state in which the cards were turned: after the dealer's card the pick opens,
// after the player's card the duel is evaluated, and after the remaining cards the result is shown
// and the next choice offered.
void DoubleUpManager::OnCardTurnFinished(bool isVideoWin) {
  switch (gameState) {
    case GameState::Deal:
      Draw();
      return;
    case GameState::Draw:
      FreezeCardset(true);
      playerNumberIndex = RankIndexOf(playerCardId);
      Auswertung(false);
      return;
    case GameState::Auswertung:
      break;
  }
  const bool top = doubleCounter >= maxDoubleCount;
  if (ergebnis == WIN_DEALER) {
    UpdateWinDisplay(newWin, false, false);
    UpdateInfoDisplay(WIN_DEALER);
    if (cardSet) cardSet->ShowWin(0);
    if (PostMan::instance) PostMan::instance->SendMessage("Lose");
    UpdateWinFields(true, false);
    // After a loss waiting_ stays false, so neither Deal nor collecting can go on; closing the
    // popup reports the loss.
    SetButton(closeButton, true, true);
    return;
  }
  if (ergebnis == WIN_PLAYER) {
    UpdateInfoDisplay(WIN_PLAYER);
    // A win by video has no picked card, so no frame is shown for it.
    if (!isVideoWin && cardSet) cardSet->ShowWin(playerCardId);
    UpdateWinFields(false, top);
    PlaySound("0028_various_ui_11");
  } else {
    UpdateInfoDisplay(PUSH);
    if (cardSet) {
      cardSet->ShowWin(playerCardId);
      cardSet->ShowWin(0);
    }
    PlaySound("score_counter_14");
  }
  UpdateWinDisplay(newWin, top, false);
  if (!top) {
    SetButton(collectButton, true, true);
    SetButton(doubleButton, true, true);
    waiting_ = true;
    // A push repeats the same step without a new chance of a video; only a won step draws for one.
    if (ergebnis == WIN_PLAYER) CheckVideoButton(doubleCounter);
  } else {
    // At the top there is nothing left to double, so closing the popup is what collects newWin.
    SetButton(closeButton, true, true);
    PlaySound("0028_slot_machine_ui_jackpot_01");
  }
}

// Settles the step before the remaining cards turn. The outcome, the counter and the stored record
// are final here; the cards turned afterwards are only for show.
void DoubleUpManager::Auswertung(bool videoWin) {
  gameState = GameState::Auswertung;
  int dealer = dealerNumberIndex;
  int player = playerNumberIndex;
  if (videoWin) {
    // A rewarded video plays as the highest rank against the lowest, which Outcome counts as a
    // player win as long as the two differ.
    dealer = lowestCardIndex;
    player = highestCardIndex;
  } else if (cardSet) {
    cardSet->ShowSelectText(playerCardId);
  }
  ergebnis = Outcome(player, dealer, highestCardIndex);
  if (ergebnis == WIN_PLAYER || ergebnis == PUSH) {
    // The first result starts from the stake; later ones build on the previous win. A stake of 50
    // with two wins gives 100, then 200, with the counter at 3, while a push on the first step
    // leaves 50.
    if (newWin == 0) newWin = startWin_;
    if (ergebnis == WIN_PLAYER) {
      newWin = SaturatingMul(newWin, 2);
      ++doubleCounter;
    }
    // Since the counter starts at 1, a limit of 6 is reached after five wins, which is 32 times
    // the stake.
    if (doubleCounter >= maxDoubleCount) {
      SetButton(doubleButton, false, false);
      SetButton(collectButton, false, false);
      SetButton(videoButton, false, false);
    }
  } else {
    newWin = 0;
    lost_ = true;
    SetButton(doubleButton, false, false);
    SetButton(collectButton, false, false);
    SetButton(videoButton, false, false);
  }
  // Stored before any further card turns, so the saved record already holds the outcome while the
  // cards are still moving.
  RecordResult();
  if (videoWin) {
    OnCardTurnFinished(true);
    return;
  }
  // Only the dealer's card and the picked one stay bright.
  std::array<bool, 5> dim{false, true, true, true, true};
  if (playerCardId >= 0 && playerCardId < 5) dim[static_cast<size_t>(playerCardId)] = false;
  if (cardSet) cardSet->SetDim(dim);
  for (int id = 1; id <= 4; ++id) {
    if (id == playerCardId) continue;
    // The last card of the group is 4, or 3 when the player picked 4; exactly one call may carry
    // the flag, or the result would be shown twice at instant speed.
    TurnCard(id, id == 4 || (id == 3 && playerCardId == 4));
  }
}

// Gives 0 for a loss, -1 when nothing has been won yet, and otherwise the doubled win. The loss is
// tested first because the counter is still 1 when the very first step is lost.
int64_t DoubleUpManager::CurrentResult() const {
  if (lost_) return 0;
  return doubleCounter == 1 ? -1 : newWin;
}

void DoubleUpManager::Finish(int64_t result) {
  if (!open_) return;
  // Cleared first, so a gamble is reported once even if the close button and the popup's removal
  // both lead here.
  open_ = false;
  waiting_ = false;
  videoPending_ = false;
  CancelInvoke("Deal");
  CancelInvoke("VideoRewardTimeout");
  if (PostMan* post = PostMan::instance.get()) {
    // 64-bit readers take info_long; a 32-bit reader still sees the sign and
    // whether anything was won.
    Msg& msg = post->SetMsg("DoubleUpFinished");
    msg.info_long = result;
    // A result of 5000000000 reaches 32-bit readers as 2147483647, while -1 and 0 pass unchanged.
    msg.info_int = static_cast<int32_t>(std::clamp<int64_t>(result, std::numeric_limits<int32_t>::min(),
                                                            std::numeric_limits<int32_t>::max()));
  }
  if (AnalyticsManager* analytics = AnalyticsManager::instance.get()) analytics->UpdateCounter("doubleUp", 1);
}

// Settles an open gamble without the message. Clearing open_ keeps a later Finish from reporting
// the same gamble again.
void DoubleUpManager::CompletePaidRound() {
  if (!open_) return;
  const int64_t result = CurrentResult();
  open_ = false;
  waiting_ = false;
  Data* data = Data::instance.get();
  if (!data) return;
  engine::Log::Info(name() + " the gamble is booked as it stands: " + std::to_string(result));
  // Booked here and now: no frame follows to deliver "DoubleUpFinished".
  if (result == 0) {
    // The round's win is already part of the score, so a loss takes it out again.
    data->SubScore(data->win);
    data->SetWin(0);
  } else if (result > 0) {
    // Adds only the difference to the win already in the score: with a win of 50 and a result of
    // 200, the score grows by 150. A result of -1 takes neither branch and leaves the score alone.
    data->AddScore(SaturatingSub(result, data->win), false, true, false);
    data->SetWin(result);
  }
  data->ClearRoundRecord(false);
}

void DoubleUpManager::RecordResult() {
  Data* data = Data::instance.get();
  if (!data) return;
  RoundRecord record;
  record.phase = RoundRecord::Phase::Gamble;
  record.game = gameName.empty() ? data->gameName : gameName;
  record.stake = startWin_;
  // A lost gamble is stored as 0, a running one as the current win, or as the stake if there is
  // none yet.
  record.result = lost_ ? 0 : (newWin > 0 ? newWin : startWin_);
  data->StoreRoundRecord(record, true);
}

// ---------------------------------------------------------------- video offer

bool DoubleUpManager::IsVideoReady(int index) {
  const float r = engine::Random::value();
  const AdManager* ads = AdManager::instance.get();
  const bool ready = ads && ads->IsVideoReady(VideoRewardType::DoubleUp);
  // The chance halves with every step won: five steps below the limit it is 32 in 100, four steps
  // below it 16 in 100. It applies only while a video is ready.
  return ready && r < std::pow(2.0f, static_cast<float>(maxDoubleCount - index)) / 100.0f;
}

bool DoubleUpManager::CheckVideoButton(int index) {
  const bool drawn = IsVideoReady(index);
  if (index < 0 || !drawn || hadVideo) {
    // A step without an offer is used to let the ad side check its loading for a later one.
    if (AdManager* ads = AdManager::instance.get()) ads->CheckVideoLoad(VideoRewardType::DoubleUp);
    SetButton(videoButton, false, false);
    return false;
  }
  SetButton(videoButton, true, true);
  return true;
}

void DoubleUpManager::OnVideoReward() {
  // Only the video of the step that is waiting pays; a late reward after the
  // player moved on, or after the gamble ended, is dropped.
  if (!open_ || !waiting_ || !videoPending_ || doubleCounter != videoStep_) {
    engine::Log::Info("DoubleUpManager: video reward dropped, the gamble moved on");
    return;
  }
  CancelInvoke("VideoRewardTimeout");
  videoPending_ = false;
  // Closes the step before it is evaluated; OnCardTurnFinished opens the next one if the limit is
  // not reached.
  waiting_ = false;
  SetButton(videoButton, false, false);
  hadVideo = true;
  if (cardSet) cardSet->TurnAllFaceDown();
  Auswertung(true);
}

// Does nothing once the reward has arrived or the gamble has ended, since both clear
// videoPending_; the timeout and the dismissal can therefore both call it.
void DoubleUpManager::RestoreAfterVideo() {
  if (!videoPending_) return;
  videoPending_ = false;
  SetButton(videoButton, false, false);
  // Back to what the step offered before the video.
  SetButton(doubleButton, doubleState_.active, open_ && waiting_);
  // Collecting is offered only after at least one win, matching the first step, where the button
  // is shown but off.
  SetButton(collectButton, collectState_.active, open_ && waiting_ && doubleCounter > 1);
}

// ---------------------------------------------------------------- buttons

void DoubleUpManager::SetButton(const engine::Ref<MenuButton>& button, bool active, bool on) {
  ButtonState* state = button == doubleButton    ? &doubleState_
                       : button == collectButton ? &collectState_
                       : button == closeButton   ? &closeState_
                       : button == videoButton   ? &videoState_
                                                 : nullptr;
  // Recorded even when the popup lacks the button or has it switched off, so that
  // ApplyButtonStates can restore what the step wants.
  if (state) *state = {active, on};
  MenuButton* b = button.get();
  if (!b) return;
  b->gameObject().SetActive(active);
  if (active) SwitchOn(b, on);
}

void DoubleUpManager::SwitchOn(MenuButton* b, bool on) {
  b->SetOn(on);
  // A won gamble's "DoubleUpFinished" froze the button that ended it until the
  // count's "RoundFinished", which a closed popup's buttons never hear: a
  // button the gamble switches on takes taps.
  if (on) b->SetFreeze(false);
}

void DoubleUpManager::ApplyButtonStates() {
  const std::pair<engine::Ref<MenuButton>*, ButtonState*> all[] = {
      {&doubleButton, &doubleState_}, {&collectButton, &collectState_}, {&closeButton, &closeState_},
      {&videoButton, &videoState_}};
  for (const auto& [button, state] : all) {
    MenuButton* b = button->get();
    if (!b) continue;
    b->gameObject().SetActive(state->active);
    if (state->active) SwitchOn(b, state->on);
  }
}

// ---------------------------------------------------------------- displays

void DoubleUpManager::UpdateInfoDisplay(int state) {
  engine::TextMesh* info = infoMasterText.get();
  if (!info) return;
  switch (state) {
    case WIN_PLAYER:
      info->text = "*** Player Wins ***";
      info->color = {0.584f, 0.965f, 0.325f, 1.0f};
      break;
    case WIN_DEALER:
      info->text = "... Dealer Wins ...";
      info->color = {0.463f, 0.667f, 1.0f, 1.0f};
      break;
    case PUSH:
      info->text = "- Push -\nsame value, try again";
      info->color = {0.5f, 0.5f, 0.5f, 1.0f};
      break;
    default:
      info->text = "Select a Card";
      info->color = infoStartColor;
      break;
  }
}

void DoubleUpManager::UpdateWinDisplay(int64_t win, bool finished, bool init) {
  engine::TextMesh* stake = newWinText.get();
  engine::TextMesh* twice = doubleWinText.get();
  if (stake) stake->text = FormatCoins(win);
  // The second text shows what the next win would pay, held at the largest value instead of
  // overflowing.
  if (twice) twice->text = FormatCoins(SaturatingMul(win, 2));
  // Long numbers are narrowed to fit: 12000000 gets 0.95 of the width and 100000000 gets 0.85.
  const float xScale = win >= 100000000 ? 0.85f : win >= 10000000 ? 0.95f : 1.0f;
  if (stake) {
    const glm::vec3 s = stake->transform().localScale;
    stake->transform().localScale = {xScale, s.y, s.z};
    if (twice) twice->transform().localScale = {xScale, s.y, s.z};
  }
  engine::TextMesh* twiceLabel = nullptr;
  if (twice && twice->transform().childCount() > 0)
    twiceLabel = twice->transform().GetChild(0)->gameObject().GetComponent<engine::TextMesh>();
  if (win == 0 || finished) {
    SetAlpha(twice, 0.25f);
    SetAlpha(twiceLabel, 0.25f);
    if (win == 0) {
      if (stake) stake->gameObject().SetActive(false);
      if (noWinText) noWinText->SetActive(true);
      if (twice) twice->text.assign(1, '0');  // not = "0": GCC 12 warns falsely (-Wrestrict)
    } else if (twice) {
      // Replaces the doubled amount written above, because no further step follows.
      twice->text = "finished";
    }
  } else if (init) {
    SetAlpha(twice, 1.0f);
    SetAlpha(twiceLabel, 1.0f);
    if (stake) stake->gameObject().SetActive(true);
    if (noWinText) noWinText->SetActive(false);
  }
}

void DoubleUpManager::FreezeCardset(bool freeze) {
  if (cardSet) cardSet->SetFreeze(freeze);
}

// ---------------------------------------------------------------- ladder

void DoubleUpManager::CreateWinFields() {
  for (auto& field : winFieldList) field.reset();
  engine::Transform* root = menu ? &menu->transform() : nullptr;
  engine::GameObject* tmpl = Find(root, "winField");
  if (!tmpl) return;
  engine::Transform* parent = tmpl->transform().parent();
  // The colour of an unselected border is taken from the template before any field is set up.
  if (engine::Renderer* border = FindComponent<engine::Renderer>(&tmpl->transform(), "border"))
    wfcBorder_unselected = GetRendererColor(border);
  float y = 0.0f;
  for (int id = 0; id < static_cast<int>(winFieldList.size()); ++id) {
    engine::GameObject* field = tmpl;
    if (id > 0) {
      // The fields are made like the template: from its mould.
      field = winFieldMould ? engine::Resources::Instantiate(winFieldMould, parent) : nullptr;
      // Without a mould, or if a copy fails, the ladder ends at the fields made so far; the loops
      // over the list skip empty entries.
      if (!field) break;
      field->transform().SetPosition(tmpl->transform().position());
      field->transform().SetRotation(tmpl->transform().rotation());
      field->transform().localScale = tmpl->transform().localScale;
    }
    field->name = "winField_" + std::to_string(id);
    DoubleUpWinField* component = field->GetComponent<DoubleUpWinField>();
    if (!component) component = field->AddComponent<DoubleUpWinField>();
    component->manager = this;
    // Each field returns the offset for the next one, so they must be set up in order.
    y = component->Setup(id, y);
    winFieldList[static_cast<size_t>(id)] = component;
  }
}

void DoubleUpManager::InitWinFields() {
  for (const auto& field : winFieldList)
    if (field) field->Init(startWin_);
}

void DoubleUpManager::UpdateWinFields(bool lose, bool finished) {
  for (const auto& field : winFieldList)
    if (field) field->UpdateWinField(doubleCounter, lose, finished);
}

// ---------------------------------------------------------------- layout

void DoubleUpManager::UpdateSizeAndPosition() {
  if (!menu) return;
  const Data* data = Data::instance.get();
  const engine::Camera* gui = data ? data->guiCamera.get() : nullptr;
  const ScreenManager* fit = gui ? gui->gameObject().GetComponent<ScreenManager>() : nullptr;
  if (!fit) return;
  windowSize = fit->windowSize;
  const float realAspect = fit->realAspect;
  if (windowSize.x <= 0.0f || windowSize.y <= 0.0f) return;
  const bool portrait = Helpers::IsPortrait();
  const float minA = ScreenOrientationManager::GetMinCamAspect(Orientation::Unknown);
  const float maxA = ScreenOrientationManager::GetMaxCamAspect(Orientation::Unknown);

  if (portrait) {
    // This is 0.975 of the window's width: a width of 10 gives 9.75. The landscape height below is
    // 0.75 of the window's.
    size.x = windowSize.x * 0.5f * 1.95f;
  } else {
    scrnSizeY = windowSize.y * 0.5f * 1.5f;
    engine::GameObject* heightRef = bg3 ? bg3.get() : (sizeRef ? &sizeRef->gameObject() : nullptr);
    const float h = heightRef ? Helpers::GetCombinedBounds(&heightRef->transform()).size().y : 0.0f;
    if (gradients && h > 0.0f) gradients->transform().localScale.y *= std::max(scrnSizeY, size.y) / h;
    if (size.y < scrnSizeY) {
      // Header and footer each take half of the missing height: growing from 5 to 6 moves each by
      // 0.5. size.y is raised afterwards, so another call at the same window size does not move
      // them again.
      const float shift = (scrnSizeY - size.y) * 0.5f;
      if (header) header->transform().SetPosition(header->transform().position() + glm::vec3(0.0f, shift, 0.0f));
      if (footer) footer->transform().SetPosition(footer->transform().position() - glm::vec3(0.0f, shift, 0.0f));
      size.y = scrnSizeY;
    }
  }
  double_up_box::SetSize(board.get(), {size.x, size.y});

  if (portrait) {
    // Back to full size before the bars are measured, because the shrink applied at the end would
    // otherwise distort their measured widths.
    if (container) container->transform().localScale = glm::vec3(1.0f);
    // Runs from 0 at an aspect of 0.5 or less to 1 at 0.75 or more, so the hand's scale goes from
    // 0.65 to 0.75.
    const float f = std::clamp((2.0f * realAspect - 1.0f) * 2.0f, 0.0f, 1.0f);
    if (cardSet) {
      if (engine::Component* hand = dynamic_cast<engine::Component*>(cardSet.get()))
        hand->transform().localScale = glm::vec3(0.65f + 0.1f * f);
    }
    const float inner = size.x - 0.11f;
    for (engine::Renderer* bar : {infoBg.get(), infoBg2.get()}) {
      if (!bar) continue;
      const float w = bar->bounds().size().x;
      if (w > 0.0f) bar->transform().localScale.x *= inner / w;
    }
    if (gradients && bg2) {
      const float w = Helpers::GetCombinedBounds(&bg2->transform()).size().x;
      if (w > 0.0f) gradients->transform().localScale.x *= inner / w;
    }
    // Places the aspect between the camera's limits, with 0 if they leave no range to divide by;
    // the container then shrinks by up to a tenth towards the wide end.
    const float a = maxA > minA ? std::clamp((realAspect - minA) / (maxA - minA), 0.0f, 1.0f) : 0.0f;
    const float k = 1.0f - 0.1f * a;
    if (closeButton) closeButton->transform().localScale = closeButtonStartScale * k;
    if (container) container->transform().localScale = glm::vec3(k);
  }
  if (closeButton && collectButton) {
    glm::vec3 p = closeButton->transform().position();
    // Done last, after all scaling, so the close button lines up with the collect button's final
    // height.
    p.y = collectButton->transform().position().y;
    closeButton->transform().SetPosition(p);
  }
}

void DoubleUpManager::UpdateCardSetDesign(const std::string& /*cardSetName*/) {
  if (cardSet) {
    // The hand's object is activated before its cards are redrawn.
    if (auto* hand = dynamic_cast<engine::Component*>(cardSet.get())) hand->gameObject().SetActive(true);
    cardSet->UpdateDesign();
  }
  newCarddesign = true;
}

void DoubleUpManager::ClearCardSetDesign() {
  if (cardSet) cardSet->ClearDesign();
}

}  // namespace brassmoor
