#pragma once
// A button that turns the game selector wheel while it is held: one of an
// optional pair beside the wheel. A name containing "right" turns it one way
// (-1), any other name the other (+1).
#include "engine/scene/geometry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class SpriteRenderer;
}

namespace brassmoor {

class SwipeButton : public engine::Component {
 public:
  engine::Color touchColor = engine::Color::White();  // scene
  engine::Color offColor = engine::Color::White();
  engine::Ref<engine::SpriteRenderer> sr;
  int dir = 1;

  void Start() override;
  void OnPointerDown() override;
  void OnPointerUp() override;
  // Put away while held: lets go, so the wheel does not turn on by itself.
  void OnDisable() override;

 private:
  bool held_ = false;
};

}  // namespace brassmoor
