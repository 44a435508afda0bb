#pragma once
// Mirrors its own enabled state onto one other object: enabling it activates
// `childObj`, disabling it deactivates it.
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace brassmoor {

class ChildController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> childObj;  // scene

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace brassmoor
