/*
 * Paints card pictures pixel by pixel into textures and hands them out as sprites. Suit symbols
 * come from inside tests on a unit square, which FillShape samples into soft-edged pixels;
 * BlendShape stamps the same shapes onto a larger picture. Rank draws its text large and shrinks
 * it into a box, while the card-sized pictures are layered from rounded boxes, strokes and text,
 * later layers covering earlier ones. Painted pictures leave through Wrap, which applies the
 * texture and centres the pivot. Coordinates count upwards from the bottom left.
 */
#include "content/card_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "content/paint.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace content::card_art {
namespace {

using engine::Color;
using engine::Rect;

// Card pictures: 100 pixels a world unit, like the faces the builder renders.
constexpr float kPpu = 100.0f;
const Color kGold = Color::FromBytes(236, 190, 70);
const Color kInk = Color::FromBytes(30, 30, 34);

// The last step for a picture: the pixels are applied here, so finish painting before calling it.
// The sprite covers the whole texture and turns about its centre.
std::shared_ptr<engine::Sprite> Wrap(std::shared_ptr<engine::Texture> t, float ppu, const std::string& name) {
  t->name = name;
  t->Apply();
  auto s = engine::Sprite::Create(t, Rect{0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())},
                                  {0.5f, 0.5f}, ppu);
  s->name = name;
  return s;
}

// Fills by an inside test in the unit square (-0.5..0.5, y up), 4 × 4 samples a pixel.
void FillShape(engine::Texture& t, const Color& c, const std::function<bool(float, float)>& inside) {
  const int w = t.width(), h = t.height();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The share of the 16 samples that fall inside becomes the blend weight, which softens the
      // edges: 4 hits give 0.25, 16 give full colour.
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel. Dividing by width and height
          // separately stretches the shape when the texture is not square.
          const float u = (x + (sx + 0.5f) / 4.0f) / static_cast<float>(w) - 0.5f;
          const float v = (y + (sy + 0.5f) / 4.0f) / static_cast<float>(h) - 0.5f;
          hits += inside(u, v) ? 1 : 0;
        }
      if (hits) paint::Blend(t, x, y, c, static_cast<float>(hits) / 16.0f);
    }
}

bool Disc(float x, float y, float cx, float cy, float r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }

// Whether (x, y) lies in the triangle a-b-c.
bool Tri(float x, float y, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  // The sign tells on which side of the line p-q the point lies. A point is outside only when the
  // three signs disagree, so the corners may be given in either winding; a zero, meaning on the
  // line, counts for neither side.
  auto side = [&](glm::vec2 p, glm::vec2 q) { return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x); };
  const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
  const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

