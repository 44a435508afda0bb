/*
 * Passes this component's enabling and disabling on to `childObj`; an empty reference is skipped.
 */
#include "core/child_controller.h"

namespace brassmoor {

void ChildController::OnEnable() {
  if (engine::GameObject* child = childObj.get()) child->SetActive(true);
}

void ChildController::OnDisable() {
  if (engine::GameObject* child = childObj.get()) child->SetActive(false);
}

}  // namespace brassmoor
