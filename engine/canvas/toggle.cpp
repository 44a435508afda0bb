/*
 * Keeps a switch's state, its check mark and its group in step. Clicks and submits go through
 * Flip, which may refuse, and then Set, which changes the state, updates the graphic, lets the
 * group turn the others off and finally calls the listeners.
 */
#include "engine/canvas/toggle.h"

#include "engine/canvas/toggle_group.h"

namespace engine {

void Toggle::Awake() {
  Selectable::Awake();
  ShowGraphic();
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = group_.get()) g->RegisterToggle(this);
  ShowGraphic();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::LateUpdate() {
  Selectable::LateUpdate();
  // A check mark assigned after the toggle was made follows its state too.
  if (graphic.get() != shown_) ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = group;
  if (group) {
    group->RegisterToggle(this);
    // A toggle that joins while on wins over the one already on.
    if (isOn_) group->NotifyToggleOn(this, true);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.get();
  // Stored before the callbacks, so a listener reads the new state and setting the same value
  // again returns at once.
  isOn_ = on;
  ShowGraphic();
  if (on && g) g->NotifyToggleOn(this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::Flip() {
  if (!IsInteractable()) return;
  ToggleGroup* g = group_.get();
  if (isOn_ && g && !g->allowSwitchOff) return;  // the chosen one of a group stays chosen
  SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) { Flip(); }
void Toggle::OnSubmit() {
  if (submitFlips) Flip();
}

void Toggle::ShowGraphic() {
  shown_ = graphic.get();
  if (Graphic* g = graphic.get()) g->gameObject().SetActive(isOn_);
}

}  // namespace engine
