#pragma once
// Easing curves for tweens: each maps a progress ratio (0 to 1) to an eased one,
// 0 to 0 and 1 to 1. Ratios outside 0..1 are not clamped; the formula's value
// there is returned.
namespace brassmoor {

class Easing {
 public:
  Easing() = delete;

  static float InQuadratic(float ratio);
  static float OutQuadratic(float ratio);
  static float InOutQuadratic(float ratio);
  static float InCubic(float ratio);
  static float OutCubic(float ratio);
  static float InOutCubic(float ratio);
};

}  // namespace brassmoor
