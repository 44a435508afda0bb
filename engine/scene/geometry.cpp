/*
 * Converts colours between red, green, blue and hue, saturation, value, with a full turn of hue
 * scaled to 0..1; alpha is dropped on the way out and set to 1 on the way back.
 */
#include "engine/scene/geometry.h"

#include <cmath>

namespace engine {

void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
  const float mx = std::max({c.r, c.g, c.b});
  const float mn = std::min({c.r, c.g, c.b});
  const float d = mx - mn;
  v = mx;
  s = mx > 0.0f ? d / mx : 0.0f;
  if (d <= 0.0f) {
    h = 0.0f;
    return;
  }
  if (mx == c.r)
    h = (c.g - c.b) / d + (c.g < c.b ? 6.0f : 0.0f);
  else if (mx == c.g)
    h = (c.b - c.r) / d + 2.0f;
  else
    h = (c.r - c.g) / d + 4.0f;
  h /= 6.0f;
}

Color Color::HSVToRGB(float h, float s, float v) {
  // Hue wraps, so 1.25 and -0.75 both act as 0.25: f is 1.5, the sector 1 and frac 0.5.
  h = h - std::floor(h);
  const float f = h * 6.0f;
  const int i = static_cast<int>(f) % 6;
  const float frac = f - std::floor(f);
  const float p = v * (1 - s), q = v * (1 - s * frac), t = v * (1 - s * (1 - frac));
  switch (i) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
  }
}

}  // namespace engine
