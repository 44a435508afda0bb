/*
 * Cuts screen-space polygons and rectangles down to a viewport. Polygons go through
 * ClipToViewport, which runs ClipPolygon once per side; new corners come from Lerp, so colour and
 * texture coordinate follow the cut. Rectangles are handled one axis at a time by SplitAxis, which
 * turns texel edges into coordinates through TexelUv. No state is kept between calls, and the
 * caller's buffers must have room for the added corners.
 */
#include "engine/render/viewport_clip.h"

#include <algorithm>
#include <cmath>

namespace engine::clip {

SDL_Vertex Lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  // Rounds instead of truncating: 10 to 20 at t = 0.25 is 12.5 and gives 13. The result fits a
  // byte as long as t stays within 0..1.
  auto mixByte = [t](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
  };
  SDL_Vertex v;
  v.position = {mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)};
  v.color = {mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g), mixByte(a.color.b, b.color.b),
             mixByte(a.color.a, b.color.a)};
  v.tex_coord = {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)};
  return v;
}

// Walks the edges a to b, the last one wrapping to the first corner, and emits a when it is inside
// plus the crossing point when the edge changes sides. A corner exactly on the limit is inside.
// `out` must not be `in`, which is still read while `out` is written.
int ClipPolygon(const SDL_Vertex* in, int n, SDL_Vertex* out, Axis axis, float limit, bool keepAbove) {
  auto inside = [&](const SDL_Vertex& v) { return keepAbove ? Coord(v, axis) >= limit : Coord(v, axis) <= limit; };
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const SDL_Vertex& a = in[i];
    const SDL_Vertex& b = in[(i + 1) % n];
    const bool ia = inside(a), ib = inside(b);
    if (ia) out[m++] = a;
    if (ia != ib) {
      // The ends lie on different sides, so the divisor is not zero. With limit 0, a at -2 and b
      // at 6, t is 2 / 8 = 0.25.
      const float t = (limit - Coord(a, axis)) / (Coord(b, axis) - Coord(a, axis));
      out[m++] = Lerp(a, b, t);
    }
  }
  return m;
}

// The passes alternate between `poly` and `scratch`; their even number is what leaves the result
// in `poly`. A triangle can grow to 7 corners, so `poly` needs more room than its input.
int ClipToViewport(SDL_Vertex* poly, int n, float w, float h) {
  SDL_Vertex scratch[kMaxPolygon];
  n = ClipPolygon(poly, n, scratch, kX, 0.0f, true);
  n = ClipPolygon(scratch, n, poly, kX, w, false);
  n = ClipPolygon(poly, n, scratch, kY, 0.0f, true);
  return ClipPolygon(scratch, n, poly, kY, h, false);
}

bool InUnitRange(const SDL_FPoint& uv) {
  return uv.x >= -kUvSlack && uv.x <= 1.0f + kUvSlack && uv.y >= -kUvSlack && uv.y <= 1.0f + kUvSlack;
}

void ClampUv(SDL_Vertex& v) {
  v.tex_coord.x = std::clamp(v.tex_coord.x, 0.0f, 1.0f);
  v.tex_coord.y = std::clamp(v.tex_coord.y, 0.0f, 1.0f);
}

bool WithinViewport(const SDL_Vertex* v, int n, float w, float h, glm::vec2 margin) {
  for (int k = 0; k < n; ++k) {
    const SDL_FPoint p = v[k].position;
    if (p.x < -margin.x || p.y < -margin.y || p.x > w + margin.x || p.y > h + margin.y) return false;
  }
  return true;
}

// False does not prove visibility: a polygon passing diagonally by a viewport corner is beyond no
// single side. Merely touching a side counts as outside.
bool OutsideViewport(const SDL_Vertex* v, int n, float w, float h) {
  int left = 0, right = 0, above = 0, below = 0;
  for (int k = 0; k < n; ++k) {
    left += v[k].position.x <= 0.0f;
    right += v[k].position.x >= w;
    above += v[k].position.y <= 0.0f;
    below += v[k].position.y >= h;
  }
  return left == n || right == n || above == n || below == n;
}

float TexelUv(int k, int texels, bool up) {
  if (k <= 0) return 0.0f;
  if (k >= texels) return 1.0f;
  constexpr float kNudge = 1.0f / 64.0f;
  // Texel edge 3 of 8 with `up` gives (3 + 1/64) / 8, about 0.37695 instead of 0.375.
  return (static_cast<float>(k) + (up ? kNudge : -kNudge)) / static_cast<float>(texels);
}

int SplitAxis(float p0, float p1, float t0, float t1, float limit, int texels, Span out[3]) {
  const float c0 = std::max(p0, 0.0f), c1 = std::min(p1, limit);
  const float x0 = std::round(c0), x1 = std::round(c1);
  // Also keeps the division by p1 - p0 below away from zero.
  if (x1 <= x0 || p1 - p0 <= 0.0f) return 0;
  if (texels <= 0) {
    out[0] = {x0, x1, 0.0f, 0.0f};
    return 1;
  }
  if (std::abs(t1 - t0) < 1e-4f) {  // the same texel all along
    const int k = std::clamp(static_cast<int>(std::floor(t0)), 0, texels - 1);
    out[0] = {x0, x1, TexelUv(k, texels, true), TexelUv(k + 1, texels, true)};
    return 1;
  }
  const float scale = (t1 - t0) / (p1 - p0);  // texels per pixel; negative when mirrored
  const float ta = t0 + (c0 - p0) * scale, tb = t0 + (c1 - p0) * scale;
  const float lo = std::min(ta, tb), hi = std::max(ta, tb);
  const float b1 = std::min(std::ceil(lo), hi);
  // Example: p0 = -15, p1 = 25, t0 = 0, t1 = 4, limit 20, texels 4. The visible texels are
  // 1.5..3.5, the cuts 1.5, 2, 3, 3.5, and the spans 0..5, 5..15 and 15..20 pixels.
  const float cuts[4] = {lo, b1, std::max(b1, std::floor(hi)), hi};
  auto pixel = [&](float t) { return std::round(std::clamp(p0 + (t - t0) / scale, c0, c1)); };
  constexpr float kTexelSlack = 1e-3f;
  int n = 0;
  for (int i = 0; i < 3; ++i) {
    const float pa = pixel(cuts[i]), pb = pixel(cuts[i + 1]);
    // A piece that rounds to no pixels is dropped without leaving a gap, because its neighbours
    // round to the same pixel.
    if (pa == pb) continue;
    const int first = std::clamp(static_cast<int>(std::floor(cuts[i] + kTexelSlack)), 0, texels - 1);
    const int last = std::clamp(static_cast<int>(std::ceil(cuts[i + 1] - kTexelSlack)), first + 1, texels);
    // Pixels run the other way from texels in a mirrored rectangle.
    const int startTexel = scale > 0.0f ? first : last, endTexel = scale > 0.0f ? last : first;
    out[n++] = {std::min(pa, pb), std::max(pa, pb), TexelUv(startTexel, texels, true),
                TexelUv(endTexel, texels, endTexel > startTexel)};
  }
  return n;
}

}  // namespace engine::clip
