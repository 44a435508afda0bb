/*
 * Paints shapes and text straight into a texture's pixels. The rounded-box painters walk a span of
 * pixels clipped to the texture, turn the signed distance of a pixel's centre into a coverage, and
 * let Blend mix the colour over what is there. DrawText ends in the same step, with the coverage
 * read from the font's atlas. RadialFill overwrites the whole picture instead, so it has to come
 * before anything meant to stay visible.
 */
#include "content/paint.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace content::paint {
namespace {

// Must stay in rising order: FitTextSize keeps the last entry that fits and falls back on the
// first.
constexpr std::array<int, 21> kSizes = {8, 9, 10, 11, 12, 13, 14, 16, 18, 20, 22, 24, 26, 28, 32, 36, 40, 44, 48, 56, 64};

// Coverage of a pixel whose centre lies `d` pixels outside an edge.
float Coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

struct PixelSpan {
  int x0, y0, x1, y1;  // inclusive-exclusive
};

// Whether a pixel lies inside the box shrunk by `inset` on every side: there a
// rounded box's edge is at least that far away, whatever its corner radius.
bool DeepInside(int x, int y, const engine::Rect& box, float inset) {
  return x + 0.5f > box.x + inset && x + 0.5f < box.x + box.width - inset && y + 0.5f > box.y + inset &&
         y + 0.5f < box.y + box.height - inset;
}

// Rounds outwards to whole pixels, then clips to the texture, so a box wholly outside gives an
// empty span. `grow` leaves room for soft edges: a box 3 wide from x = 2.5 spans 2 to 6 with grow
// 0, and 1 to 7 with grow 1.
PixelSpan SpanOf(const engine::Texture& t, const engine::Rect& box, float grow) {
  return {std::max(0, static_cast<int>(std::floor(box.x - grow))),
          std::max(0, static_cast<int>(std::floor(box.y - grow))),
          std::min(t.width(), static_cast<int>(std::ceil(box.x + box.width + grow))),
          std::min(t.height(), static_cast<int>(std::ceil(box.y + box.height + grow)))};
}

}  // namespace

void Blend(engine::Texture& t, int x, int y, const engine::Color& c, float coverage) {
  // DrawText does not clip its glyphs, so the pixels that hang over the border are dropped here.
  if (x < 0 || y < 0 || x >= t.width() || y >= t.height()) return;
  const float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (sa <= 0.0f) return;
  const uint32_t under = t.GetPixel32(x, y);
  // Opaque paint, or paint on nothing, needs no mixing.
  if (sa >= 1.0f || (under >> 24) == 0) {
    t.SetPixel32(x, y, engine::Texture::Pack({c.r, c.g, c.b, sa}));
    return;
  }
  const engine::Color d = engine::Texture::Unpack(under);
  // Half-transparent paint on a half-transparent pixel gives 0.5 + 0.5 * 0.5 = 0.75. The new
  // colour then weighs two thirds and the old one third; dividing by outA keeps the stored colour
  // unpremultiplied.
  const float outA = sa + d.a * (1.0f - sa);
  if (outA <= 0.0f) return;
  auto mix = [&](float s, float dst) { return (s * sa + dst * d.a * (1.0f - sa)) / outA; };
  t.SetPixel32(x, y, engine::Texture::Pack({mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA}));
}

