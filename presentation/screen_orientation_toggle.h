#pragma once
// The orientation choice of the options: the toggles below it stand for
// landscape (first), portrait (second) and, when present, automatic rotation
// (third). When enabled it switches on the one that matches the orientation
// in use, and tells its toggle group so (with its callbacks, so the choice
// reaches the orientation manager as the starting point).
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Toggle;
}

namespace brassmoor {

class ScreenOrientationToggle : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Toggle>> toggleList;
  bool setupDone = false;

  void Setup();
  void OnEnable() override;
};

}  // namespace brassmoor
