#pragma once
// Put next to a Camera: routes pointer presses and releases seen through that
// camera to the 3D colliders on its layers (see PointerDispatch). Disabling it
// keeps taps from reaching those colliders through this camera.
#include "engine/scene/layer_mask.h"
#include "engine/scene/game_object.h"

namespace engine {

class PhysicsRaycaster : public Component {
 public:
  int eventMask = LayerMask::kAll;  // narrowed further by the camera's culling mask
};

}  // namespace engine
