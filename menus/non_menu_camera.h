#pragma once
// Keeps taps from reaching the game world while a popup is open: on the stage
// camera ("CameraGUI"), beside its 2D ray caster, it switches that ray caster
// off at "NewPopupWindow" and on again at "PopupWindowClosed" (the last popup
// has gone; between two popups that follow each other it stays off). The menu
// cameras have no such component, so their ray casters keep working.
#include "core/msg_receiver.h"
#include "engine/scene/ref.h"

namespace engine {
class Physics2DRaycaster;
}

namespace brassmoor {

class NonMenuCamera : public MsgReceiver {
 public:
  engine::Ref<engine::Physics2DRaycaster> raycaster;  // may be absent

  // Registers at wake, before any start, so the first popup is never missed.
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  bool OnMessage(const Msg& msg) override;
};

}  // namespace brassmoor
