#pragma once
// The double-up's hand "doubleCardSet" over the table's hand of cards: on the
// object of the CardSet, it sets the hand up as a double-up hand and hands the
// double-up what it asks of its cards. Each card also gets a small tap relay,
// so a tap (or its key) on one of the player's cards reaches the double-up.
#include "engine/scene/game_object.h"
#include "menus/on_key.h"
#include "table/double_up_hand.h"

namespace brassmoor {

class Card;
class CardSet;

class DoubleUpCardSet : public engine::Component, public DoubleUpHand {
 public:
  void SetupHand() override;
  void UpdateDesign() override;
  void ClearDesign() override;
  void ScaleIntoBox() override;
  void SetFreeze(bool freeze) override;
  void TurnAllFaceDown() override;
  void SetDim(const std::array<bool, 5>& dim) override;
  void Deal(int highestCardIndex) override;
  std::string CardNumber(int cardId) const override;
  void TurnCard(int cardId) override;
  void TurnCardSlow(int cardId, float progress, bool start) override;
  void ShowSelectText(int cardId) override;
  void ShowWin(int cardId) override;
  int DrawSpeed() const override;
  float RoundTurnTime() const override;

 private:
  CardSet* Set() const;
  Card* CardAt(int cardId) const;
};

// On each card of the double-up hand: a tap or a key release on a card that is
// not frozen is the player's pick.
class DoubleUpCardTap : public engine::Component, public KeyTarget {
 public:
  void OnPointerDown() override { Pick(); }
  void OnKey(bool isDown) override {
    if (!isDown) Pick();
  }

 private:
  void Pick();
};

}  // namespace brassmoor
