#pragma once
// Advertises the game's other platforms for the first seconds after the
// application starts ("Also available on ..."), then hides and shows its
// dependency object instead.
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace brassmoor {

class AlsoAvailableText : public engine::Component {
 public:
  engine::Ref<engine::GameObject> dependencyObj;  // optional
  bool turnOffAfterWaitTime = true;
  float waitTime = 20.0f;

  void Start() override;
  void Update() override;
  void TurnOnOff(bool on);
};

}  // namespace brassmoor
