#include "core/easing.h"

namespace brassmoor {

float Easing::InQuadratic(float t) { return t * t; }

float Easing::OutQuadratic(float t) { return -(t - 2.0f) * t; }

// The halves meet at 0.5; the second half's formula is used from 0.5 on.
float Easing::InOutQuadratic(float t) {
  if (t < 0.5f) return 2.0f * t * t;
  return -2.0f * t * (t - 2.0f) - 1.0f;
}

float Easing::InCubic(float t) { return t * t * t; }

float Easing::OutCubic(float t) {
  const float u = t - 1.0f;
  return u * u * u + 1.0f;
}

float Easing::InOutCubic(float t) {
  if (t < 0.5f) return 4.0f * t * t * t;
  const float u = t - 1.0f;
  return 4.0f * u * u * u + 1.0f;
}

}  // namespace brassmoor
