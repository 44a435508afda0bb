#pragma once
// Sits on the orientation container the main scene starts with: hands that
// container to Data when it starts.
#include "engine/scene/game_object.h"

namespace brassmoor {

class RegisterGameContainer : public engine::Component {
 public:
  void Start() override;
};

}  // namespace brassmoor
