/*
 * Draws come from one generator that starts at seed 0, so a run without InitState repeats the same
 * sequence.
 */
#include "engine/app/random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& Generator() {
  static std::mt19937 generator(0u);
  return generator;
}
}  // namespace

void Random::InitState(int32_t seed) {
  seed_ = seed;
  Generator().seed(static_cast<uint32_t>(seed));
}

float Random::value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Generator()); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both its ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
