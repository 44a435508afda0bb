/*
 * Paints the stage's pictures in code and hands them out by name. Registration only passes the
 * sheet-making function to the resource system. When that function runs, it sends a painter for
 * each picture through one helper, which gives the painter a texture, applies it and wraps it in a
 * centred sprite scaled to a height in world units. Lookups go through the same sheet key, so
 * registration has to come before the first request for a sprite. The painters keep no state
 * between calls, so a repeated run gives the same pixels.
 */
#include "content/stage_sprites.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "content/paint.h"
#include "content/stage_layout.h"
#include "engine/app/resources.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace content {
namespace {

using engine::Color;
using engine::Rect;

// Shared by the rims and strokes; the fainter ones reuse its red, green and blue with a lower
// alpha, so a change here recolours them all.
const Color kGold = Color::FromBytes(232, 188, 74);

// Pixels per unit come from the height alone (h / worldHeight), and the width in the world follows
// from w. The felt, 256 pixels over 64 units, gets 4 pixels per unit and is 64 units wide too.
// worldHeight must not be zero.
std::shared_ptr<engine::Sprite> Make(const std::string& spriteName, int w, int h, float worldHeight,
                                     const std::function<void(engine::Texture&)>& painter,
                                     glm::vec4 border = glm::vec4(0.0f)) {
  auto t = std::make_shared<engine::Texture>(w, h);
  t->name = spriteName;
  painter(*t);
  // Runs after the painter, so that what is applied is the finished picture.
  t->Apply();
  auto s = engine::Sprite::Create(t, Rect{0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f},
                                  static_cast<float>(h) / worldHeight, border);
  s->name = spriteName;
  return s;
}

// Green cloth: a lit centre, darker edges and a fine deterministic grain.
void PaintFelt(engine::Texture& t) {
  paint::RadialFill(t, Color::FromBytes(34, 122, 74), Color::FromBytes(9, 52, 31));
  // A fixed seed gives the same cloth on every run. The unsigned product wraps at 32 bits by
  // definition, which the sequence relies on.
  uint32_t seed = 12345u;
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) {
      seed = seed * 1664525u + 1013904223u;
      // Takes the top byte, because the low bits of such a generator repeat quickly. It maps
      // 0..255 to -0.03..+0.03, and adding the same amount to all three channels changes the
      // brightness without tinting the cloth.
      const float grain = (static_cast<float>(seed >> 24) / 255.0f - 0.5f) * 0.06f;
      Color c = engine::Texture::Unpack(t.GetPixel32(x, y));
      c = {std::clamp(c.r + grain, 0.0f, 1.0f), std::clamp(c.g + grain, 0.0f, 1.0f),
           std::clamp(c.b + grain, 0.0f, 1.0f), 1.0f};
      t.SetPixel32(x, y, engine::Texture::Pack(c));
    }
}

// The window behind the wheel: darker towards the ends, like the curve of a
// drum, with gold rims along the sides.
void PaintReel(engine::Texture& t, bool vertical) {
  const Rect box{0.0f, 0.0f, static_cast<float>(t.width()), static_cast<float>(t.height())};
  const Color edge = Color::FromBytes(3, 22, 13, 240);
  const Color middle = Color::FromBytes(12, 58, 36, 215);
  const float radius = 18.0f;
  // The light depends on one coordinate only: worked out once per row or column.
  std::vector<Color> shade(static_cast<size_t>(vertical ? t.height() : t.width()));
  // The half-pixel offset samples pixel centres and keeps both ends equally dark. The squared sine
  // is near 0 at the ends, 0.5 a quarter of the way in and near 1 in the middle, so the shade runs
  // from edge to middle and back.
  for (size_t i = 0; i < shade.size(); ++i) {
    const float light = std::sin(3.14159265f * (static_cast<float>(i) + 0.5f) / static_cast<float>(shade.size()));
    shade[i] = Color::Lerp(edge, middle, light * light);
  }
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) {
      // Coverage falls from 1 to 0 across one pixel at the outline, which smooths the rounded
      // corners; pixels with no coverage are left untouched.
      const float cov = std::clamp(0.5f - paint::RoundedBoxDistance({x + 0.5f, y + 0.5f}, box, radius), 0.0f, 1.0f);
      if (cov > 0.0f) paint::Blend(t, x, y, shade[static_cast<size_t>(vertical ? y : x)], cov);
    }
  const Color rim{kGold.r, kGold.g, kGold.b, 0.85f};
  // The rims run along the sides the wheel's curve does not darken, and mirror each other: 3
  // pixels thick, 5 in from the edge. In the 202-pixel-wide portrait window they cover x 5 to 8
  // and 194 to 197.
  if (vertical) {
    paint::FillGradient(t, {5.0f, 10.0f, 3.0f, box.height - 20.0f}, rim, rim);
    paint::FillGradient(t, {box.width - 8.0f, 10.0f, 3.0f, box.height - 20.0f}, rim, rim);
  } else {
    paint::FillGradient(t, {10.0f, 5.0f, box.width - 20.0f, 3.0f}, rim, rim);
    paint::FillGradient(t, {10.0f, box.height - 8.0f, box.width - 20.0f, 3.0f}, rim, rim);
  }
}

