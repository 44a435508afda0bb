#pragma once
// At most one of its toggles is on: turning one on turns the others off (they
// tell their listeners). Without allowSwitchOff one stays on.
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  void Start() override;

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Turns every other toggle off, because `toggle` turned on.
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  // The toggles that are on (normally one).
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* FirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // The registered toggles, in the order they joined.
  std::vector<Toggle*> toggles() const;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
