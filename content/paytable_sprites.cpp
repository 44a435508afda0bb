/*
 * Paints small white pictures in code and offers them as sprites that callers tint with their own
 * colour. RegisterPaytableSprites hands the sheet's maker to the resources; PaytableSprite then
 * finds a picture in that sheet by name, and SlicedSprite builds a scene object from it. The
 * striped board texture stands apart from the sheet and is made on first use.
 */
#include "content/paytable_sprites.h"

#include <functional>

#include "content/build_helpers.h"
#include "content/paint.h"
#include "engine/app/resources.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace content {
namespace {

using engine::Color;
using engine::Rect;

// `border` is applied to all four sides, in pixels; 0 leaves nothing to slice. The painter runs
// before Apply, so the finished pixels are what gets applied.
std::shared_ptr<engine::Sprite> Make(const std::string& spriteName, int w, int h, float pixelsPerUnit,
                                     const std::function<void(engine::Texture&)>& painter, float border) {
  auto t = std::make_shared<engine::Texture>(w, h);
  t->name = spriteName;
  painter(*t);
  t->Apply();
  auto s = engine::Sprite::Create(t, Rect{0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f},
                                  pixelsPerUnit, glm::vec4(border));
  s->name = spriteName;
  return s;
}

engine::SpriteSheet MakeSheet() {
  engine::SpriteSheet sheet;
  // The box keeps one pixel free on each side. Its corners reach 1 + 18 = 19 pixels in, inside the
  // 24-pixel border, so slicing stretches only straight edges and keeps the corners round.
  const Rect box{1.0f, 1.0f, 62.0f, 62.0f};
  sheet.sprites.push_back(Make(
      "roundBox", 64, 64, 160.0f, [&](engine::Texture& t) { paint::FillRoundedBox(t, box, 18.0f, Color::White(), Color::White()); },
      24.0f));
  sheet.sprites.push_back(Make(
      "roundFrame", 64, 64, 160.0f, [&](engine::Texture& t) { paint::StrokeRoundedBox(t, box, 18.0f, 4.0f, Color::White()); },
      24.0f));
  sheet.sprites.push_back(Make(
      "shine", 8, 64, 64.0f,
      [](engine::Texture& t) { paint::FillGradient(t, {0, 0, 8, 64}, {1, 1, 1, 0.35f}, {1, 1, 1, 0.0f}); }, 0.0f));
  sheet.sprites.push_back(Make(
      "dot", 32, 32, 64.0f, [](engine::Texture& t) { paint::FillDisc(t, {16.0f, 16.0f}, 15.0f, Color::White()); },
      0.0f));
  return sheet;
}

}  // namespace

void RegisterPaytableSprites() { engine::Resources::RegisterSpriteSheet(kPaytableSheet, MakeSheet); }

// Gives null when the sheet cannot be loaded.
std::shared_ptr<engine::Sprite> PaytableSprite(const std::string& spriteName) {
  auto sheet = engine::Resources::LoadSpriteSheet(kPaytableSheet);
  return sheet ? sheet->Find(spriteName) : nullptr;
}

std::shared_ptr<engine::Texture> PaytableLineTexture() {
  // Made once and shared by later callers, so a change to the returned texture shows wherever it
  // is used.
  static std::shared_ptr<engine::Texture> texture = [] {
    auto t = std::make_shared<engine::Texture>(4, 64, Color::White());
    // Half of the 64 rows are grey, the rest stay white: two pitches of 32. Point filtering keeps
    // the border between them sharp, and Repeat lets the pair tile.
    t->FillRect(0, 0, 4, 32, Color{0.78f, 0.78f, 0.78f, 1.0f});
    t->filterMode = engine::FilterMode::Point;
    t->wrapMode = engine::TextureWrapMode::Repeat;
    t->name = "paytableLines";
    t->Apply();
    return t;
  }();
  return texture;
}

engine::SpriteRenderer* SlicedSprite(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                     const char* spriteName, glm::vec2 size, glm::vec3 position, engine::Color color,
                                     int sortingOrder) {
  engine::SpriteRenderer* sr =
      build::Sprite(scene, parent, name, PaytableSprite(spriteName), position, color, sortingOrder);
  // The size in world units stretches the middle of the sprite only in sliced mode, so the two
  // settings belong together.
  sr->drawMode = engine::SpriteDrawMode::Sliced;
  sr->size = size;
  return sr;
}

}  // namespace content
