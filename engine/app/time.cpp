/*
 * Now asks the installed clock if there is one, else the system clock.
 */
#include "engine/app/time.h"

namespace engine {
namespace {
Time::WallClock& Clock() {
  static Time::WallClock clock;
  return clock;
}
}  // namespace

std::chrono::system_clock::time_point Time::Now() {
  if (Clock()) return Clock()();
  return std::chrono::system_clock::now();
}

void Time::SetWallClock(WallClock clock) { Clock() = std::move(clock); }

// An installed wall clock stays in place.
void Time::Reset() {
  deltaTime = 0.0f;
  time = 0.0f;
  realtimeSinceStartup = 0.0f;
  frameCount = 0;
}

}  // namespace engine
