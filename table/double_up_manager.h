#pragma once
// The double-up gamble: after a won round the player stakes the win on a duel
// of cards in the popup "doubleUpMenu". The dealer's card is dealt face up, the
// player picks one of four face-down cards; a higher rank doubles the stake, a
// lower one loses it, an equal one is a push. Up to five doublings follow one
// another (32 × the round's win) on a six-step ladder. The gamble ends with
// "DoubleUpFinished" (-1 nothing changed, 0 lost, else the new total win),
// which Data books into the bank.
//
// The rank rule: the game's highest rank (the last wild entry of its rank list
// when it has one, else the last entry) beats every other rank whatever their
// indexes; otherwise ranks compare by index.
//
// Stakes are 64-bit: five doublings of a large win pass 2^31.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/msg_receiver.h"
#include "core/paid_round.h"
#include "engine/app/resources.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"
#include "table/card_codes.h"
#include "table/double_up_hand.h"

namespace engine {
class Renderer;
class TextMesh;
}  // namespace engine

namespace brassmoor {

class DoubleUpWinField;
class MenuButton;

class DoubleUpManager : public MsgReceiver, public PaidRound {
 public:
  enum class GameState { Deal = 0, Draw = 1, Auswertung = 2 };

  // Outcome codes and info-line states.
  static constexpr int DEAL = 1;
  static constexpr int WIN_PLAYER = 2;
  static constexpr int WIN_DEALER = 3;
  static constexpr int PUSH = 4;

  static inline engine::Ref<DoubleUpManager> instance;  // empty once the manager is destroyed

  engine::Ref<engine::GameObject> menu;
  DoubleUpHandRef cardSet;
  engine::Ref<engine::Renderer> board;
  engine::Ref<engine::TextMesh> newWinText;
  engine::Ref<engine::TextMesh> doubleWinText;
  engine::Ref<engine::GameObject> newWinDisplay;
  engine::Ref<engine::GameObject> doubleWinDisplay;
  engine::Ref<engine::GameObject> noWinText;
  engine::Ref<engine::TextMesh> infoMasterText;
  engine::Color infoStartColor = engine::Color::White();
  engine::Ref<engine::Renderer> infoBg, infoBg2;
  engine::Ref<MenuButton> doubleButton;
  engine::Ref<MenuButton> collectButton;
  engine::Ref<MenuButton> closeButton;
  engine::Ref<MenuButton> videoButton;
  engine::Ref<engine::TextMesh> lowHighCardText;
  int lowestCardIndex = 99;
  int highestCardIndex = -1;
  bool isJoker = false;
  int maxDoubleCount = 6;
  int doubleCounter = 1;
  int64_t newWin = 0;
  int dealerNumberIndex = 0;
  int playerNumberIndex = 0;
  int playerCardId = 0;
  bool isReady = false;
  std::array<engine::Ref<DoubleUpWinField>, 6> winFieldList;
  // The ladder's colours: field background, border and number in the states
  // unselected, win, old win and next step.
  engine::Color wfcBg_unselected, wfcBg_win, wfcBg_oldWin, wfcBg_nextDoubleUp;
  engine::Color wfcBorder_unselected, wfcBorder_win, wfcBorder_oldWin, wfcBorder_nextDoubleUp;
  engine::Color wfcNumber_unselected, wfcNumber_win, wfcNumber_oldWin, wfcNumber_nextDoubleUp;
  std::string gameName;  // the game the rank bounds belong to; empty forces a new computation
  std::vector<int> turnList_card;
  std::vector<float> turnList_time;
  engine::Ref<engine::GameObject> gradients;
  engine::Ref<engine::GameObject> bg3;
  engine::Ref<engine::Renderer> sizeRef;
  engine::Ref<engine::GameObject> header, footer;
  engine::Ref<engine::GameObject> bg2;
  engine::Ref<engine::GameObject> container;
  glm::vec3 closeButtonStartScale{1.0f};
  glm::vec3 size{0.0f};
  glm::vec2 windowSize{0.0f};
  float scrnSizeY = 0.0f;
  int lastScreenWidth = 0, lastScreenHeight = 0;
  float maxTurnTime = 0.4f;
  int ergebnis = DEAL;
  GameState gameState = GameState::Deal;
  bool hadVideo = false;
  bool newCarddesign = false;
  // The ladder's fields beyond the first are made from this mould, the one
  // the template field "winField" was made from.
  std::shared_ptr<const engine::Mould> winFieldMould;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  bool OnMessage(const Msg& msg) override;
  // A quit while the gamble is open books it as it stands: a won stake is
  // collected, a loss is booked, an untouched stake stays.
  void CompletePaidRound() override;

  void RegisterMenu(engine::GameObject* newMenu);
  void RemoveMenu(engine::GameObject* oldMenu);
  void Init();
  void Deal();
  void Draw();
  void OnTapCard(int cardId);
  void TurnCard(int cardId, bool lastCard);
  void OnCardTurnFinished(bool isVideoWin);
  void Auswertung(bool videoWin);
  bool IsVideoReady(int index);
  bool CheckVideoButton(int index);
  void OnVideoReward();
  void UpdateInfoDisplay(int state);
  void UpdateWinDisplay(int64_t win, bool finished, bool init);
  void FreezeCardset(bool freeze);
  void CreateWinFields();
  void InitWinFields();
  void UpdateWinFields(bool lose, bool finished);
  void UpdateSizeAndPosition();
  void UpdateCardSetDesign(const std::string& cardSetName);
  void ClearCardSetDesign();

  // The rank bounds of a rank list: the highest rank is the last wild entry
  // when there is one, else the last entry; the lowest the first entry without
  // "*". The text names them ("Ace is highest - Two is lowest").
  struct RankBounds {
    int lowest = 99;
    int highest = -1;
    bool joker = false;
  };
  static RankBounds ComputeRankBounds(const std::vector<std::string>& rankList);
  // WIN_PLAYER, WIN_DEALER or PUSH for the player's and the dealer's rank index.
  static int Outcome(int player, int dealer, int highest);

  // A gamble is open: between its opening and its "DoubleUpFinished".
  bool isOpen() const { return open_; }
  // The gamble waits for the player (deal, collect or video), no step running.
  bool isWaiting() const { return waiting_; }
  // The round's win the gamble started from.
  int64_t startWin() const { return startWin_; }

 private:
  void ComputeRankBoundsFor(const std::string& game);
  // What an ending now reports: 0 after a loss, -1 while nothing was won, else the stake.
  int64_t CurrentResult() const;
  void Finish(int64_t result);
  // The result now shown is saved at once with the bank (core/round_record.h).
  void RecordResult();
  void SetButton(const engine::Ref<MenuButton>& button, bool active, bool on);
  void ApplyButtonStates();
  void SwitchOn(MenuButton* button, bool on);
  void RestoreAfterVideo();
  int RankIndexOf(int cardId) const;

  card_codes::GameDeck deck_;
  int64_t startWin_ = 0;
  bool open_ = false;
  bool waiting_ = false;
  bool lost_ = false;
  bool picked_ = false;       // the player's pick of this step is taken
  bool videoPending_ = false;  // a video of the offer plays or its reward is due
  int videoStep_ = 0;
  // What each button should show, applied again when the popup has arrived.
  struct ButtonState {
    bool active = false;
    bool on = false;
  };
  ButtonState doubleState_, collectState_, closeState_, videoState_;
};

}  // namespace brassmoor
