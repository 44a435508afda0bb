/*
 * Switches its own object on or off by the manager's folded orientation, once at start and again
 * on each size-change call.
 */
#include "presentation/screen_orientation_switch.h"

#include "presentation/screen_orientation_manager.h"

namespace brassmoor {

void ScreenOrientationSwitch::Start() {
  if (ScreenOrientationManager* som = ScreenOrientationManager::instance.get())
    som->RegisterOnSizeChanged(this, &ScreenOrientationSwitch::OnSizeChanged, 2);
  // Registering only brings later changes, so the present orientation is applied by hand.
  OnSizeChanged();
}

void ScreenOrientationSwitch::OnDestroy() {
  if (ScreenOrientationManager* som = ScreenOrientationManager::instance.get())
    som->RemoveOnSizeChanged(this, &ScreenOrientationSwitch::OnSizeChanged, 2);
}

void ScreenOrientationSwitch::OnSizeChanged() {
  const ScreenOrientationManager* som = ScreenOrientationManager::instance.get();
  // Without a manager the landscape flag decides.
  const bool portrait = som && som->screenOrientation() == Orientation::Portrait;
  gameObject().SetActive(portrait ? enableInPortrait : enableInLandscape);
}

}  // namespace brassmoor
