#pragma once
// On the double-up popup's root ("doubleUpMenu"): registers the popup with the
// double-up manager the first time it is enabled, and opens a gamble every
// time it is enabled (the popup manager enables it when it shows it).
#include "engine/scene/game_object.h"

namespace brassmoor {

class DoubleUpMenu : public engine::Component {
 public:
  bool setupDone = false;

  void OnEnable() override;
  void OnDestroy() override;
};

}  // namespace brassmoor