// Both variants share box and fill; gold picks only the stroke, 3 pixels at full strength or 2 at
// 45 percent. The corners end 26 pixels in (inset 2 plus radius 24), inside the 30-pixel slicing
// border, so keep that sum below the border.
void PaintPanel(engine::Texture& t, bool gold) {
  const Rect box{2.0f, 2.0f, t.width() - 4.0f, t.height() - 4.0f};
  paint::FillRoundedBox(t, box, 24.0f, Color::FromBytes(10, 34, 22, 235), Color::FromBytes(4, 20, 12, 235));
  paint::StrokeRoundedBox(t, box, 24.0f, gold ? 3.0f : 2.0f,
                          gold ? kGold : Color{kGold.r, kGold.g, kGold.b, 0.45f});
}

// A box painted at the size it is shown, so no seams of a sliced picture show.
void PaintBox(engine::Texture& t, bool fill, bool stroke) {
  const Rect box{2.0f, 2.0f, t.width() - 4.0f, t.height() - 4.0f};
  const float radius = 22.0f;
  if (fill) paint::FillRoundedBox(t, box, radius, Color::FromBytes(10, 34, 22, 240), Color::FromBytes(3, 18, 10, 240));
  if (stroke) {
    paint::StrokeRoundedBox(t, box, radius, 3.0f, kGold);
    // The faint inner line sits 5 pixels further in, and its radius shrinks by the same 5 (22 to
    // 17) so that both corners share a centre.
    const Rect inner{box.x + 5.0f, box.y + 5.0f, box.width - 10.0f, box.height - 10.0f};
    paint::StrokeRoundedBox(t, inner, radius - 5.0f, 1.0f, {kGold.r, kGold.g, kGold.b, 0.3f});
  }
}

void PaintGlow(engine::Texture& t) {
  const float c = t.width() * 0.5f;
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) {
      // Distance is measured in half widths and capped at 1, so the corners stay fully
      // transparent. Alpha falls with the square: about 0.5 in the centre, 0.125 halfway out, 0 at
      // the rim. This expects a square texture.
      const float d = std::min(std::hypot(x + 0.5f - c, y + 0.5f - c) / c, 1.0f);
      const float a = (1.0f - d) * (1.0f - d) * 0.5f;
      t.SetPixel32(x, y, engine::Texture::Pack({1.0f, 1.0f, 1.0f, a}));
    }
}

