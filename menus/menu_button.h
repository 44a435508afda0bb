#pragma once
// PLACEHOLDER of the menus' tap button, until the menus are built: the
// smallest part the table needs now. A release on its collider while it is on
// and not frozen queues its object's name + "Up" with the parent object's name
// as text; a press while it is frozen queues "FrozenButtonPressed".
#include "engine/scene/game_object.h"

namespace brassmoor {

class MenuButton : public engine::Component {
 public:
  bool on = true;
  bool freeze = false;

  void OnPointerDown() override;
  void OnPointerUpAsButton() override;

  // Sets `on` and enables the collider exactly when on.
  void SetOn(bool isOn);
};

}  // namespace brassmoor