// Two discs make the lobes and a triangle the point. The widest reach is 0.215 + 0.245 = 0.46,
// inside the 0.5 limit beyond which FillShape would cut the shape off.
bool Heart(float x, float y) {
  return Disc(x, y, -0.215f, 0.16f, 0.245f) || Disc(x, y, 0.215f, 0.16f, 0.245f) ||
         Tri(x, y, {-0.445f, 0.09f}, {0.445f, 0.09f}, {0.0f, -0.47f});
}
// A heart turned over, with its tip at 0.48, plus a second triangle that widens downwards as the
// stem.
bool Spade(float x, float y) {
  return Disc(x, y, -0.2f, -0.06f, 0.22f) || Disc(x, y, 0.2f, -0.06f, 0.22f) ||
         Tri(x, y, {-0.41f, -0.0f}, {0.41f, -0.0f}, {0.0f, 0.48f}) ||
         Tri(x, y, {0.0f, -0.1f}, {-0.17f, -0.48f}, {0.17f, -0.48f});
}
// Three discs form the leaves, the small fourth one closes the gap between them, and the triangle
// is the stem.
bool Club(float x, float y) {
  return Disc(x, y, 0.0f, 0.22f, 0.2f) || Disc(x, y, -0.22f, -0.1f, 0.2f) || Disc(x, y, 0.22f, -0.1f, 0.2f) ||
         Disc(x, y, 0.0f, 0.0f, 0.12f) || Tri(x, y, {0.0f, 0.0f}, {-0.16f, -0.48f}, {0.16f, -0.48f});
}
// Half-width 0.4, half-height 0.49. The point (0.2, 0.2) gives 0.5 + 0.41 = 0.91 and is inside;
// (0.3, 0.2) gives 1.16 and is outside.
bool Diamond(float x, float y) { return std::fabs(x) / 0.4f + std::fabs(y) / 0.49f <= 1.0f; }
// A five-pointed star: a fan of triangles from the centre to its ten corners.
bool Star(float x, float y) {
  // The corners once: the star is sampled many times for every pixel it covers.
  static const std::array<glm::vec2, 11> corners = [] {
    constexpr float kPi = 3.14159265f;
    std::array<glm::vec2, 11> c;
    // Eleven entries for ten corners: the last repeats the first a full turn later, so corners[k +
    // 1] stays valid for k = 9. Steps are 36 degrees from straight up, with even corners on the
    // outer radius and odd ones on the inner.
    for (int i = 0; i < 11; ++i) {
      const float a = kPi / 2.0f + static_cast<float>(i) * kPi / 5.0f;
      const float r = i % 2 == 0 ? 0.49f : 0.2f;
      // The shift of 0.03 down must match the fan's centre in the loop below.
      c[static_cast<size_t>(i)] = glm::vec2(r * std::cos(a), r * std::sin(a) - 0.03f);
    }
    return c;
  }();
  for (size_t k = 0; k < 10; ++k)
    if (Tri(x, y, {0.0f, -0.03f}, corners[k], corners[k + 1])) return true;
  return false;
}

// Paints a shape of `size` pixels centred on `at`.
void BlendShape(engine::Texture& t, glm::vec2 at, int size, const Color& c, const std::function<bool(float, float)>& shape) {
  engine::Texture piece(size, size);
  FillShape(piece, c, shape);
  // The centre is cut to whole pixels first: a 56-pixel shape centred on x = 125 starts at 97.
  const int x0 = static_cast<int>(at.x) - size / 2, y0 = static_cast<int>(at.y) - size / 2;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const Color p = piece.GetPixel(x, y);
      // The piece's alpha already holds the edge coverage, so it goes in as the weight while the
      // colour is made opaque; passing both would thin the edges twice.
      if (p.a > 0.0f) paint::Blend(t, x0 + x, y0 + y, {p.r, p.g, p.b, 1.0f}, p.a);
    }
}

}  // namespace

std::shared_ptr<engine::Sprite> Suit(const std::string& suit, int pixels, float worldSize, const std::string& name) {
  auto t = std::make_shared<engine::Texture>(pixels, pixels);
  // Diamond is the fallback, so "karo" needs no branch. An unknown suit name is also drawn as a
  // diamond, but in the near-black of "pik" and "kreuz".
  std::function<bool(float, float)> shape = Diamond;
  if (suit == "herz") shape = Heart;
  else if (suit == "pik") shape = Spade;
  else if (suit == "kreuz") shape = Club;
  else if (suit == "wild" || suit == "joker") shape = Star;
  const Color c = suit == "karo"    ? Color{0.8117647f, 0.2549020f, 0.1647059f, 1.0f}
                  : suit == "herz"  ? Color{0.8745098f, 0.1764706f, 0.1764706f, 1.0f}
                  : suit == "wild" || suit == "joker" ? kGold
                                    : Color{0.08f, 0.08f, 0.09f, 1.0f};
  FillShape(*t, c, shape);
  // Pixels per unit follow from the wanted size, so resolution changes the sharpness and not the
  // size: 256 pixels over 1.4 units is about 183 a unit.
  return Wrap(t, static_cast<float>(pixels) / worldSize, name);
}

