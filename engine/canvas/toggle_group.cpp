/*
 * Holds the member toggles and enforces that turning one on turns the others off. Toggles register
 * themselves and call NotifyToggleOn from Set; the group then writes their private state directly.
 */
#include "engine/canvas/toggle_group.h"

#include <algorithm>

#include "engine/canvas/toggle.h"

namespace engine {

void ToggleGroup::Start() {
  // Without switching off, one is on from the start.
  if (!allowSwitchOff && !AnyTogglesOn())
    for (Toggle* t : toggles())
      if (t->isActiveAndEnabled()) {
        t->SetIsOnWithoutNotify(true);
        break;
      }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  // Also sweeps out references whose toggle is gone.
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& t : toggles_)
    if (t) out.push_back(t.get());
  return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Walks a copy, so a listener may register or unregister toggles without disturbing the loop.
  for (Toggle* t : toggles()) {
    if (t == toggle || !t->isOn_) continue;
    // State and graphic change before the callback, so the listener sees this toggle already off.
    t->isOn_ = false;
    t->ShowGraphic();
    if (sendCallback) t->onValueChanged.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const { return FirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles())
    if (t->isOn()) out.push_back(t);
  return out;
}

// Active means on here; whether the toggle's object is enabled is not checked.
Toggle* ToggleGroup::FirstActiveToggle() const {
  for (const Ref<Toggle>& t : toggles_)
    if (t && t->isOn()) return t.get();
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  for (Toggle* t : toggles()) {
    if (!t->isOn_) continue;
    t->isOn_ = false;
    t->ShowGraphic();
    if (sendCallback) t->onValueChanged.Invoke(false);
  }
}

}  // namespace engine
