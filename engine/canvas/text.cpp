/*
 * Lays out a string in its element's rectangle, draws it as one quad per visible glyph, and
 * answers where things stand: the text's box, caret places, preferred sizes. Layout() is the hub:
 * whatever reads `layout_` calls it first, and it works again only when its stored key no longer
 * matches. Sizes at other widths go through `measure_`, so asking for them leaves the drawn layout
 * alone. Redrawing hangs on two counters: Layout() raises `layoutVersion_`, Populate() copies it
 * to `builtVersion_`, and ContentChanged() compares them.
 */
#include "engine/canvas/text.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/rect_transform.h"

namespace engine {

// The default font is fetched once, at first need, and the static pointer keeps it alive, so the
// raw pointer stays good. It can be null, and callers test for that.
Font* Text::ResolvedFont() const {
  if (font) return font.get();
  static const std::shared_ptr<Font> fallback = Font::Default();
  return fallback.get();
}

namespace {

// Whether a wrapped layout had to break a word that is wider than the line.
bool BreaksAWord(const TextLayoutResult& layout, const std::string& text) {
  // Judges each line after the first by the byte before its first glyph. "ab cd" broken before the
  // c finds a blank at byte 2 and is fine; "abcd" broken before the c finds the b, so a word was
  // split.
  for (size_t i = 1; i < layout.lineInfo.size(); ++i) {
    const TextLayoutResult::Line& line = layout.lineInfo[i];
    if (line.count == 0) continue;
    const auto at = static_cast<size_t>(layout.glyphs[line.first].byteIndex);
    if (at > 0 && at <= text.size() && text[at - 1] != ' ' && text[at - 1] != '\n') return true;
  }
  return false;
}

}  // namespace

TextLayoutSettings Text::Settings(float width) const {
  TextLayoutSettings s;
  s.fontSize = fontSize;
  s.style = fontStyle;
  s.rich = richText;
  s.wrap = wordWrap;
  s.width = width;
  // The anchors count row by row through a 3 by 3 grid: 5 gives column 2 (right) here and row 1
  // (middle) in Origin().
  s.horizontal = static_cast<int>(alignment) % 3;
  s.lineSpacing = lineSpacing;
  return s;
}

void Text::Layout() const {
  const RectTransform* rt = RectTransform::Of(gameObject());
  const float width = rt ? rt->rect().width : 0.0f;
  const float height = rt ? rt->rect().height : 0.0f;
  const TextLayoutSettings settings = Settings(width);
  Font* f = ResolvedFont();
  const bool fits = minFontSize > 0.0f;
  // The height takes part only when shrinking to fit is on, since wrapping depends on the width
  // alone; otherwise a change of height costs no new layout.
  if (laidOut_ && settings == key_ && f == keyFont_ && keyText_ == text && (!fits || height == keyHeight_)) return;
  key_ = settings;
  keyFont_ = f;
  keyText_ = text;
  keyHeight_ = height;
  laidOut_ = true;
  // Raised before the font test, so that losing the font also counts as a change and the old
  // glyphs are dropped.
  ++layoutVersion_;
  if (!f) {
    layout_ = {};
    return;
  }
  LayoutCanvasText(*f, keyText_, key_, layout_);
  if (!fits || width <= 0.0f) return;
  // Only when the text or its rectangle changed, a step of a unit at a time.
  constexpr float kSlack = 0.5f;
  // Shrinks a copy: `key_` must keep the full font size, or the next call would find a mismatch
  // and lay out again each time.
  TextLayoutSettings smaller = key_;
  while (smaller.fontSize > minFontSize &&
         (layout_.width > width + kSlack || (height > 0.0f && layout_.height > height + kSlack) ||
          (smaller.wrap && BreaksAWord(layout_, keyText_)))) {
    // The last step is cut to land on the minimum: from 24.5 with a minimum of 22 the sizes are
    // 23.5, 22.5, 22. There the loop ends, even if the text still sticks out.
    smaller.fontSize = std::max(minFontSize, smaller.fontSize - 1.0f);
    LayoutCanvasText(*f, keyText_, smaller, layout_);
  }
}

// Reads `layout_`, so Layout() must have run. In a rectangle from y 0 to 100, a text 40 high gets
// its top at 100 (upper), 70 (middle) or 40 (lower).
glm::vec2 Text::Origin(const Rect& r) const {
  const int v = static_cast<int>(alignment) / 3;
  const float h = text.empty() ? 0.0f : layout_.height;
  const float top = v == 0 ? r.y + r.height : v == 1 ? r.y + (r.height + h) * 0.5f : r.y + h;
  return {r.x, top};
}

Rect Text::textBounds() const {
  Layout();
  const RectTransform* rt = RectTransform::Of(gameObject());
  const Rect r = rt ? rt->rect() : Rect{};
  const glm::vec2 o = Origin(r);
  if (text.empty()) return {o.x, o.y, 0.0f, 0.0f};
  // The first line sets both edges instead of being compared with these zeros: a single centred
  // line from 30 to 70 must give 30, not 0, as its left edge.
  float x0 = 0.0f, x1 = 0.0f;
  bool any = false;
  for (const auto& l : layout_.lineInfo) {
    // A wrapped line's closing blank is not drawn.
    size_t count = l.count;
    while (count > 1 && layout_.glyphs[l.first + count - 1].codepoint == ' ') --count;
    if (count == 0) continue;
    const LaidGlyph& first = layout_.glyphs[l.first];
    const LaidGlyph& last = layout_.glyphs[l.first + count - 1];
    // The font needs no null test here: without one Layout() leaves no lines and the loop does not
    // run.
    const float right = last.x + ResolvedFont()->Advance(last.style, last.codepoint) * last.size;
    x0 = any ? std::min(x0, first.x) : first.x;
    x1 = any ? std::max(x1, right) : right;
    any = true;
  }
  return {o.x + x0, o.y - layout_.height, x1 - x0, layout_.height};
}

float Text::preferredWidth() const {
  Font* f = ResolvedFont();
  if (!f || text.empty()) return 0.0f;
  TextLayoutSettings s = Settings(0.0f);
  s.wrap = false;
  // Uses the full `fontSize`, whatever shrinking did to the drawn text. The zero width cannot wrap
  // anything because wrapping was just switched off.
  LayoutCanvasText(*f, text, s, measure_);
  return measure_.width;
}

float Text::PreferredHeightFor(float width) const {
  Font* f = ResolvedFont();
  if (!f || text.empty()) return 0.0f;
  LayoutCanvasText(*f, text, Settings(width), measure_);
  return measure_.height;
}

float Text::preferredHeight() const {
  Layout();
  return text.empty() ? 0.0f : layout_.height;
}

int Text::lineCount() const {
  Layout();
  return layout_.lines;
}

// Finds the first glyph that starts at or after the index, so an index inside a tag moves on to
// the next drawn character: in rich "<b>ab</b>", index 0 gives the place of the a, which starts at
// byte 3.
Text::CaretPlace Text::CaretAt(size_t byteIndex) const {
  Layout();
  const RectTransform* rt = RectTransform::Of(gameObject());
  const Rect r = rt ? rt->rect() : Rect{};
  const glm::vec2 o = Origin(r);
  Font* f = ResolvedFont();
  for (size_t li = 0; li < layout_.lineInfo.size(); ++li) {
    const auto& l = layout_.lineInfo[li];
    for (size_t g = l.first; g < l.first + l.count; ++g)
      if (static_cast<size_t>(layout_.glyphs[g].byteIndex) >= byteIndex)
        return {o.x + layout_.glyphs[g].x, o.y + l.top, o.y + l.bottom};
  }
  // With no line to measure, the caret is one `fontSize` tall and hangs from the origin.
  if (layout_.lineInfo.empty()) return {o.x, o.y, o.y - fontSize};
  const auto& l = layout_.lineInfo.back();
  // Past the last glyph the caret stands at that glyph's right edge. An empty last line has no
  // glyph to go by, so the alignment picks the middle or the right side of the rectangle.
  float x = l.left;
  if (l.count > 0 && f) {
    const LaidGlyph& g = layout_.glyphs[l.first + l.count - 1];
    x = g.x + f->Advance(g.style, g.codepoint) * g.size;
  } else if (static_cast<int>(alignment) % 3 == 1) {
    x = r.width * 0.5f;
  } else if (static_cast<int>(alignment) % 3 == 2) {
    x = r.width;
  }
  return {o.x + x, o.y + l.top, o.y + l.bottom};
}

size_t Text::ByteIndexAt(glm::vec2 local) const {
  Layout();
  const RectTransform* rt = RectTransform::Of(gameObject());
  const glm::vec2 o = Origin(rt ? rt->rect() : Rect{});
  Font* f = ResolvedFont();
  size_t best = text.size();
  float bestDistance = 1e30f;
  for (const auto& l : layout_.lineInfo) {
    if (local.y > o.y + l.top + 1e-3f && &l != &layout_.lineInfo.front()) continue;
    for (size_t g = l.first; g < l.first + l.count; ++g) {
      const LaidGlyph& lg = layout_.glyphs[g];
      const float left = o.x + lg.x;
      const float right = left + (f ? f->Advance(lg.style, lg.codepoint) * lg.size : 0.0f);
      if (std::abs(local.x - left) < bestDistance) {
        bestDistance = std::abs(local.x - left);
        best = static_cast<size_t>(lg.byteIndex);
      }
      // Nearer to a glyph's right edge means the boundary after it: for a glyph from 20 to 30, a
      // point at 27 is 3 from the right and 7 from the left, so the next glyph's index is taken,
      // or the text's end after the last one.
      if (std::abs(local.x - right) < bestDistance) {
        bestDistance = std::abs(local.x - right);
        best = g + 1 < layout_.glyphs.size() ? static_cast<size_t>(layout_.glyphs[g + 1].byteIndex) : text.size();
      }
    }
    if (local.y >= o.y + l.bottom) break;
  }
  return best;
}

bool Text::ContentChanged() const {
  // Brings the layout up to date first; otherwise an edited text would not have raised the version
  // yet.
  Layout();
  return builtVersion_ != layoutVersion_;
}

void Text::Populate(std::vector<CanvasQuad>& out, const Rect& r, float pixelsPerUnit) {
  Layout();
  // Recorded before the early returns, so that an empty or fully transparent text also counts as
  // built and is not reported as changed again.
  builtVersion_ = layoutVersion_;
  Font* f = ResolvedFont();
  if (!f || text.empty()) return;
  const Color base = finalColor();
  if (base.a <= 0.0f) return;
  const glm::vec2 o = Origin(r);
  // Within a word the letters stand at the hinted face's whole-pixel advances
  // (even spacing when drawn texel for pixel); every word starts where the layout
  // put it, so wrapping and alignment hold. At small pixel sizes the hinted
  // advances add up wider than the layout's: such a word keeps the layout's
  // places, so it never runs out of the box it was measured for.
  const std::vector<LaidGlyph>& glyphs = layout_.glyphs;
  // A run ends at a blank, at a change of baseline, size or style, or where x stops growing, as it
  // does at the start of a new line.
  auto sameWord = [](const LaidGlyph& a, const LaidGlyph& b) {
    return a.codepoint != ' ' && b.codepoint != ' ' && a.y == b.y && a.size == b.size && a.style == b.style &&
           b.x > a.x;
  };
  auto pixels = [pixelsPerUnit](const LaidGlyph& g) {
    return std::max(1, static_cast<int>(std::lround(g.size * pixelsPerUnit)));
  };
  // Adds up in whole pixels, then converts back to canvas units. An advance of 7 pixels with
  // kerning of -0.04 em at 16 pixels (-0.64, rounded to -1) gives 6 pixels, or 3 units at 2 pixels
  // per unit.
  auto hintedStep = [&](const LaidGlyph& a, const LaidGlyph& b) {
    const int px = pixels(a);
    const float kern = std::round(f->Kerning(b.style, a.codepoint, b.codepoint) * static_cast<float>(px));
    return (static_cast<float>(f->RasterAdvance(a.style, a.codepoint, px)) + kern) / pixelsPerUnit;
  };
  float pen = 0.0f;
  bool hinted = false;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const LaidGlyph& g = glyphs[i];
    const int px = pixels(g);
    if (i > 0 && hinted && sameWord(glyphs[i - 1], g)) {
      pen += hintedStep(glyphs[i - 1], g);
    } else {
      pen = g.x;
      // A new word: hinted only if its last letter starts no later than the layout's.
      hinted = false;
      if (pixelsPerUnit > 0.0f) {
        float end = g.x;
        size_t j = i;
        for (; j + 1 < glyphs.size() && sameWord(glyphs[j], glyphs[j + 1]); ++j)
          end += hintedStep(glyphs[j], glyphs[j + 1]);
        // Half a pixel of overrun is let through: at 1 pixel per unit, a last letter laid out at
        // 40 may start at 40.5 but not at 41. If the test fails, the next letter comes this way
        // too and the rest of the word is tried from there.
        hinted = end <= glyphs[j].x + 0.5f / pixelsPerUnit;
      }
    }
    if (g.codepoint == ' ' || g.size <= 0.0f) continue;
    // The glyph at the pixel size it shows at: drawn texel for pixel.
    const Font::RasterGlyph* raster = f->Raster(g.style, g.codepoint, px);
    if (!raster) continue;
    Color c = base;
    // A tag replaces the colour but can only lower the opacity, so a text faded to 0.3 also fades
    // a part tagged with alpha 1.
    if (g.tagged) c = {g.tagColor.r, g.tagColor.g, g.tagColor.b, std::min(g.tagColor.a, base.a)};
    const glm::vec2 at = o + glm::vec2(pen, g.y);
    // Taken from the rounded pixel size, not from `g.size`, so that quad and raster match: size
    // 10.3 at 2 pixels per unit is 20.6, rasterised at 21, which makes 10.5 units per em.
    const float unit = static_cast<float>(px) / pixelsPerUnit;  // canvas units per em as rasterised
    AddQuad(out, at + raster->boxMin * unit, at + raster->boxMax * unit, raster->uvMin, raster->uvMax, c,
            raster->atlas, true);
  }
}

}  // namespace engine