float RoundedBoxDistance(glm::vec2 p, const engine::Rect& box, float radius) {
  const glm::vec2 centre{box.x + box.width * 0.5f, box.y + box.height * 0.5f};
  const glm::vec2 half{box.width * 0.5f, box.height * 0.5f};
  // An oversized radius is cut to half the shorter side, which gives a capsule, or a circle when
  // the box is square.
  radius = std::min({radius, half.x, half.y});
  // Taking the absolute offset folds four corners into one. For a 100 by 60 box with radius 10,
  // the middle of the right edge gives q = (10, -20) and distance 0; the box's sharp corner gives
  // q = (10, 10) and about 4.1, outside.
  const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(radius);
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

void FillRoundedBox(engine::Texture& t, const engine::Rect& box, float radius, const engine::Color& top,
                    const engine::Color& bottom) {
  const PixelSpan s = SpanOf(t, box, 1.0f);
  for (int y = s.y0; y < s.y1; ++y) {
    // v rises from the box's bottom to its top, hence the Lerp from `bottom` to `top`. A box
    // without height takes the bottom colour instead of dividing by zero.
    const float v = box.height > 0.0f ? std::clamp((y + 0.5f - box.y) / box.height, 0.0f, 1.0f) : 0.0f;
    const engine::Color c = engine::Color::Lerp(bottom, top, v);
    // Opaque paint deep inside the box is the same word all along the row.
    const bool opaque = c.a >= 1.0f;
    const uint32_t packed = engine::Texture::Pack(c);
    for (int x = s.x0; x < s.x1; ++x) {
      // One pixel more than the radius keeps the soft edge out of this shortcut; coverage is
      // already 1 here, so the distance need not be computed.
      if (DeepInside(x, y, box, radius + 1.0f)) {
        if (opaque)
          t.SetPixel32(x, y, packed);
        else
          Blend(t, x, y, c, 1.0f);
        continue;
      }
      const float cov = Coverage(RoundedBoxDistance({x + 0.5f, y + 0.5f}, box, radius));
      if (cov > 0.0f) Blend(t, x, y, c, cov);
    }
  }
}

void StrokeRoundedBox(engine::Texture& t, const engine::Rect& box, float radius, float width, const engine::Color& c) {
  const PixelSpan s = SpanOf(t, box, 1.0f);
  for (int y = s.y0; y < s.y1; ++y)
    for (int x = s.x0; x < s.x1; ++x) {
      if (DeepInside(x, y, box, radius + width + 1.0f)) continue;
      // With width 2, coverage is full at d = -1 and half at both d = 0 and d = -2, so both edges
      // come out smooth.
      const float d = RoundedBoxDistance({x + 0.5f, y + 0.5f}, box, radius);
      // Inside the outer edge and outside the inner edge.
      const float cov = std::min(Coverage(d), Coverage(-d - width));
      if (cov > 0.0f) Blend(t, x, y, c, cov);
    }
}

void GlowRoundedBox(engine::Texture& t, const engine::Rect& box, float radius, float spread, const engine::Color& c) {
  const PixelSpan s = SpanOf(t, box, spread + 1.0f);
  for (int y = s.y0; y < s.y1; ++y)
    for (int x = s.x0; x < s.x1; ++x) {
      const float d = RoundedBoxDistance({x + 0.5f, y + 0.5f}, box, radius);
      if (d < 0.0f || d > spread) continue;
      const float f = 1.0f - d / spread;
      // Squaring makes the glow drop quickly near the box and trail off gently: halfway through
      // the spread the coverage is 0.25.
      Blend(t, x, y, c, f * f);
    }
}

void FillDisc(engine::Texture& t, glm::vec2 centre, float radius, const engine::Color& c) {
  const engine::Rect box{centre.x - radius, centre.y - radius, radius * 2.0f, radius * 2.0f};
  FillRoundedBox(t, box, radius, c, c);
}

void RadialFill(engine::Texture& t, const engine::Color& centre, const engine::Color& edge) {
  const float cx = t.width() * 0.5f, cy = t.height() * 0.5f;
  // Measured against the half diagonal, so `edge` is approached only in the corners. Halfway out,
  // the squared distance mixes in just a quarter of it.
  const float reach = std::sqrt(cx * cx + cy * cy);
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) {
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / reach;
      t.SetPixel32(x, y, engine::Texture::Pack(engine::Color::Lerp(centre, edge, d * d)));
    }
}

void FillGradient(engine::Texture& t, const engine::Rect& box, const engine::Color& top, const engine::Color& bottom) {
  // Pixels the box covers only in part are painted in full, so fractional bounds widen the
  // rectangle.
  const PixelSpan s = SpanOf(t, box, 0.0f);
  for (int y = s.y0; y < s.y1; ++y) {
    const float v = box.height > 0.0f ? std::clamp((y + 0.5f - box.y) / box.height, 0.0f, 1.0f) : 0.0f;
    const engine::Color c = engine::Color::Lerp(bottom, top, v);
    for (int x = s.x0; x < s.x1; ++x) Blend(t, x, y, c, 1.0f);
  }
}

// ---------------------------------------------------------------- text