engine::SpriteSheet MakeStageSheet() {
  engine::SpriteSheet sheet;
  sheet.sprites.push_back(Make("felt", 256, 256, 64.0f, PaintFelt));
  // The reel windows are soft gradients and use 16 pixels per unit, against 64 for the boxes.
  const float ppuReel = 16.0f;
  const float portraitHeight = 2.0f * layout::kPortraitWheelRadius;
  sheet.sprites.push_back(Make("reelPortrait", static_cast<int>(std::lround(12.6f * ppuReel)),
                               static_cast<int>(std::lround(portraitHeight * ppuReel)), portraitHeight,
                               [](engine::Texture& t) { PaintReel(t, true); }));
  // The landscape window is as wide as the wheel (2 radii); its height follows from that.
  const int reelW = static_cast<int>(std::lround(2.0f * layout::kLandscapeWheelRadius * ppuReel));
  // 7.6 units give 121.6 pixels, rounded to 122. The height passed on is therefore 122 / 16 =
  // 7.625, which keeps the scale at exactly 16 and the 576-pixel width at exactly 36 units, two
  // wheel radii.
  const int reelH = static_cast<int>(std::lround(7.6f * ppuReel));
  sheet.sprites.push_back(Make("reelLandscape", reelW, reelH, static_cast<float>(reelH) / ppuReel,
                               [](engine::Texture& t) { PaintReel(t, false); }));
  const glm::vec4 border(30.0f);
  sheet.sprites.push_back(Make("panel", 96, 96, 1.5f, [](engine::Texture& t) { PaintPanel(t, false); }, border));
  sheet.sprites.push_back(Make("panelGold", 96, 96, 1.5f, [](engine::Texture& t) { PaintPanel(t, true); }, border));
  const float ppu = layout::kPixelsPerUnit;
  auto px = [ppu](float units) { return static_cast<int>(std::lround(units * ppu)); };
  const glm::vec2 display = layout::kDisplaySize, button = layout::kButtonSize;
  // Fill and border are separate pictures of equal size painted from the same box, so they line up
  // when stacked. 6.6 x 1.3 units become 422 x 83 pixels.
  sheet.sprites.push_back(Make("displayFill", px(display.x), px(display.y), display.y,
                               [](engine::Texture& t) { PaintBox(t, true, false); }));
  sheet.sprites.push_back(Make("displayBorder", px(display.x), px(display.y), display.y,
                               [](engine::Texture& t) { PaintBox(t, false, true); }));
  sheet.sprites.push_back(Make("buttonBox", px(button.x), px(button.y), button.y,
                               [](engine::Texture& t) { PaintBox(t, true, true); }));
  // At 128 pixels per unit the disc itself is 0.25 units across, half the sprite; the rest is room
  // for the halo.
  sheet.sprites.push_back(Make("lamp", 64, 64, 0.5f, [](engine::Texture& t) {
    paint::GlowRoundedBox(t, {16.0f, 16.0f, 32.0f, 32.0f}, 16.0f, 14.0f, {1.0f, 1.0f, 1.0f, 0.45f});
    paint::FillDisc(t, {32.0f, 32.0f}, 16.0f, Color::White());
  }));
  sheet.sprites.push_back(Make("glow", 128, 128, 16.0f, PaintGlow));
  sheet.sprites.push_back(Make("cardSlot", 160, 224, 3.5f, [](engine::Texture& t) {
    const Rect box{3.0f, 3.0f, 154.0f, 218.0f};
    paint::FillRoundedBox(t, box, 16.0f, {1.0f, 1.0f, 1.0f, 0.06f}, {1.0f, 1.0f, 1.0f, 0.03f});
    paint::StrokeRoundedBox(t, box, 16.0f, 3.0f, {1.0f, 1.0f, 1.0f, 0.28f});
  }));
  sheet.sprites.push_back(Make("white", 4, 4, 4.0f / layout::kPixelsPerUnit, [](engine::Texture& t) {
    t.Fill(Color::White());
  }));
  return sheet;
}

}  // namespace

void RegisterStageSprites() { engine::Resources::RegisterSpriteSheet(kStageSheet, MakeStageSheet); }

// The name must match one given in MakeStageSheet exactly. Callers have to handle a null result,
// which also comes back when the sheet itself cannot be loaded.
std::shared_ptr<engine::Sprite> StageSprite(const std::string& spriteName) {
  auto sheet = engine::Resources::LoadSpriteSheet(kStageSheet);
  return sheet ? sheet->Find(spriteName) : nullptr;
}

}  // namespace content
