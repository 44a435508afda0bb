/*
 * Runs the onClick listeners on a pointer click or a submit, if interactable.
 */
#include "engine/canvas/button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnSubmit() {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
