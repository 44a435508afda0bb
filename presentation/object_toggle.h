#pragma once
// Shows or hides its object by store edition when it wakes: Amazon Underground
// editions follow `amazonUnderground`, other Amazon editions `amazon`, every
// other edition `google` (`ios` is kept for the scene but read by nothing).
#include <glm/glm.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace brassmoor {

class ObjectToggle : public engine::Component {
 public:
  bool ios = true, google = true, amazon = true, amazonUnderground = true;

  void Awake() override;
};

// Marks an object whose place an edition may change; it leaves the object where it is.
class PositionChange : public engine::Component {
 public:
  engine::Ref<engine::GameObject> refObject;
  glm::vec3 localOffset{0.0f};
  bool ios = false, google = false, amazon = false;
};

}  // namespace brassmoor
