#pragma once
// The progress screen of the card-face builder: ten lights that fill in as the
// faces of a new design are made. Light "0" has the on colour in the scene,
// light "1" the off colour.
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class SpriteRenderer;
}

namespace brassmoor {

class SpriteUpdateScreen : public engine::Component {
 public:
  engine::Ref<engine::GameObject> container, counterContainer;
  std::vector<engine::Ref<engine::SpriteRenderer>> counterList;
  engine::Color counterOnColor = engine::Color::White();
  engine::Color counterOffColor = engine::Color::Black();
  bool setupDone = false;

  void OnEnable() override;
  void Setup();
  void ResetCounter();
  // Lights floor(counterValue × 10) lights; true at 0.9 and above.
  bool UpdateCounter(float counterValue);
  int litCount() const { return lit_; }

 private:
  int lit_ = 0;
};

}  // namespace brassmoor
