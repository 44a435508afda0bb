#pragma once
// Shows its object only in the orientations it is meant for. It follows every
// later size change (a priority-2 listener of the orientation manager), also
// while its object is hidden, so a later change can show it again.
#include "engine/scene/game_object.h"

namespace brassmoor {

class ScreenOrientationSwitch : public engine::Component {
 public:
  bool enableInPortrait = false;
  bool enableInLandscape = false;

  void Start() override;
  void OnDestroy() override;
  virtual void OnSizeChanged();
};

}  // namespace brassmoor
