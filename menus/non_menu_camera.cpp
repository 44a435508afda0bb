#include "menus/non_menu_camera.h"

#include "core/post_man.h"
#include "engine/input/physics_2d_raycaster.h"

namespace brassmoor {

void NonMenuCamera::Awake() {
  raycaster = gameObject().GetComponent<engine::Physics2DRaycaster>();
  if (PostMan::instance) PostMan::instance->Register(this);
}

// Away, the camera may have missed a popup's arrival or its close.
void NonMenuCamera::OnEnable() {
  if (engine::Physics2DRaycaster* r = raycaster.get()) r->SetEnabled(!PostMan::PopupUp());
}

void NonMenuCamera::OnDestroy() {
  if (PostMan::instance) PostMan::instance->Remove(this);
}

bool NonMenuCamera::OnMessage(const Msg& msg) {
  engine::Physics2DRaycaster* r = raycaster.get();
  if (!r) return true;
  if (msg.type == "NewPopupWindow")
    r->SetEnabled(false);
  else if (msg.type == "PopupWindowClosed")
    r->SetEnabled(!PostMan::PopupUp());  // another may still be up
  return true;
}

}  // namespace brassmoor
