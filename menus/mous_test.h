#pragma once
// Development aids shipped in the scene; none takes part in play.
// MousTest logs presses and releases over its collider while debugging;
// EnableLogProbe logs its object's enabling and disabling; MenuTest does
// nothing.
#include "engine/scene/game_object.h"

namespace brassmoor {

class MousTest : public engine::Component {
 public:
  void OnPointerDown() override;
  void OnPointerUp() override;
};

class EnableLogProbe : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

class MenuTest : public engine::Component {};

}  // namespace brassmoor
