#pragma once
// Flashes a canvas image: its alpha rises to `maxFactor` in `blendIn` seconds,
// holds `maxBlendTime`, falls to 0 in `blendOut`, while its colour moves from
// `startColor` to `endColor` over the whole flash; then the object switches
// itself off. Init sets the colours and switches the object on, which starts a
// flash; Init on a flash under way only changes its colours.
#include "engine/scene/game_object.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class Image;
}

namespace brassmoor {

class BlendMe : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  engine::Color startColor = engine::Color::Black();
  engine::Color endColor = engine::Color::White();
  float blendIn = 0.06f;
  float blendOut = 0.2f;
  int status = 0;  // 0 fading in, 1 holding, 2 fading out
  float gesamtTime = 0.0f, maxGesamtTime = 0.0f;
  float waitTime = 0.0f, maxWaitTime = 0.0f;
  float blendTime = 0.0f, maxBlendTime = 0.1f;
  float factor = 0.0f;
  float maxFactor = 0.5f;  // the peak alpha

  void Init(const engine::Color& start, const engine::Color& end);
  void OnEnable() override;
  void Update() override;
};

}  // namespace brassmoor
