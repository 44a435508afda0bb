#pragma once
// The base of the widgets the player works: it can be switched off
// (`interactable`), takes the keyboard focus (Tab, or a press on it) and shows
// its state on its target graphic by a tint: lighter under the pointer, pressed
// darker, switched off faded.
#include "engine/canvas/event_handlers.h"
#include "engine/canvas/graphic.h"

namespace engine {

class Selectable : public Component, public IPointerPressHandler, public IPointerReleaseHandler, public ISelectHandler {
 public:
  bool interactable = true;
  bool navigable = true;  // reached by Tab
  Ref<Graphic> targetGraphic;  // empty: the graphic on the same object
  Color normalColor = Color::White();
  Color highlightedColor = {0.92f, 0.92f, 0.92f, 1.0f};  // the pointer over it
  Color pressedColor = {0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor = {0.78f, 0.78f, 0.78f, 0.5f};

  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

  // Switched on, enabled and on an active object.
  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  bool isPressed() const { return pressed_; }
  bool isHovered() const { return hovered_; }
  // Set by the event system as the pointer comes and goes.
  void SetHovered(bool on);
  bool isFocused() const;
  // Takes the keyboard focus (by code).
  void Select();

  void OnPointerPress(PointerEventData& e) override;
  void OnPointerRelease(PointerEventData& e) override;

 protected:
  void ApplyTint();

 private:
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace engine
