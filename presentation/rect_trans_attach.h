#pragma once
// Re-anchors its rectangle beside a neighbour: a second after it starts, its
// left anchor moves to the right edge of `leftRT` (the rest of the rectangle
// stays).
#include "engine/canvas/rect_transform.h"

namespace brassmoor {

class RectTransAttach : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> leftRT;   // scene
  engine::Ref<engine::RectTransform> rightRT;  // scene; not used
  // Read-outs of the last attachment.
  float rightEdge = 0.0f, parentWidth = 0.0f, parentPivotX = 0.0f;

  void Start() override;
  void Setup();
};

}  // namespace brassmoor
