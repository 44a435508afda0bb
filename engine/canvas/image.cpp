/*
 * Builds the quads of an image from its sprite, its type and the rectangle it is given. Populate
 * emits a plain coloured quad when there is no sprite, one textured quad for a simple image, or up
 * to nine for a sliced one. It also records the sprite, type and aspect flag it used, which
 * ContentChanged compares with the current ones.
 */
#include "engine/canvas/image.h"

#include <algorithm>

#include "engine/canvas/rect_transform.h"
#include "engine/render/texture.h"

namespace engine {

glm::vec2 Image::nativeSize() const {
  if (!sprite || sprite->pixelsPerUnit <= 0.0f) return glm::vec2(0.0f);
  // At a multiplier of 1, a sprite 200 pixels wide with 200 pixels per unit gives k = 0.5, so 100
  // canvas units; the floor on the multiplier prevents a division by zero.
  const float k = 100.0f / sprite->pixelsPerUnit / std::max(pixelsPerUnitMultiplier, 1e-4f);
  return {sprite->rect.width * k, sprite->rect.height * k};
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite) return;
  const glm::vec2 s = nativeSize();
  rt->SetSizeWithCurrentAnchors(0, s.x);
  rt->SetSizeWithCurrentAnchors(1, s.y);
}

bool Image::ContentChanged() const {
  return sprite.get() != builtSprite_ || type != builtType_ || preserveAspect != builtAspect_;
}

void Image::Populate(std::vector<CanvasQuad>& out, const Rect& r, float /*pixelsPerUnit*/) {
  // Recorded before the early returns, so a build that yields no quads still counts as current.
  builtSprite_ = sprite.get();
  builtType_ = type;
  builtAspect_ = preserveAspect;
  const Color c = finalColor();
  glm::vec2 lo(r.x, r.y), hi(r.x + r.width, r.y + r.height);
  Texture* tex = sprite && sprite->texture ? sprite->texture.get() : nullptr;
  if (!tex) {
    if (sprite) return;  // a sprite without pixels draws nothing
    AddQuad(out, lo, hi, {0, 0}, {1, 1}, c, nullptr);
    return;
  }
  const glm::vec2 uv0 = sprite->uvMin(), uv1 = sprite->uvMax();
  // A sliced sprite with no border takes the single-quad path, where preserveAspect applies.
  const bool sliced = type == Type::Sliced && glm::any(glm::greaterThan(sprite->border, glm::vec4(0.0f)));
  if (!sliced) {
    const glm::vec2 native = nativeSize();
    if (preserveAspect && native.x > 0.0f && native.y > 0.0f && r.width > 0.0f && r.height > 0.0f) {
      // The smaller ratio fits both axes: 200x100 in a 100x100 rectangle scales by 0.5 to 100x50,
      // leaving 25 units above and below.
      const glm::vec2 size = native * std::min(r.width / native.x, r.height / native.y);
      lo += (hi - lo - size) * 0.5f;
      hi = lo + size;
    }
    AddQuad(out, lo, hi, uv0, uv1, c, tex);
    return;
  }
  // Nine pieces; borders in canvas units, shrunk together when the rectangle is
  // smaller than two borders.
  const float k = 100.0f / sprite->pixelsPerUnit / std::max(pixelsPerUnitMultiplier, 1e-4f);
  glm::vec2 b0(sprite->border.x * k, sprite->border.y * k), b1(sprite->border.z * k, sprite->border.w * k);
  const glm::vec2 extent = hi - lo;
  // Each axis shrinks separately: borders of 30 and 30 in a width of 40 become 20 each, leaving no
  // middle column.
  for (int a = 0; a < 2; ++a) {
    const float sum = b0[a] + b1[a];
    if (sum > extent[a] && sum > 0.0f) {
      b0[a] *= extent[a] / sum;
      b1[a] *= extent[a] / sum;
    }
  }
  const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
  const float xs[4] = {lo.x, lo.x + b0.x, hi.x - b1.x, hi.x};
  const float ys[4] = {lo.y, lo.y + b0.y, hi.y - b1.y, hi.y};
  // Texture cuts use the unscaled border in texels, so shrunken borders still show their whole
  // artwork.
  const float us[4] = {uv0.x, uv0.x + sprite->border.x / tw, uv1.x - sprite->border.z / tw, uv1.x};
  const float vs[4] = {uv0.y, uv0.y + sprite->border.y / th, uv1.y - sprite->border.w / th, uv1.y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      AddQuad(out, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, c, tex);
    }
}

}  // namespace engine
