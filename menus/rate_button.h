#pragma once
// Hides the rating entry (its child "Rate") of a menu each time the menu
// opens: the entry is never shown, whatever "RateButton_hasRated" says.
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace brassmoor {

class RateButton : public engine::Component {
 public:
  engine::Ref<engine::GameObject> rateButton;
  bool setupDone = false;

  void OnEnable() override;
  void DisableRateButton();
  void EnableRateButton();
};

}  // namespace brassmoor
