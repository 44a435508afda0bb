/*
 * Turns a string into positioned glyphs and then into textured quads, in two cached stages. Layout
 * works in ems and runs again only when the text or a field of Key changes; every query and Render
 * calls it first. BuildQuads then looks up atlas glyphs for one raster size and colour, and Render
 * repeats it when layoutVersion_ or another of its inputs has moved on. The em size enters last,
 * as a scale on bounds and on the draw matrix.
 */
#include "engine/text/text_mesh.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/app/log.h"
#include "engine/render/material.h"
#include "engine/text/rich_text.h"

namespace engine {

namespace {

// Bit 0 of FontStyle is bold and bit 1 is italic, so each helper changes its own bit and keeps the
// other.
FontStyle WithBold(FontStyle s, bool on) {
  const int v = (static_cast<int>(s) & ~1) | (on ? 1 : 0);
  return static_cast<FontStyle>(v);
}
FontStyle WithItalic(FontStyle s, bool on) {
  const int v = (static_cast<int>(s) & ~2) | (on ? 2 : 0);
  return static_cast<FontStyle>(v);
}

}  // namespace

float TextMesh::emSize() const {
  const int size = fontSize > 0 ? fontSize : defaultFontSize();
  // With characterSize 1 and the default size of 13, one em is 1.3 units.
  return characterSize * static_cast<float>(size) * 0.1f;
}

Font* TextMesh::ResolvedFont() const {
  if (font) return font.get();
  // Looked up once and shared by every text without its own font; a null result is kept as well.
  static const std::shared_ptr<Font> fallback = Font::Default();
  return fallback.get();
}

int TextMesh::lineCount() const {
  Layout();
  return layout_.lines;
}

void TextMesh::Layout() const {
  // Colour and offsetZ are left out because they do not move glyphs within the layout; Render
  // compares them itself. A new field that affects placement must be added to Key, or changing it
  // leaves the old layout in use.
  const Key key{ResolvedFont(), fontSize, anchor, alignment, lineSpacing, tabSize, fontStyle, richText};
  if (laidOut_ && key == key_ && keyText_ == text) return;
  key_ = key;
  keyText_ = text;
  laidOut_ = true;
  ++layoutVersion_;
  layout_.glyphs.clear();
  layout_.min = layout_.max = glm::vec2(0.0f);
  layout_.lines = 0;
  Font* f = key_.font;
  if (!f) return;

  struct Line {
    size_t first = 0, count = 0;
    float width = 0.0f;
    float ascent = 0.0f, descent = 0.0f, height = 0.0f;
  };
  std::vector<Line> lines(1);
  const int baseSize = fontSize > 0 ? fontSize : defaultFontSize();

  std::vector<Color> colors;
  std::vector<float> sizes;
  std::vector<float> offsets;
  FontStyle style = fontStyle;
  int bold = 0, italic = 0;
  float pen = 0.0f;
  uint32_t previous = 0;

  auto closeLine = [&](Line& line) {
    const float scale = sizes.empty() ? 1.0f : sizes.back();
    if (line.count == 0) {  // an empty line still takes the height of the size in force
      line.ascent = f->ascent(style) * scale;
      line.descent = f->descent(style) * scale;
      line.height = f->lineHeight(style) * scale;
    }
  };

  const std::string& s = keyText_;
  size_t i = 0;
  while (i < s.size()) {
    if (key_.rich && s[i] == '<') {
      const size_t close = s.find('>', i);
      if (close != std::string::npos) {
        std::string tag, value;
        SplitRichTag(s.substr(i + 1, close - i - 1), tag, value);
        bool known = true;
        float number = 0.0f;
        if (tag == "color") {
          Color c;
          if ((known = ParseRichColor(value, c))) colors.push_back(c);
        } else if (tag == "/color") {
          if (!colors.empty()) colors.pop_back();
        } else if (tag == "size") {
          const float current = sizes.empty() ? 1.0f : sizes.back();
          if ((known = ParseRichSize(value, current, static_cast<float>(baseSize), number))) sizes.push_back(number);
        } else if (tag == "/size") {
          if (!sizes.empty()) sizes.pop_back();
        } else if (tag == "voffset") {
          std::string v = value;
          // Needs more than two characters, so a bare "em" is kept and fails as a number.
          if (v.size() > 2 && v.substr(v.size() - 2) == "em") v.resize(v.size() - 2);
          if ((known = ParseRichNumber(v, number))) offsets.push_back(number);
        } else if (tag == "/voffset") {
          if (!offsets.empty()) offsets.pop_back();
        } else if (tag == "b" || tag == "/b") {
          // Counting lets bold tags nest, and the floor of 0 stops a stray closing tag from
          // cancelling a later opening one. A bold fontStyle stays bold whatever the tags say.
          bold = std::max(0, bold + (tag == "b" ? 1 : -1));
          style = WithBold(style, bold > 0 || (static_cast<int>(fontStyle) & 1));
        } else if (tag == "i" || tag == "/i") {
          italic = std::max(0, italic + (tag == "i" ? 1 : -1));
          style = WithItalic(style, italic > 0 || (static_cast<int>(fontStyle) & 2));
        } else if (tag == "br") {
          closeLine(lines.back());
          lines.push_back({layout_.glyphs.size()});
          pen = 0.0f;
          previous = 0;
        } else {
          known = false;
        }
        // A tag with an unknown name or an unreadable value is not skipped: its '<' is laid out as
        // a character and scanning goes on right after it.
        if (known) {
          i = close + 1;
          continue;
        }
      }
    }
    const uint32_t cp = NextCodepoint(s, i);
    // Dropping '\r' makes "\r\n" a single line break.
    if (cp == '\r') continue;
    if (cp == '\n') {
      closeLine(lines.back());
      lines.push_back({layout_.glyphs.size()});
      pen = 0.0f;
      previous = 0;
      continue;
    }
    const float scale = sizes.empty() ? 1.0f : sizes.back();
    Line& line = lines.back();
    line.ascent = std::max(line.ascent, f->ascent(style) * scale);
    line.descent = std::max(line.descent, f->descent(style) * scale);
    line.height = std::max(line.height, f->lineHeight(style) * scale);
    if (cp == '\t') {
      pen += static_cast<float>(std::max(0, tabSize)) * f->Advance(style, ' ') * scale;
      previous = 0;
      continue;
    }
    pen += f->Kerning(style, previous, cp) * scale;
    const bool tagged = !colors.empty();
    // Positions are provisional: x starts from the line's own left edge and y holds only the
    // voffset. The final loop adds alignment, baseline and anchor once all widths and heights are
    // known.
    layout_.glyphs.push_back({cp, style, pen, offsets.empty() ? 0.0f : offsets.back(), scale,
                              tagged ? colors.back() : Color::White(), tagged});
    ++line.count;
    pen += f->Advance(style, cp) * scale;
    // Trailing spaces do not count towards the width a line is aligned by.
    if (cp != ' ') line.width = pen;
    previous = cp;
  }
  closeLine(lines.back());

  // Baselines from the top (y = 0) down.
  float width = 0.0f;
  for (const Line& l : lines) width = std::max(width, l.width);
  std::vector<float> baselines(lines.size());
  for (size_t k = 0; k < lines.size(); ++k)
    baselines[k] = k == 0 ? -lines[0].ascent : baselines[k - 1] - LineAdvance(lines[k].height);
  const float bottom = baselines.back() - lines.back().descent;
  const float height = -bottom;

  const int a = static_cast<int>(anchor);
  // Anchors are numbered row by row, so the remainder by 3 is the column and the quotient the row.
  // LowerCenter is 7: column 1 shifts left by half the width, row 2 raises the block until its
  // bottom is at y = 0.
  const float ax = (a % 3 == 0) ? 0.0f : (a % 3 == 1) ? -width * 0.5f : -width;
  const float ay = (a / 3 == 0) ? 0.0f : (a / 3 == 1) ? height * 0.5f : height;
  for (size_t k = 0; k < lines.size(); ++k) {
    const Line& l = lines[k];
    const float align = alignment == TextAlignment::Left ? 0.0f
                        : alignment == TextAlignment::Center ? (width - l.width) * 0.5f
                                                              : width - l.width;
    for (size_t g = l.first; g < l.first + l.count; ++g) {
      PlacedGlyph& pg = layout_.glyphs[g];
      pg.x += ax + align;
      pg.y = baselines[k] + ay + pg.y;
    }
  }
  layout_.lines = static_cast<int>(lines.size());
  layout_.min = {ax, bottom + ay};
  layout_.max = {ax + width, ay};
  // Empty text still counts as one line but has no extent, so its box collapses to the origin.
  if (s.empty()) layout_.min = layout_.max = glm::vec2(0.0f);
}

Bounds TextMesh::localBounds() const {
  Layout();
  const float em = emSize();
  Bounds b;
  // offsetZ is already in local units, so only x and y are scaled by em.
  b.SetMinMax({layout_.min * em, offsetZ}, {layout_.max * em, offsetZ});
  return b;
}

Bounds TextMesh::bounds() const {
  const Bounds local = localBounds();
  return TransformBounds(transform().localToWorldMatrix(), local.min(), local.max());
}

void TextMesh::BuildQuads(Font& f, int pixelSize, const Color& base) {
  vertices_.clear();
  indices_.clear();
  runs_.clear();
  const float em = emSize();
  // Render's matrix scales z by em too, so dividing here cancels that out.
  const float z = em > 0.0f ? offsetZ / em : 0.0f;
  for (const PlacedGlyph& g : layout_.glyphs) {
    if (g.codepoint == ' ' || g.scale <= 0.0f) continue;
    const int size = Font::RasterSize(static_cast<float>(pixelSize) * g.scale);
    const Font::RasterGlyph* r = f.Raster(g.style, g.codepoint, size);
    if (!r) continue;
    // A tag's colour replaces the text's, but never shows more opaque than it.
    Color c = base;
    if (g.tagged) c = {g.tagColor.r, g.tagColor.g, g.tagColor.b, std::min(g.tagColor.a, base.a)};
    const glm::vec2 lo = glm::vec2(g.x, g.y) + r->boxMin * g.scale;
    const glm::vec2 hi = glm::vec2(g.x, g.y) + r->boxMax * g.scale;
    // Successive glyphs on the same atlas share a run. Indices count from the start of the whole
    // vertex array, which is why Render passes all vertices with every run.
    if (runs_.empty() || runs_.back().texture != r->atlas) runs_.push_back({r->atlas, indices_.size(), 0});
    const int v = static_cast<int>(vertices_.size());
    vertices_.push_back({{lo.x, lo.y, z}, {r->uvMin.x, r->uvMin.y}, c});
    vertices_.push_back({{hi.x, lo.y, z}, {r->uvMax.x, r->uvMin.y}, c});
    vertices_.push_back({{hi.x, hi.y, z}, {r->uvMax.x, r->uvMax.y}, c});
    vertices_.push_back({{lo.x, hi.y, z}, {r->uvMin.x, r->uvMax.y}, c});
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(v + k);
    runs_.back().indexCount += 6;
  }
}

void TextMesh::Render(DrawList& list) {
  Layout();
  Font* f = key_.font;
  if (!f || layout_.glyphs.empty()) return;
  const Color base = color * materialColor();
  if (base.a <= 0.0f) return;
  const float em = emSize();
  if (em <= 0.0f) return;
  // Raster size from how large one em appears through this camera.
  const glm::mat4 model = transform().localToWorldMatrix();
  // The length of the matrix's y column is the object's vertical scale, whatever its rotation.
  const float scaleY = glm::length(glm::vec3(model[1]));
  const int pixelSize = Font::RasterSize(em * scaleY * list.PixelsPerUnit(glm::vec3(model[3])));
  // Layout has raised layoutVersion_ to at least 1 by now, so the first draw always builds.
  // RasterSize picks from a short list, so small camera movements usually keep the same quads.
  if (quadsVersion_ != layoutVersion_ || quadsPixelSize_ != pixelSize || !(quadsColor_ == base) || quadsZ_ != offsetZ) {
    BuildQuads(*f, pixelSize, base);
    quadsVersion_ = layoutVersion_;
    quadsPixelSize_ = pixelSize;
    quadsColor_ = base;
    quadsZ_ = offsetZ;
  }
  const glm::mat4 scaled = model * glm::mat4(glm::vec4(em, 0, 0, 0), glm::vec4(0, em, 0, 0), glm::vec4(0, 0, em, 0),
                                             glm::vec4(0, 0, 0, 1));
  for (const Run& run : runs_)
    list.Add(run.texture, scaled, vertices_.data(), vertices_.size(), indices_.data() + run.firstIndex, run.indexCount);
}

}  // namespace engine
