/*
 * Turns a sprite into textured triangles and reports the world box they cover. LocalBox gives
 * bounds() and Render() the same unflipped box, and Render() then adds one quad or a grid of nine
 * pieces. Flipping changes the sign of positions only, so the picture mirrors about the pivot
 * while texture coordinates stay with their corners.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/render/render_device.h"
#include "engine/render/texture.h"

namespace engine {

void SpriteRenderer::LocalBox(glm::vec2& lo, glm::vec2& hi) const {
  if (!sprite) {
    lo = hi = glm::vec2(0.0f);
    return;
  }
  // Both sides of size must be positive; otherwise the sprite's own size is used.
  if (drawMode == SpriteDrawMode::Sliced && size.x > 0.0f && size.y > 0.0f) {
    lo = -sprite->pivot * size;
    hi = (glm::vec2(1.0f) - sprite->pivot) * size;
    return;
  }
  lo = sprite->localMin();
  hi = sprite->localMax();
}

Bounds SpriteRenderer::bounds() const {
  glm::vec2 lo, hi;
  LocalBox(lo, hi);
  const glm::vec2 flip(flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f);
  const glm::vec2 a = lo * flip, b = hi * flip;
  // A flip swaps the ends of an axis: -1 to 3 becomes 1 to -3, and min and max put it back in
  // order as -3 to 1.
  return TransformBounds(transform().localToWorldMatrix(), {glm::min(a, b), 0.0f}, {glm::max(a, b), 0.0f});
}

void SpriteRenderer::Render(DrawList& list) {
  if (!sprite || !sprite->texture || sprite->rect.width <= 0.0f || sprite->rect.height <= 0.0f) return;
  const Color c = color * materialColor();
  if (c.a <= 0.0f) return;
  glm::vec2 lo, hi;
  LocalBox(lo, hi);
  const glm::vec2 uv0 = sprite->uvMin(), uv1 = sprite->uvMax();
  const glm::vec2 flip(flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f);
  const glm::mat4 model = transform().localToWorldMatrix();

  // Sliced drawing without any border needs no grid: a single quad stretched over the box from
  // LocalBox looks the same.
  const bool sliced = drawMode == SpriteDrawMode::Sliced && glm::any(glm::greaterThan(sprite->border, glm::vec4(0.0f)));
  if (!sliced) {
    const DrawVertex quad[4] = {
        {{lo.x * flip.x, lo.y * flip.y, 0.0f}, {uv0.x, uv0.y}, c},
        {{hi.x * flip.x, lo.y * flip.y, 0.0f}, {uv1.x, uv0.y}, c},
        {{hi.x * flip.x, hi.y * flip.y, 0.0f}, {uv1.x, uv1.y}, c},
        {{lo.x * flip.x, hi.y * flip.y, 0.0f}, {uv0.x, uv1.y}, c},
    };
    list.AddQuad(sprite->texture.get(), model, quad);
    return;
  }

  // Nine pieces: the borders in world units, shrunk together when the drawn size
  // is smaller than the two borders of an axis.
  const float ppu = sprite->pixelsPerUnit;
  glm::vec2 b0(sprite->border.x / ppu, sprite->border.y / ppu);  // left, bottom
  glm::vec2 b1(sprite->border.z / ppu, sprite->border.w / ppu);  // right, top
  const glm::vec2 extent = hi - lo;
  for (int axis = 0; axis < 2; ++axis) {
    const float sum = b0[axis] + b1[axis];
    // Borders of 2 and 1 in an extent of 1.5 are scaled by 0.5 to 1 and 0.5, so they meet and the
    // middle piece has no width.
    if (sum > extent[axis] && sum > 0.0f) {
      b0[axis] *= extent[axis] / sum;
      b1[axis] *= extent[axis] / sum;
    }
  }
  const float tw = static_cast<float>(sprite->texture->width()), th = static_cast<float>(sprite->texture->height());
  const float xs[4] = {lo.x, lo.x + b0.x, hi.x - b1.x, hi.x};
  const float ys[4] = {lo.y, lo.y + b0.y, hi.y - b1.y, hi.y};
  // The texture is cut at the full border widths even when the drawn borders were shrunk, so a
  // squeezed border is scaled down and not cropped.
  const float us[4] = {uv0.x, uv0.x + sprite->border.x / tw, uv1.x - sprite->border.z / tw, uv1.x};
  const float vs[4] = {uv0.y, uv0.y + sprite->border.y / th, uv1.y - sprite->border.w / th, uv1.y};
  DrawVertex v[16];
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) v[j * 4 + i] = {{xs[i] * flip.x, ys[j] * flip.y, 0.0f}, {us[i], vs[j]}, c};
  int idx[54];
  int n = 0;
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      const int a = j * 4 + i;
      // Vertices run in rows of four, so a + 1 is the next column and a + 4 the next row. The
      // middle cell (i = 1, j = 1) has a = 5 and gives triangles 5, 6, 10 and 5, 10, 9.
      const int q[6] = {a, a + 1, a + 5, a, a + 5, a + 4};
      for (int k : q) idx[n++] = k;
    }
  }
  list.Add(sprite->texture.get(), model, v, 16, idx, 54);
}

}  // namespace engine
