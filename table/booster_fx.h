#pragma once
// The flash on the booster button: the booster's colour rises over the button and
// falls again (half of _maxFlashTime each way), then the object switches itself
// off. The booster manager starts a flash by switching the object on.
#include "engine/scene/game_object.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class SpriteRenderer;
}

namespace brassmoor {

class BoosterFX : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> background;    // the button's "background"
  engine::Ref<engine::SpriteRenderer> fxBackground;  // own child "fxBg"
  engine::Color endColor{};
  float maxAlpha = 1.0f;
  float _maxFlashTime = 1.3f;
  int count = 0;
  float flashTime = 0.0f;
  float maxFlashTime = 0.65f;

  void OnEnable() override;
  void Update() override;

 private:
  void SetAlpha(float alpha);
};

}  // namespace brassmoor
