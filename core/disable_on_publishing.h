#pragma once
// Marks development-only objects: they hide themselves when they start unless
// the debug flag is set, which it never is in a released game.
#include "engine/scene/game_object.h"

namespace brassmoor {

class DisableOnPublishing : public engine::Component {
 public:
  void Start() override;
};

}  // namespace brassmoor
