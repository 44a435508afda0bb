#pragma once
// An on/off switch on the stage: a tap flips it unless it is frozen or a
// dependency refuses; its visual parts (ToggleInterface components on it and
// below it) show the state, and every change is queued as the object's name
// followed by "On" or "Off". A press while frozen queues "FrozenButtonPressed".
//
// Dependencies are predicates asked before a tap flips the button; each belongs
// to an owner component, which installs at most one (a second installation
// replaces the first), and a destroyed owner's predicate is dropped. When several
// are installed all are asked, and the one installed last decides.
#include <functional>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "menus/on_key.h"

namespace brassmoor {

class ToggleInterface;

class ToggleButton : public engine::Component, public KeyTarget {
 public:
  using Dependency = std::function<bool(ToggleButton&)>;

  bool isOn = true;
  bool isFreeze = false;
  bool playButtonClickSound = true;
  std::vector<engine::Ref<ToggleInterface>> toggleList;
  bool setupDone = false;

  void Start() override;
  void OnPointerDown() override;
  void OnPointerUpAsButton() override;

  void Setup();
  // Switches the parts and reports the state; asks no dependency, ignores the freeze.
  void Toggle(bool on);
  void SetToggleDependency(engine::Component* owner, Dependency check);
  int dependencyCount() const { return static_cast<int>(event_toggleDependency.size()); }
  void SetFreeze(bool freeze) { isFreeze = freeze; }
  // A key bound to the button: down acts as a press, up as a release.
  void OnKey(bool isDown) override;

 private:
  struct Entry {
    engine::Ref<engine::Component> owner;
    Dependency check;
  };
  void Press();
  void Release();
  // The installed predicates, oldest first; only SetToggleDependency adds to it.
  std::vector<Entry> event_toggleDependency;
};

}  // namespace brassmoor
