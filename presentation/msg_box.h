#pragma once
// The label box over a hand of cards: the win's name on a coloured band and the
// amount below it. It sizes itself to its hand, never wider than the player's
// hand's box, and narrows a long name to fit a fixed-size box.
//
// Parts, found by exact name at any depth: "typeBg", "typeBorder" (sprites),
// "typeText" (text), "numberBg", "numberBorder" (sprites), "numberText" (text).
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace brassmoor {

class MsgBox : public engine::Component {
 public:
  MsgBox() = default;
  MsgBox(const MsgBox& other) = default;  // finds its parts at set-up, after a copy
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<MsgBox>(*this); }
  engine::Ref<engine::TextMesh> typeText;
  engine::Ref<engine::SpriteRenderer> typeBg, typeBorder;
  bool fixedSize = false;
  glm::vec3 startTxtScale{1.0f};
  float startNumberXScale = 1.0f;
  engine::Ref<engine::TextMesh> numberText;
  engine::Ref<engine::SpriteRenderer> numberBg, numberBorder;
  glm::vec3 txtSize{0.0f};
  float xBoxSize = 0.0f;

  void Setup();
  void Init(float scaleFactor, float cardSetWidth, float setDistance);
  float GetWidth() const;
  // `cardType` is the hand's kind (0 an extra hand).
  void ShowTxt(const std::string& text, int64_t winNumber, const engine::Color& txtColor,
               const engine::Color& bgColor, int cardType);
  void UpdateTxt();
  void SetRenderLayer(int renderLayer);

  // The amount as the box writes it: plain digits below 1000, else grouped.
  static std::string FormatAmount(int64_t amount);
};

}  // namespace brassmoor
