#pragma once
// A screen-space layer drawn over the stage that sees the frame's input before
// the stage does: the canvas's event system. What it handles it takes
// (Input::TakePointerTransition, TakeScroll, TakeKey), so a press on a menu
// never reaches the table below it.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class PointerLayer : public Component {
 public:
  // Called by the pointer dispatch once per frame, before the stage's pointer events.
  virtual void ProcessInput() = 0;

  // The layer in use; empty once it is destroyed.
  static inline Ref<PointerLayer> active;
};

}  // namespace engine
