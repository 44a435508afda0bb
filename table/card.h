#pragma once
// One playing card on screen: a face, a back, a win frame, a tint overlay and,
// in the player's hand, a held and a was-held marker. It turns at once or as a
// per-frame spin, takes the player's taps to hold, shows whether it won, and
// redraws itself when the card design changes. Every image comes from the
// card-face builder; the card draws nothing of its own.
//
// Depths: the card lies in its x-y plane; a part "above" the card sits nearer the
// viewer (smaller local z), so the draw order follows the distance.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"
#include "menus/on_key.h"

namespace engine {
class Renderer;
class Sprite;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace brassmoor {

class CardSet;

class Card : public engine::Component, public KeyTarget {
 public:
  Card() = default;
  Card(const Card& other) = default;  // a copied hand's card, set up on its own later
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Card>(*this); }
  int id = 0;
  engine::Ref<CardSet> parentCardSet;
  std::string cardType;  // the suit
  std::string number;    // the rank text, marks included
  bool wild = false;
  bool hold = false;
  bool isOpen = false;
  bool freeze = false;
  glm::vec3 startLocalPos{0.0f};
  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::TextMesh> txtSelect;
  engine::Ref<engine::Renderer> cardFrame;
  engine::Ref<engine::SpriteRenderer> cardSprite, backside, cardDim, holdTxt, wasHold;

  void Setup(CardSet* parent);
  void SetCard(const std::string& suit, const std::string& rank);
  void TurnCard(bool on, bool resetHold, bool textSelectOn, bool playSoundFx);
  void TurnCard(bool on, bool playSoundFX) { TurnCard(on, true, false, playSoundFX); }
  void SetOn(bool on) { TurnCard(on, true, false, false); }
  void TurnCardSlow(float cardFactor, bool isStart, bool isDraw);
  void TurnNonHoldCards();
  void HoldCard(bool holdThis);
  void SetHold(bool holdThis);
  void SetMultiCardHold(const std::string& holdValue) { HoldCard(!holdValue.empty()); }
  bool IsForDiscard() const { return !hold; }
  void ShowWin(bool isWin, const std::string& winType);
  void SetDim(bool dim);
  void SetWinColor(const engine::Color& color);
  engine::Color GetSelectTextColor() const;
  void EnableTextSelect(bool on);
  void SetCardSprite(std::shared_ptr<engine::Sprite> sprite);
  void UpdateCardSetDesign();
  void ClearCardSetDesign();
  void Reset(bool resetHold);
  float GetCardWidth() const;
  float GetCardHeight() const;
  void SetFreeze(bool frozen);
  void EnableCollider(bool on);
  bool IsWild() const { return wild; }
  const std::string& GetNumber() const { return number; }
  const std::string& GetCardType() const { return cardType; }

  void OnPointerDown() override;
  // A key bound to the card acts on its release as a tap, frozen or not alike.
  void OnKey(bool isDown) override;

  // The face image of the card's current suit and rank in the active design.
  std::shared_ptr<engine::Sprite> FaceSprite() const;

 private:
  bool IsMaster() const;
  int HandKind() const;
  void Tap();
  engine::SpriteRenderer* MakeImage(const std::string& imageName, float lift);
  void SetZ(float z) { transform().localPosition.z = z; }
};

}  // namespace brassmoor