std::shared_ptr<engine::Sprite> Rank(const std::string& rank, float w, float h, const std::string& name, bool bold) {
  const engine::FontStyle style = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
  const int px = 200;
  // The text at its natural size first, then resampled into the box.
  const float tw = paint::TextWidth(rank, px, style);
  const float cap = paint::CapHeight(px, style);
  // Room below the baseline for the hook of a "J" and the tail of a "Q".
  const float below = 0.2f * px;
  // The 8 extra pixels leave a margin of 4 on each side; the text origin below is moved by the
  // same 4, plus the room under the baseline.
  engine::Texture natural(static_cast<int>(std::ceil(tw)) + 8, static_cast<int>(std::ceil(cap + below)) + 8);
  paint::DrawText(natural, rank, 4.0f, 4.0f + below, px, style, Color::White());
  const int outH = static_cast<int>(h * kPpu), outW = static_cast<int>(w * kPpu);
  // Height sets the scale, and width gives way only when it must. For a 56 × 74 box and a natural
  // picture 185 tall the scale is 0.4: a width of 100 becomes 40 and starts at x = 8, while 160
  // would become 64 and is squeezed to 56.
  const float scale = static_cast<float>(outH) / static_cast<float>(natural.height());
  const int drawnW = std::min(outW, static_cast<int>(natural.width() * scale));
  auto t = std::make_shared<engine::Texture>(outW, outH);
  const int x0 = (outW - drawnW) / 2;
  for (int y = 0; y < outH; ++y)
    for (int x = 0; x < drawnW; ++x) {
      // Box-filtered sample of the natural picture.
      const float sx0 = x * natural.width() / static_cast<float>(drawnW), sx1 = (x + 1) * natural.width() / static_cast<float>(drawnW);
      const float sy0 = y * natural.height() / static_cast<float>(outH), sy1 = (y + 1) * natural.height() / static_cast<float>(outH);
      float a = 0.0f;
      int n = 0;
      // The upper bounds are at least one past the start, so even when the picture is enlarged
      // each target pixel reads one source pixel. n counts the samples for the average.
      for (int sy = static_cast<int>(sy0); sy < std::max(static_cast<int>(sy0) + 1, static_cast<int>(std::ceil(sy1))); ++sy)
        for (int sx = static_cast<int>(sx0); sx < std::max(static_cast<int>(sx0) + 1, static_cast<int>(std::ceil(sx1))); ++sx, ++n)
          a += natural.GetPixel(sx, sy).a;
      if (n && a > 0.0f) t->SetPixel(x0 + x, y, {1.0f, 1.0f, 1.0f, std::min(1.0f, a / static_cast<float>(n))});
    }
  return Wrap(t, kPpu, name);
}

// Sizes are cut to whole pixels: 2.5 × 3.5 units give 250 × 350.
static std::shared_ptr<engine::Texture> CardTexture(float w, float h) {
  return std::make_shared<engine::Texture>(static_cast<int>(w * kPpu), static_cast<int>(h * kPpu));
}

// The inset comes off every side, so the size shrinks by twice as much: 12 on a 250 × 350 texture
// leaves 226 × 326.
static Rect Whole(const engine::Texture& t, float inset = 0.0f) {
  return {inset, inset, t.width() - 2.0f * inset, t.height() - 2.0f * inset};
}

std::shared_ptr<engine::Sprite> Face(float w, float h, const std::string& name) {
  auto t = CardTexture(w, h);
  paint::FillRoundedBox(*t, Whole(*t), 16.0f, Color::FromBytes(168, 168, 160), Color::FromBytes(150, 150, 144));
  // Inset by 2.5 pixels, so the grey box painted before it stays visible as a thin edge.
  paint::FillRoundedBox(*t, Whole(*t, 2.5f), 14.0f, Color::FromBytes(255, 255, 252), Color::FromBytes(246, 244, 236));
  return Wrap(t, kPpu, name);
}

