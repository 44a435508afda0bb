#pragma once
// Keeps a popup's panel inside its parent (the menu container): the panel
// takes its landscape or its portrait size by the parent's shape, and shrinks
// evenly (its scale) when even that does not fit with a margin around it.
// Checked each frame, it only changes the panel when the parent's size did.
#include <glm/glm.hpp>

#include "engine/scene/game_object.h"

namespace content {

class PanelFit : public engine::Component {
 public:
  glm::vec2 size{640.0f, 400.0f};
  glm::vec2 portraitSize{0.0f};  // 0: the same as `size`
  float margin = 24.0f;          // canvas units kept free on every side

  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void Fit();

 private:
  glm::vec2 fittedFor_{-1.0f};
};

}  // namespace content
