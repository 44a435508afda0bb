#include "presentation/window_shape_watcher.h"

#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/app/time.h"
#include "presentation/screen_orientation_manager.h"

namespace brassmoor {

void WindowShapeWatcher::Update() {
  ScreenOrientationManager* som = ScreenOrientationManager::instance.get();
  if (!som || !som->setupDone || som->isScreenChange || engine::Application::deviceType() != "Desktop") {
    pendingShape_ = 0;
    return;
  }
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  Orientation shape = Orientation::Unknown;
  if (w > h * (1.0f + margin))
    shape = Orientation::LandscapeLeft;
  else if (h > w * (1.0f + margin))
    shape = Orientation::Portrait;
  if (shape == Orientation::Unknown || shape == som->screenOrientation()) {
    pendingShape_ = 0;
    return;
  }
  const float now = engine::Time::realtimeSinceStartup;
  if (pendingShape_ != static_cast<int>(shape)) {
    pendingShape_ = static_cast<int>(shape);
    pendingSince_ = now;
    return;
  }
  if (now - pendingSince_ < settleSeconds) return;
  // The stage is rebuilt for the new shape: never under a round or an open
  // gamble, which would be dropped with it. The change, and its cover, wait
  // until the round has ended and the gamble has closed.
  if (ScreenOrientationManager::RoundBusy()) return;
  pendingShape_ = 0;
  som->SetScreenOrientationSetting(shape);
  // The new orientation's clamped aspect is the one in force now.
  som->CheckCamAspect(shape);
  som->lastAspect = som->newAspect;
}

}  // namespace brassmoor
