/*
 * Paints the popups' box, edge and check box sprites in code instead of reading image files.
 * RegisterMenuSprites must run first, as it ties the sheet's name to the function that paints it;
 * MenuSprite then loads the sheet by that name and picks a sprite from it.
 */
#include "content/menu_sprites.h"

#include <functional>

#include "content/paint.h"
#include "engine/app/resources.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace content {
namespace {

// Painted at twice the canvas's units, so corners stay smooth on high-dpi canvases.
constexpr float kPixelsPerUnit = 200.0f;

// The painter fills the texture before Apply, and the sprite is cut from the whole of it. One
// border width serves all four sides: 32 on a side of 96 leaves a middle of 32 to stretch.
std::shared_ptr<engine::Sprite> Make(const std::string& name, int side, float border,
                                     const std::function<void(engine::Texture&)>& painter) {
  auto t = std::make_shared<engine::Texture>(side, side);
  t->name = name;
  painter(*t);
  t->Apply();
  auto s = engine::Sprite::Create(t, engine::Rect{0.0f, 0.0f, static_cast<float>(side), static_cast<float>(side)},
                                  {0.5f, 0.5f}, kPixelsPerUnit, glm::vec4(border));
  s->name = name;
  return s;
}

engine::SpriteSheet MakeMenuSheet() {
  engine::SpriteSheet sheet;
  const engine::Color white = engine::Color::White();
  // One pixel stays free around the box. Corners end 1 + 24 = 25 pixels in, inside the border of
  // 32, so stretching does not bend them.
  const engine::Rect box{1.0f, 1.0f, 94.0f, 94.0f};
  sheet.sprites.push_back(Make("menuBox", 96, 32.0f, [&](engine::Texture& t) {
    paint::FillRoundedBox(t, box, 24.0f, white, white);
  }));
  sheet.sprites.push_back(Make("menuEdge", 96, 32.0f, [&](engine::Texture& t) {
    paint::StrokeRoundedBox(t, box, 24.0f, 4.0f, white);
  }));
  sheet.sprites.push_back(Make("checkBox", 64, 24.0f, [&](engine::Texture& t) {
    paint::StrokeRoundedBox(t, {2.0f, 2.0f, 60.0f, 60.0f}, 12.0f, 5.0f, white);
  }));
  return sheet;
}

}  // namespace

void RegisterMenuSprites() { engine::Resources::RegisterSpriteSheet(kMenuSheet, MakeMenuSheet); }

// Gives null when the sheet cannot be loaded.
std::shared_ptr<engine::Sprite> MenuSprite(const std::string& spriteName) {
  auto sheet = engine::Resources::LoadSpriteSheet(kMenuSheet);
  return sheet ? sheet->Find(spriteName) : nullptr;
}

}  // namespace content
