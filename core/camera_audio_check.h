#pragma once
// On camera objects that carry an audio listener: the camera enabled last, with
// its listener on, is the only one listening. A camera whose listener another
// switched off gets it back the next time it is enabled.
#include "engine/scene/game_object.h"

namespace brassmoor {

class CameraAudioCheck : public engine::Component {
 public:
  bool audioWasEnabled = false;  // another camera's check switched this listener off

  void OnEnable() override;
};

}  // namespace brassmoor
