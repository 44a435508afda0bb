/*
 * Blends a gradient into a graphic's quads by splitting them where keys fall and multiplying the
 * key colours into their corners. SetKeys sorts the keys, an order Evaluate relies on, and marks
 * the Graphic dirty. On its next rebuild Graphic::Quads passes the fresh quads through
 * ModifyQuads, which calls Evaluate at both edges of each piece.
 */
#include "engine/canvas/gradient.h"

#include <algorithm>

namespace engine {

// Also runs on enable and disable: Quads skips a disabled modifier, but only a rebuild makes that
// visible.
void Gradient::Redraw() {
  if (auto* g = gameObject().GetComponent<Graphic>()) g->SetVerticesDirty();
}

void Gradient::SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys) {
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
  std::sort(colorKeys_.begin(), colorKeys_.end(), [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
  std::sort(alphaKeys_.begin(), alphaKeys_.end(), [](const AlphaKey& a, const AlphaKey& b) { return a.time < b.time; });
  Redraw();
}

Color Gradient::Evaluate(float t) const {
  Color c = Color::White();
  if (!colorKeys_.empty()) {
    c = colorKeys_.front().color;
    for (size_t i = 0; i < colorKeys_.size(); ++i) {
      // The first key at or after t ends the search, so t lies between keys i - 1 and i. With keys
      // at 0.2 and 0.6, t = 0.3 gives 0.1 / 0.4 = 0.25 of the way. Before the first key its colour
      // holds, past the last one the last colour stays.
      if (t <= colorKeys_[i].time) {
        if (i > 0) {
          const ColorKey& a = colorKeys_[i - 1];
          const ColorKey& b = colorKeys_[i];
          const float span = b.time - a.time;
          c = Color::Lerp(a.color, b.color, span > 0.0f ? (t - a.time) / span : 1.0f);
        } else {
          c = colorKeys_[i].color;
        }
        break;
      }
      c = colorKeys_[i].color;
    }
  }
  float alpha = 1.0f;
  if (!alphaKeys_.empty()) {
    alpha = alphaKeys_.front().alpha;
    for (size_t i = 0; i < alphaKeys_.size(); ++i) {
      if (t <= alphaKeys_[i].time) {
        if (i > 0) {
          const AlphaKey& a = alphaKeys_[i - 1];
          const AlphaKey& b = alphaKeys_[i];
          const float span = b.time - a.time;
          alpha = a.alpha + (b.alpha - a.alpha) * (span > 0.0f ? (t - a.time) / span : 1.0f);
        } else {
          alpha = alphaKeys_[i].alpha;
        }
        break;
      }
      alpha = alphaKeys_[i].alpha;
    }
  }
  // Alpha comes from the alpha keys alone; the alpha inside a colour key is overwritten.
  c.a = alpha;
  return c;
}

void Gradient::ModifyQuads(std::vector<CanvasQuad>& quads, const Rect& rect) {
  const bool vertical = direction == Direction::Vertical;
  // y grows upwards, so vertical time starts at the top edge: with y = 10 and height = 40, v = 20
  // gives (50 - 20) / 40 = 0.75.
  const float start = vertical ? rect.y + rect.height : rect.x;
  const float length = vertical ? rect.height : rect.width;
  if (length <= 0.0f) return;
  // Time along the element at a coordinate: 0 at the top (left), 1 at the bottom (right).
  auto timeAt = [&](float v) { return std::clamp(vertical ? (start - v) / length : (v - start) / length, 0.0f, 1.0f); };
  auto coordAt = [&](float t) { return vertical ? start - t * length : start + t * length; };
  cuts_.clear();
  for (const ColorKey& k : colorKeys_) cuts_.push_back(k.time);
  for (const AlphaKey& k : alphaKeys_) cuts_.push_back(k.time);
  scratch_.clear();
  for (const CanvasQuad& q : quads) {
    const int a = vertical ? 1 : 0;
    const float lo = q.lo[a], hi = q.hi[a];
    // The pieces of the quad between the keys' places.
    float edges[18];
    int n = 0;
    edges[n++] = lo;
    for (float t : cuts_) {
      const float v = coordAt(t);
      // Corner colours can only blend linearly, so a key inside the quad needs a cut of its own.
      // Stopping at 17 entries leaves the last of the 18 places for `hi`.
      if (v > std::min(lo, hi) && v < std::max(lo, hi) && n < 17) edges[n++] = v;
    }
    edges[n++] = hi;
    std::sort(edges, edges + n);
    for (int i = 0; i + 1 < n; ++i) {
      // A colour key and an alpha key at the same time give equal edges; the empty piece between
      // them is dropped.
      if (edges[i + 1] <= edges[i]) continue;
      CanvasQuad piece = q;
      const float span = hi - lo;
      const float f0 = span != 0.0f ? (edges[i] - lo) / span : 0.0f;
      const float f1 = span != 0.0f ? (edges[i + 1] - lo) / span : 1.0f;
      piece.lo[a] = edges[i];
      piece.hi[a] = edges[i + 1];
      piece.uvLo[a] = q.uvLo[a] + (q.uvHi[a] - q.uvLo[a]) * f0;
      piece.uvHi[a] = q.uvLo[a] + (q.uvHi[a] - q.uvLo[a]) * f1;
      const Color c0 = Evaluate(timeAt(edges[i])), c1 = Evaluate(timeAt(edges[i + 1]));
      // Corners 0, 1 at the low edge of the axis, 2, 3 at the high; across x, 0 and 3 low.
      if (vertical) {
        piece.colors[0] = q.colors[0] * c0;
        piece.colors[1] = q.colors[1] * c0;
        piece.colors[2] = q.colors[2] * c1;
        piece.colors[3] = q.colors[3] * c1;
      } else {
        piece.colors[0] = q.colors[0] * c0;
        piece.colors[3] = q.colors[3] * c0;
        piece.colors[1] = q.colors[1] * c1;
        piece.colors[2] = q.colors[2] * c1;
      }
      scratch_.push_back(piece);
    }
  }
  // The old buffer stays in scratch_, so its capacity serves the next call.
  quads.swap(scratch_);
}

}  // namespace engine
