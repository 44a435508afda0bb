#pragma once
// Clips what its element's descendants draw (and where they can be hit) to the
// element's rectangle: the viewport of a scroll view.
#include "engine/scene/game_object.h"

namespace engine {

class RectMask2D : public Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
