#pragma once
// Shrinks a menu that is taller than the canvas: when enabled, its
// "container" (holding "subContainer" / "content") is scaled so the menu's
// height fits the canvas's.
#include "engine/scene/game_object.h"

namespace brassmoor {

class FitMenuByCanvasHeight : public engine::Component {
 public:
  float width = 0.0f, height = 0.0f;  // the last fit's menu size, pixels

  void OnEnable() override;
};

}  // namespace brassmoor