std::shared_ptr<engine::Sprite> Back(float w, float h, Color main, Color accent, const std::string& name) {
  auto t = CardTexture(w, h);
  paint::FillRoundedBox(*t, Whole(*t), 16.0f, Color::FromBytes(250, 248, 240), Color::FromBytes(236, 232, 222));
  const Rect inner = Whole(*t, 12.0f);
  paint::FillRoundedBox(*t, inner, 10.0f, paint::Shade(main, 1.15f), paint::Shade(main, 0.8f));
  // A lattice of small diamonds, then a gold rim and a medallion.
  const Color line{accent.r, accent.g, accent.b, 0.35f};
  for (int y = static_cast<int>(inner.y); y < static_cast<int>(inner.y + inner.height); ++y)
    for (int x = static_cast<int>(inner.x); x < static_cast<int>(inner.x + inner.width); ++x) {
      // Lines of constant x + y and x - y cross every 28 pixels. Adding 1000 keeps the difference
      // positive, because fmod keeps the sign: at x = 12, y = 300 it gives 12, whereas -288 would
      // give -8 and wrongly pass the test below 2.2.
      const float u = std::fmod(static_cast<float>(x + y), 28.0f), v = std::fmod(static_cast<float>(x - y + 1000), 28.0f);
      if (u < 2.2f || v < 2.2f)
        if (paint::RoundedBoxDistance({x + 0.5f, y + 0.5f}, inner, 10.0f) < -1.0f) paint::Blend(*t, x, y, line, 1.0f);
    }
  // Stroked after the lattice, so the rim covers the ends of its lines.
  paint::StrokeRoundedBox(*t, inner, 10.0f, 4.0f, kGold);
  paint::StrokeRoundedBox(*t, Whole(*t, 22.0f), 6.0f, 1.5f, Color{kGold.r, kGold.g, kGold.b, 0.7f});
  const glm::vec2 c{t->width() * 0.5f, t->height() * 0.5f};
  // A medallion that reads the same both ways up (a face-down card lies turned).
  paint::FillDisc(*t, c, 46.0f, kGold);
  // The smaller disc leaves a gold ring 6 pixels wide.
  paint::FillDisc(*t, c, 40.0f, paint::Shade(main, 0.9f));
  BlendShape(*t, c, 56, kGold, Diamond);
  return Wrap(t, kPpu, name);
}

std::shared_ptr<engine::Sprite> Dim(float w, float h, const std::string& name) {
  auto t = CardTexture(w, h);
  // Both gradient ends are white, so a renderer's colour alone decides the tint.
  paint::FillRoundedBox(*t, Whole(*t), 16.0f, Color::White(), Color::White());
  return Wrap(t, kPpu, name);
}

std::shared_ptr<engine::Sprite> Held(float w, float h, const std::string& name) {
  auto t = CardTexture(w, h);
  // A banner across the lower part of the card, where the eye finds it at once.
  const Rect band{6.0f, t->height() * 0.14f, t->width() - 12.0f, t->height() * 0.2f};
  // The dark glow goes first, so the band covers its middle and only a soft shadow remains around
  // it.
  paint::GlowRoundedBox(*t, band, 10.0f, 10.0f, Color{0, 0, 0, 0.45f});
  paint::FillRoundedBox(*t, band, 10.0f, Color::FromBytes(255, 214, 92), Color::FromBytes(226, 164, 34));
  paint::StrokeRoundedBox(*t, band, 10.0f, 2.5f, Color::FromBytes(120, 70, 10));
  paint::DrawTextCentered(*t, "HELD", band.x + band.width * 0.5f, band.y + band.height * 0.5f, 48,
                          engine::FontStyle::Bold, Color::FromBytes(50, 26, 4));
  return Wrap(t, kPpu, name);
}

std::shared_ptr<engine::Sprite> WasHeld(float w, float h, const std::string& name) {
  auto t = CardTexture(w, h);
  paint::StrokeRoundedBox(*t, Whole(*t), 16.0f, 7.0f, kGold);
  // Centred on the bottom edge: on a 250-pixel card the tab runs from 85 to 165. The text offsets
  // 40 and 15 are half its size.
  const Rect tab{t->width() * 0.5f - 40.0f, 4.0f, 80.0f, 30.0f};
  paint::FillRoundedBox(*t, tab, 8.0f, Color::FromBytes(255, 214, 92), Color::FromBytes(226, 164, 34));
  paint::DrawTextCentered(*t, "HELD", tab.x + 40.0f, tab.y + 15.0f, 22, engine::FontStyle::Bold,
                          Color::FromBytes(50, 26, 4));
  return Wrap(t, kPpu, name);
}

