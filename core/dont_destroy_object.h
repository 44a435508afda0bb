#pragma once
// Keeps its object alive when other scenes are loaded and unloaded.
#include "engine/scene/game_object.h"

namespace brassmoor {

class DontDestroyObject : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace brassmoor
