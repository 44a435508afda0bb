#pragma once
// PLACEHOLDER of the double-up's hand of five, until the table's cards are
// built: five plain cards (a face with the rank and suit in text, a back, a
// win frame and a selection text) that deal, turn, dim and take taps the way
// the double-up asks of its hand. Replace it with the table's hand of cards.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "table/double_up_hand.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace content {

// One card: a tap (or its key) picks it while the hand is not frozen.
class StandInCard : public engine::Component {
 public:
  int id = 0;
  bool freeze = true;
  void OnPointerUpAsButton() override { OnKey(false); }
  // A release picks the card; a press does nothing of its own.
  void OnKey(bool isDown);
};

class DoubleUpHandStandIn : public engine::Component, public brassmoor::DoubleUpHand {
 public:
  struct CardParts {
    engine::Ref<engine::SpriteRenderer> face;
    engine::Ref<engine::TextMesh> rank;
    engine::Ref<engine::TextMesh> corner;
    engine::Ref<engine::SpriteRenderer> frame;
    engine::Ref<engine::TextMesh> select;
    engine::Ref<StandInCard> card;
    std::string suit, number;
    bool faceUp = false;
  };
  std::array<CardParts, 5> cards;

  void SetupHand() override;
  void UpdateDesign() override {}
  void ClearDesign() override {}
  void ScaleIntoBox() override {}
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

  // Sets the cards from suit-first codes ("karo_J.") without dealing (pictures).
  void SetCards(const std::vector<std::string>& codes);

 private:
  void ShowFace(int cardId, bool up);
};

// Builds the hand "doubleCardSet" under `parent`: five cards of 2.5 x 3.5
// units, the dealer's card set apart on the left.
engine::GameObject* BuildDoubleUpHandStandIn(engine::Scene& scene, engine::Transform* parent, glm::vec3 position);

}  // namespace content
