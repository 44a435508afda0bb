#pragma once
// Frame time, read by every component. The frame loop writes it; tests step it.
#include <chrono>
#include <functional>

namespace engine {

class Time {
 public:
  static inline float deltaTime = 0.0f;            // seconds of the last frame
  static inline float time = 0.0f;                 // seconds since start, frame-stepped
  static inline float realtimeSinceStartup = 0.0f; // seconds since start, from the clock
  static inline int frameCount = 0;                // frames begun since start

  // The wall clock (local date and time); tests replace it.
  using WallClock = std::function<std::chrono::system_clock::time_point()>;
  static std::chrono::system_clock::time_point Now();
  static void SetWallClock(WallClock clock);  // empty: the system clock

  // Resets the frame counters (a new world starts at 0).
  static void Reset();
};

}  // namespace engine
