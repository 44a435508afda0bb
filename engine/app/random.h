#pragma once
// The engine's random generator: one shared generator on the main thread,
// reseeded by the game from the clock. Range(int) excludes its maximum,
// Range(float) includes it.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(int32_t seed);
  // The seed last given to InitState (0 before any).
  static int32_t seed() { return seed_; }
  static float value();                                   // 0..1, both included
  static int Range(int minInclusive, int maxExclusive);   // min when max <= min
  static float Range(float minInclusive, float maxInclusive);

 private:
  static inline int32_t seed_ = 0;
};

}  // namespace engine
