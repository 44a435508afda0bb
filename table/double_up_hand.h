#pragma once
// What the double-up asks of its hand of five ("doubleCardSet"): card 0 is the
// dealer's card, cards 1 to 4 the player's choices. The component on the hand's
// object implements it over the table's hand of cards; tests use a small fake.
// A tap on one of the hand's cards calls DoubleUpManager::OnTapCard with the
// card's id.
#include <array>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace brassmoor {

class DoubleUpHand {
 public:
  virtual ~DoubleUpHand() = default;

  // Once, when the popup registers: set the hand up as a double-up hand and
  // give every card's win frame the colour of its selection text.
  virtual void SetupHand() = 0;
  // Redraw the cards in the current card design / forget the old faces.
  virtual void UpdateDesign() = 0;
  virtual void ClearDesign() = 0;
  // Fit the cards into the hand's box after a design change.
  virtual void ScaleIntoBox() = 0;
  // No card takes taps while frozen; the dealer's card never does.
  virtual void SetFreeze(bool freeze) = 0;
  // Every card face down, none dimmed, no frame, no selection text.
  virtual void TurnAllFaceDown() = 0;
  virtual void SetDim(const std::array<bool, 5>& dim) = 0;
  // Five cards from the game's full deck, freshly shuffled; the dealer's card
  // is never of the rank `highestCardIndex` while the deck holds another rank.
  virtual void Deal(int highestCardIndex) = 0;
  // The rank text of a card ("A", "2*", "JOKER*"); empty outside 0..4.
  virtual std::string CardNumber(int cardId) const = 0;
  // Face up at once (no sound), or the slow turn at `progress` 0..1.
  virtual void TurnCard(int cardId) = 0;
  virtual void TurnCardSlow(int cardId, float progress, bool start) = 0;
  // The card's selection text ("Dealer" under card 0, "Pick" under the others).
  virtual void ShowSelectText(int cardId) = 0;
  // The card's win frame.
  virtual void ShowWin(int cardId) = 0;

  // The table's pace: draw speed 0 (slow) to 3 (instant), and the seconds a
  // staggered turn of five cards takes at that speed.
  virtual int DrawSpeed() const = 0;
  virtual float RoundTurnTime() const = 0;
};

// A weak handle to the component that implements the hand.
class DoubleUpHandRef {
 public:
  DoubleUpHandRef() = default;
  template <typename T>
  DoubleUpHandRef(T* component) : owner_(component), hand_(component) {}  // NOLINT
  DoubleUpHand* get() const { return owner_ ? hand_ : nullptr; }
  DoubleUpHand* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() {
    owner_.reset();
    hand_ = nullptr;
  }
  // The hand on an object: its first component that implements it.
  static DoubleUpHandRef On(const engine::GameObject* go) {
    DoubleUpHandRef ref;
    if (!go) return ref;
    for (const auto& c : go->components()) {
      if (auto* hand = dynamic_cast<DoubleUpHand*>(c.get())) {
        ref.owner_ = c.get();
        ref.hand_ = hand;
        break;
      }
    }
    return ref;
  }

 private:
  engine::Ref<engine::Component> owner_;
  DoubleUpHand* hand_ = nullptr;
};

}  // namespace brassmoor
