#pragma once
// The options' switch for sharing anonymous usage statistics: on while the
// player has not opted out. It shows the stored status each time it is
// enabled and reports a change to the analytics manager at once, which stores
// it and stops or resumes sending.
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Toggle;
}

namespace brassmoor {

class AnalyticsOptOutToggle : public engine::Component {
 public:
  engine::Ref<engine::Toggle> toggle;  // the toggle on this object

  void Awake() override;
  void OnEnable() override;
};

}  // namespace brassmoor
