#pragma once
// Grows a layout element to fit its text: one frame after it starts (once the
// canvas is laid out) its preferred height becomes at least the text's height
// plus `verticalSpacer` of it. It never shrinks.
#include "engine/canvas/text.h"

namespace brassmoor {

class ResizeLayoutElement : public engine::Component {
 public:
  engine::Ref<engine::Text> txt;  // scene
  float verticalSpacer = 0.1f;
  // Read-outs: the text's rectangle size and its bounds' size.
  glm::vec2 txtRectSize{0.0f}, txtBoundsSize{0.0f};

  void Start() override;
  void Update() override;
  void UpdateSize();

 private:
  void Record();
};

}  // namespace brassmoor
