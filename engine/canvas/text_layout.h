#pragma once
// Lays out canvas text: rich-text tags, word wrap within a width, alignment of
// the lines among themselves. Positions are in canvas units from the box's top
// left corner, y up (so lines go to negative y).
//
// Tags: <color=#RRGGBB[AA]> or a name, <size=N%>, <size=N>, <size=+N>/<size=-N>,
// <b>, <i>, <voffset=Nem>, <margin=N%> / <margin=N> (left and right margin, a
// share of the width or canvas units), <br>; each closed by its </tag>. A tag it
// does not know stays as text.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/text/font.h"

namespace engine {


struct TextLayoutSettings {
  float fontSize = 24.0f;  // canvas units per em
  FontStyle style = FontStyle::Normal;
  bool rich = true;
  bool wrap = true;
  float width = 0.0f;       // the box's width; wrapping and margins need it
  int horizontal = 0;       // 0 left, 1 centre, 2 right
  float lineSpacing = 0.0f;  // added between lines, in ems
  bool operator==(const TextLayoutSettings&) const = default;
};

struct LaidGlyph {
  uint32_t codepoint;
  FontStyle style;
  float x, y;      // pen on the baseline
  float size;      // canvas units per em of this glyph
  Color tagColor;
  bool tagged;
  int byteIndex;   // where the character starts in the text
};

struct TextLayoutResult {
  std::vector<LaidGlyph> glyphs;
  float width = 0.0f;   // the widest line
  float height = 0.0f;  // from the first line's top to the last line's bottom
  int lines = 0;
  // Baseline, top and bottom of each line, for carets.
  struct Line {
    size_t first = 0, count = 0;
    float baseline = 0.0f, top = 0.0f, bottom = 0.0f, left = 0.0f;
  };
  std::vector<Line> lineInfo;
};

// `out` keeps its buffers' capacity between calls.
void LayoutCanvasText(Font& font, const std::string& text, const TextLayoutSettings& settings, TextLayoutResult& out);

}  // namespace engine