std::vector<uint32_t> DecodeUtf8(const std::string& text) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    // A bad lead byte, or a sequence cut off by the end of the text, yields one '?' and moves on a
    // single byte, so the loop always advances.
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
      out.push_back('?');
      ++i;
      continue;
    }
    // The mask strips the length bits from the lead byte. For the bytes C3 A9, 0xC3 & 0x1F is 3,
    // and (3 << 6) | 0x29 gives 0xE9.
    uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

float TextWidth(const std::string& text, int pixelSize, engine::FontStyle style) {
  auto font = engine::Font::Default();
  if (!font) return 0.0f;
  float pen = 0.0f;
  uint32_t previous = 0;
  for (uint32_t cp : DecodeUtf8(text)) {
    if (previous) pen += font->Kerning(style, previous, cp);
    pen += font->Advance(style, cp);
    previous = cp;
  }
  // Kerning and advance are in ems, so one multiplication at the end turns the sum into pixels.
  return pen * static_cast<float>(pixelSize);
}

float CapHeight(int pixelSize, engine::FontStyle style) {
  auto font = engine::Font::Default();
  if (!font) return 0.0f;
  // The ink of a capital H, as rastered at that size.
  if (const auto* g = font->Raster(style, 'H', pixelSize)) return g->boxMax.y * static_cast<float>(pixelSize);
  return font->ascent(style) * 0.7f * static_cast<float>(pixelSize);
}

void DrawText(engine::Texture& t, const std::string& text, float x, float baseline, int pixelSize,
              engine::FontStyle style, const engine::Color& c) {
  auto font = engine::Font::Default();
  if (!font) return;
  const float px = static_cast<float>(pixelSize);
  float pen = x;
  uint32_t previous = 0;
  for (uint32_t cp : DecodeUtf8(text)) {
    if (previous) pen += font->Kerning(style, previous, cp) * px;
    if (const engine::Font::RasterGlyph* g = font->Raster(style, cp, pixelSize)) {
      const engine::Texture& atlas = *g->atlas;
      const int ax0 = static_cast<int>(std::lround(g->uvMin.x * atlas.width()));
      const int ay0 = static_cast<int>(std::lround(g->uvMin.y * atlas.height()));
      const int w = static_cast<int>(std::lround(g->uvMax.x * atlas.width())) - ax0;
      const int h = static_cast<int>(std::lround(g->uvMax.y * atlas.height())) - ay0;
      // The glyph is already rastered at this size and is copied texel for texel. Only its
      // position is rounded; the pen stays fractional, so rounding errors do not add up along the
      // line.
      const int dx = static_cast<int>(std::lround(pen + g->boxMin.x * px));
      const int dy = static_cast<int>(std::lround(baseline + g->boxMin.y * px));
      for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
          const float a = engine::Texture::Unpack(atlas.GetPixel32(ax0 + i, ay0 + j)).a;
          if (a > 0.0f) Blend(t, dx + i, dy + j, c, a);
        }
    }
    // A character without a raster still moves the pen, which keeps the line as wide as TextWidth
    // measured it.
    pen += font->Advance(style, cp) * px;
    previous = cp;
  }
}

void DrawTextCentered(engine::Texture& t, const std::string& text, float cx, float cy, int pixelSize,
                      engine::FontStyle style, const engine::Color& c) {
  const float width = TextWidth(text, pixelSize, style);
  DrawText(t, text, cx - width * 0.5f, cy - CapHeight(pixelSize, style) * 0.5f, pixelSize, style, c);
}

int FitTextSize(const std::string& text, float width, int maxSize, engine::FontStyle style) {
  int best = kSizes.front();
  for (int s : kSizes)
    if (s <= maxSize && TextWidth(text, s, style) <= width) best = s;
  return best;
}

// ---------------------------------------------------------------- colours

engine::Color Shade(const engine::Color& c, float f) {
  // A channel of 0.4 becomes 0.2 at f = 0.5 and 0.7 at f = 1.5; from f = 2 on the result is white.
  if (f <= 1.0f) return {c.r * f, c.g * f, c.b * f, c.a};
  const float k = std::min(f - 1.0f, 1.0f);
  return {c.r + (1.0f - c.r) * k, c.g + (1.0f - c.g) * k, c.b + (1.0f - c.b) * k, c.a};
}

float Luminance(const engine::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

}  // namespace content::paint
