/*
 * Builds sprites from a texture and a pixel rectangle, and turns that rectangle into texture
 * coordinates. Create cuts the rectangle once; the uv methods use the fields as they are at the
 * call, so a rectangle changed later is not cut again.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/app/log.h"
#include "engine/render/texture.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, glm::vec2 pivot, float pixelsPerUnit,
                                       glm::vec4 border) {
  auto sprite = std::make_shared<Sprite>();
  if (texture) {
    // A rectangle reaching past the texture is cut to it (with a log line).
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    const Rect asked = rect;
    const float x0 = std::clamp(rect.x, 0.0f, w), y0 = std::clamp(rect.y, 0.0f, h);
    // Clamping from x0 and y0 upward keeps the size from going negative. In a texture 64 wide, x =
    // 50 with width 30 becomes 50 to 64, width 14; x = 70 becomes 64 to 64, width 0.
    const float x1 = std::clamp(rect.x + rect.width, x0, w), y1 = std::clamp(rect.y + rect.height, y0, h);
    rect = {x0, y0, x1 - x0, y1 - y0};
    if (!(rect == asked)) Log::Warning("Sprite::Create: the rectangle reaches past the texture " + texture->name);
  }
  sprite->texture = std::move(texture);
  sprite->rect = rect;
  // The pivot is a fraction of the rectangle after cutting, so a cut shifts the pixel it falls on.
  sprite->pivot = pivot;
  // Sprite::size() divides by this value, so zero and negative scales are replaced.
  sprite->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
  sprite->border = border;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
  // Worked out before the call below, since the texture pointer is moved away there.
  const Rect whole{0.0f, 0.0f, texture ? static_cast<float>(texture->width()) : 0.0f,
                   texture ? static_cast<float>(texture->height()) : 0.0f};
  return Create(std::move(texture), whole, {0.5f, 0.5f}, pixelsPerUnit);
}

glm::vec2 Sprite::uvMin() const {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return glm::vec2(0.0f);
  return {rect.x / static_cast<float>(texture->width()), rect.y / static_cast<float>(texture->height())};
}

glm::vec2 Sprite::uvMax() const {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return glm::vec2(1.0f);
  return {(rect.x + rect.width) / static_cast<float>(texture->width()),
          (rect.y + rect.height) / static_cast<float>(texture->height())};
}

}  // namespace engine