std::shared_ptr<engine::Sprite> Frame(float w, float h, const std::string& name) {
  const float pad = 0.14f;
  // The picture is larger than the card by 14 pixels a side, which gives the outline and glow room
  // outside the card's edge. With the pivot in the centre it still lines up with a card at the
  // same position.
  auto t = CardTexture(w + 2.0f * pad, h + 2.0f * pad);
  paint::GlowRoundedBox(*t, Whole(*t, pad * kPpu - 2.0f), 18.0f, pad * kPpu - 2.0f, Color{1, 1, 1, 0.55f});
  paint::StrokeRoundedBox(*t, Whole(*t, pad * kPpu - 6.0f), 20.0f, 9.0f, Color::White());
  return Wrap(t, kPpu, name);
}

std::shared_ptr<engine::Sprite> Joker(float w, float h, bool large, const std::string& name) {
  auto t = CardTexture(w, h);
  paint::FillRoundedBox(*t, Whole(*t), 16.0f, Color::FromBytes(168, 168, 160), Color::FromBytes(150, 150, 144));
  paint::FillRoundedBox(*t, Whole(*t, 2.5f), 14.0f, Color::FromBytes(255, 252, 236), Color::FromBytes(250, 236, 200));
  const Color violet = Color::FromBytes(110, 40, 150);
  // The corner index reads "JOKER" downwards, in the strip an overlapped card shows.
  const char* letters[] = {"J", "O", "K", "E", "R"};
  const int size = large ? 40 : 32;
  // Each letter is one step lower than the last. On a 350-pixel card the large centres run from
  // 316 down to 132 in steps of 46, the small ones from 320 to 168 in steps of 38.
  for (int i = 0; i < 5; ++i)
    paint::DrawTextCentered(*t, letters[i], large ? 34.0f : 28.0f, t->height() - (large ? 34.0f : 30.0f) - i * (large ? 46.0f : 38.0f),
                            size, engine::FontStyle::Bold, violet);
  // Moved 15 pixels right of the middle to keep clear of the letter column.
  BlendShape(*t, {t->width() / 2.0f + 15.0f, t->height() / 2.0f}, 150, kGold, Star);
  paint::DrawTextCentered(*t, "JOKER", t->width() * 0.58f, 50.0f, 40, engine::FontStyle::Bold, violet);
  return Wrap(t, kPpu, name);
}

std::shared_ptr<engine::Sprite> WildBanner(float w, float h, const std::string& name) {
  auto t = std::make_shared<engine::Texture>(static_cast<int>(w * kPpu), static_cast<int>(h * kPpu));
  paint::FillRoundedBox(*t, Whole(*t), 10.0f, Color::FromBytes(255, 214, 92), Color::FromBytes(214, 150, 24));
  paint::StrokeRoundedBox(*t, Whole(*t), 10.0f, 3.0f, Color::FromBytes(110, 60, 8));
  paint::DrawTextCentered(*t, "WILD", t->width() * 0.5f, t->height() * 0.5f, 44, engine::FontStyle::Bold,
                          Color::FromBytes(60, 20, 4));
  return Wrap(t, kPpu, name);
}

std::shared_ptr<engine::Sprite> CourtPanel(float w, float h, const std::string& name) {
  auto t = std::make_shared<engine::Texture>(static_cast<int>(w * kPpu), static_cast<int>(h * kPpu));
  paint::FillRoundedBox(*t, Whole(*t), 10.0f, Color::FromBytes(252, 240, 206), Color::FromBytes(240, 220, 170));
  paint::StrokeRoundedBox(*t, Whole(*t), 10.0f, 4.0f, kGold);
  return Wrap(t, kPpu, name);
}

std::shared_ptr<engine::Material> FrameMaterial() {
  // Made on the first call and then kept, so each caller holds the same material and a change made
  // through one is seen by all.
  static auto material = std::make_shared<engine::Material>("cardFrame");
  return material;
}

}  // namespace content::card_art
