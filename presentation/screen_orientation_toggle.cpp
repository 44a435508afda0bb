/*
 * Collects the toggles below the object once, then on each enable sets them to match the manager's
 * state and lets the toggle group report the selected one.
 */
#include "presentation/screen_orientation_toggle.h"

#include "engine/canvas/toggle.h"
#include "engine/canvas/toggle_group.h"
#include "presentation/screen_orientation_manager.h"

namespace brassmoor {

void ScreenOrientationToggle::Setup() {
  // Without this guard each enable would append the same toggles again.
  if (setupDone) return;
  setupDone = true;
  for (engine::Toggle* t : gameObject().GetComponentsInChildren<engine::Toggle>(true)) toggleList.emplace_back(t);
}

void ScreenOrientationToggle::OnEnable() {
  Setup();
  const ScreenOrientationManager* som = ScreenOrientationManager::instance.get();
  int index = som && som->screenOrientation() == Orientation::Portrait ? 1 : 0;
  // A player who chose automatic rotation sees that choice, not the shape it gave.
  if (som && som->screenOrientationSetting == Orientation::AutoRotation && toggleList.size() > 2) index = 2;
  // Set silently first, so the callbacks run just for the final choice, through the group below.
  for (size_t i = 0; i < toggleList.size(); ++i)
    if (engine::Toggle* t = toggleList[i].get()) t->SetIsOnWithoutNotify(static_cast<int>(i) == index);
  auto* group = gameObject().GetComponent<engine::ToggleGroup>();
  if (group && group->AnyTogglesOn() && static_cast<size_t>(index) < toggleList.size())
    if (engine::Toggle* t = toggleList[static_cast<size_t>(index)].get()) group->NotifyToggleOn(t, true);
}

}  // namespace brassmoor
