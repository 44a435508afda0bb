/*
 * Turns pressed, hovered and switched-off state into a tint on the target graphic, and asks the
 * event system for keyboard focus instead of storing it here.
 */
#include "engine/canvas/selectable.h"

#include "engine/canvas/event_system.h"

namespace engine {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnDisable() {
  pressed_ = false;
  hovered_ = false;
  ApplyTint();
  // Gives up the focus only if this object holds it, so another widget's focus survives.
  EventSystem* es = EventSystem::instance.get();
  if (es && es->focusedObject() == &gameObject()) es->SetSelectedGameObject(nullptr);
}

// Repeated each frame because interactable and the colours are plain fields that can change
// without a call.
void Selectable::LateUpdate() { ApplyTint(); }

bool Selectable::isFocused() const {
  const EventSystem* es = EventSystem::instance.get();
  return es && es->focusedObject() == &gameObject();
}

void Selectable::Select() {
  if (EventSystem* es = EventSystem::instance.get()) es->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerPress(PointerEventData&) {
  if (IsInteractable()) pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerRelease(PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::SetHovered(bool on) {
  hovered_ = on;
  ApplyTint();
}

void Selectable::ApplyTint() {
  // The graphic may be added after the selectable: look again until found.
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
  Graphic* g = targetGraphic.get();
  if (!g) return;
  // The order ranks the states: switched off beats pressed, and pressed beats hovered.
  g->tint = !interactable ? disabledColor : pressed_ ? pressedColor : hovered_ ? highlightedColor : normalColor;
}

}  // namespace engine
