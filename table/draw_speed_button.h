#pragma once
// Steps the draw speed 0 → 1 → 2 → 3 → 0 on every tap and shows the current
// one in a row of labels ("speed_0" ... "speed_3", siblings of the button).
#include <vector>

#include "core/msg_receiver.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace brassmoor {

class SlotButton;

class DrawSpeedButton : public MsgReceiver {
 public:
  engine::Ref<SlotButton> slotButton;
  engine::Color onColor = engine::Color::White();
  engine::Color offColor = engine::Color::White();
  // The labels by speed; a label is a sprite or a text.
  std::vector<engine::Ref<engine::GameObject>> txtList;

  void Start() override;
  bool OnMessage(const Msg& msg) override;
  void UpdateDisplay();
  void IncDrawSpeed();

 private:
  static engine::Color ColorOf(engine::GameObject* label);
  static void Tint(engine::GameObject* label, const engine::Color& c);
};

}  // namespace brassmoor
