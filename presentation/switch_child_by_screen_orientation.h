#pragma once
// Of its two children, the one named "...ortrait..." shows in portrait and the
// one named "...andscape..." in landscape, each time the object is enabled.
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace brassmoor {

class SwitchChildByScreenOrientation : public engine::Component {
 public:
  engine::Ref<engine::GameObject> portrait;
  engine::Ref<engine::GameObject> landscape;

  void Setup();
  void OnEnable() override;
};

}  // namespace brassmoor
