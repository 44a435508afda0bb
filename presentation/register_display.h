#pragma once
// The marker on a number display's object: reports the object to Data while it
// is enabled, so Data knows which displays show the bank and which the win.
#include "engine/scene/game_object.h"

namespace brassmoor {

class RegisterDisplay : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace brassmoor
