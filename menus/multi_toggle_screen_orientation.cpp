/*
 * Couples the group to the orientation manager, whose indices run one ahead of the member indices,
 * so reading subtracts one and writing adds one.
 */
#include "menus/multi_toggle_screen_orientation.h"

#include "presentation/screen_orientation_manager.h"

namespace brassmoor {

void MultiToggleScreenOrientation::OnEnable() {
  const ScreenOrientationManager* som = ScreenOrientationManager::instance.get();
  const int index = som ? ScreenOrientationManager::GetIndexByScreenOrientation(som->screenOrientationSetting) : 0;
  // Manager index 0 has no member of its own and selects member index 1; manager index 3 selects
  // member index 2.
  Toggle(index == 0 ? 1 : index - 1);
}

bool MultiToggleScreenOrientation::OnMessage(const Msg& /*msg*/) { return true; }

void MultiToggleScreenOrientation::Toggle(int index) {
  MultiToggleButton::Toggle(index);
  if (ScreenOrientationManager* som = ScreenOrientationManager::instance.get(); som && IsMemberIndex(index))
    som->menuSettingsToggleValue = ScreenOrientationManager::GetScreenOrientationByIndex(index + 1);
}

bool MultiToggleScreenOrientation::IsButtonInactive(ToggleButton& member) {
  const bool answer = MultiToggleButton::IsButtonInactive(member);
  // Written only when the base lets the member flip; activeIndex already holds the tapped member
  // by then.
  if (ScreenOrientationManager* som = ScreenOrientationManager::instance.get(); som && answer)
    som->menuSettingsToggleValue = ScreenOrientationManager::GetScreenOrientationByIndex(activeIndex + 1);
  return answer;
}

}  // namespace brassmoor
