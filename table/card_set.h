#pragma once
// One hand of five cards on screen: the player's hand, an extra hand of the
// multi-hand grid, a help screen's example hand or the double-up's row. A hand
// that deals keeps its own copy of the game's deck, so every hand draws on its
// own. It also keeps the per-card win marks of its last evaluation, the label
// box for its win and the state of its win presentation (card_set_presentation.cpp).
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/msg_receiver.h"
#include "engine/scene/ref.h"

namespace engine {
class Sprite;
}

namespace brassmoor {

class Card;
class MsgBox;

class CardSet : public engine::Component {
 public:
  CardSet() = default;
  CardSet(const CardSet& other) = default;  // a copy of the extra-hand template, set up later
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CardSet>(*this); }
  enum class CardType { MultiCard = 0, MasterCard = 1, InfoCard = 2, DoubleUpCard = 3 };
  // The presentation steps of a hand's win (CardTurnValue).
  struct CardTurnValue {
    enum : int { Init = -3, Enter = -2, StartTurn = -1, Card1 = 0, Card2, Card3, Card4, Card5, CelebrateWin, Exit };
  };

  std::vector<std::string> spielCardDeck;
  std::array<engine::Ref<Card>, 5> cardList{};
  bool hasCardList = false;
  float defaultCardDistance = 0.0f;
  float cardDistance = 0.0f;
  int id = 0;
  engine::Ref<MsgBox> msgBox;
  CardType cardType = CardType::MultiCard;
  bool setupDone = false;
  bool isBoxed = false;
  std::vector<int> indexList;
  float showWin_turnTime = 0.0f;
  float showWin_maxTurnTime = 0.25f;
  float showWin_finalWaitTime = 0.5f;
  int showWin_turnCounter = CardTurnValue::Init;
  std::array<bool, 5> cardWinList{};
  std::string winType;  // empty: no win
  int64_t winAmount = 0;
  float turnTime = 0.0f;
  bool hasCardSetDesign = false;
  bool isShowingWin = false;
  int turnCounter = -1;

  void OnEnable() override;
  void OnDestroy() override;

  void Setup(int newId);
  void CreateCardList();
  void Init(float newCardDistance, bool turnCard, int hands, float setDistance);
  void InitMsgBox(int hands, float setDistance);
  float GetCardWidth() const;
  float GetCardHeight() const;
  float GetCardSetWidth() const;
  void ScaleCardsInMasterCardSetIntoBoxCollSize();
  void UpdateCardSetDesign();
  void ClearCardSetDesign();

  void Mischen(std::span<const std::string> cardDeck);
  void MischenMasterSet(std::span<const std::string> cardDeck) { Mischen(cardDeck); }
  void MischenNewGame(std::span<const std::string> cardDeck) { Mischen(cardDeck); }
  // Deal (waitForDraw false) or draw. An extra hand gets the player's holds and
  // five codes (`holdList`, `masterHand`); the player's hand passes none.
  void Geben(bool waitForDraw, std::span<const std::string> cardDeck, const std::array<bool, 5>* holdList,
             const std::array<std::string, 5>* masterHand);
  void MasterSetGeben(bool waitForDraw, std::span<const std::string> cardDeck) {
    Geben(waitForDraw, cardDeck, nullptr, nullptr);
  }
  void DoubleUpGeben(std::span<const std::string> cardDeck, int highestIndex);
  // A code of the deck whose rank index is not `excludeIndex`; empty when none.
  std::string GetIndexExeptThisOne(int excludeIndex);
  void SetCard(Card* card, const std::string& cardValue);
  void SetCards(const std::array<std::string, 5>& handList);
  std::array<std::string, 5> GetCardListValues() const;
  std::array<std::string, 5> GetHandList() const;
  std::array<std::string, 5>& GetCardTypes(std::array<std::string, 5>& list) const;
  std::array<std::string, 5>& GetCardNumbers(std::array<std::string, 5>& list) const;
  std::string GetCardNumber(int index) const;
  Card* GetCard(int cardId) const;

  void HoldAll(bool holdAll);
  std::array<bool, 5> GetHoldCardList() const;
  void SetHoldCardList(const std::array<bool, 5>& holdList);
  std::array<bool, 5> GetCardTurnList() const;
  void TurnCards(const std::array<bool, 5>& turnList);
  void TurnCards(bool turn, bool turnOnlyDifferentState, bool textSelectOn, int singleCardIndex);
  void TurnNonHoldCards();
  bool isOpen() const;
  void SetCardDim(const std::array<bool, 5>& dimList);
  void SetCardSprite(int cardIndex, std::shared_ptr<engine::Sprite> sprite);
  void SetFreeze(bool freeze);
  void SetOn(bool on);
  // Clears the shown result and hides the label box, then ResetCards.
  void Reset();
  // Card::Reset on every card: win frame and dim off, holds released.
  void ResetCards();
  float GetDefaultDistance() const { return defaultCardDistance; }

  // Records a hand's evaluation and arms its presentation. `winList` null: no win.
  void SetWin(const std::vector<std::string>* winList, const std::string& newWinType, int64_t newWinAmount,
              bool turboDrawSpeed);

  // The win presentation, one frame at a time (card_set_presentation.cpp).
  bool ShowWinSlow();
  bool ShowWinDrawSpeed0();
  bool ShowWinDrawSpeed1();
  bool ShowWinDrawSpeed2();
  bool ShowWinDrawSpeed3();
  bool TurnCardsSlow(bool start, bool isDraw);
  void TurnCardsAndShowWin();
  void ShowWin(bool turboDrawSpeed);
  void WinSetToMinZoom();
  void WinSetToMaxZoom();
  bool HasWin() const { return winAmount > 0; }

 private:
  void DrawOne(Card* card);
  void Step(int next) {
    showWin_turnCounter = next;
    showWin_turnTime = 0.0f;
  }
  bool ZoomApplies() const;
  // One frame of the zoom; true once it has reached its end.
  bool ZoomIn();
  bool ZoomOut();
  void RevealCard(int index);
  // The staggered turn of a hand that is not boxed (StartTurn, Card1..Card5);
  // false for any other step.
  bool StaggeredTurnStep(int step);
  void HideMsgBox();
  // The amount of this evaluation has gone to the round's win.
  bool winBooked_ = false;
};

}  // namespace brassmoor
