/*
 * Turns a string into positioned glyphs in one walk over the text and one pass over the finished
 * lines. The walk turns tags into stacks of colours, sizes, offsets and margins, places characters
 * at the pen, and on overflow carries the last word to a new line. Until the final pass, x runs
 * from the box's left edge and y holds just the voffset; that pass adds the line's alignment shift
 * and baseline. It pairs metrics[k] with out.lineInfo[k], so the two must grow together.
 */
#include "engine/canvas/text_layout.h"

#include <algorithm>
#include <cctype>

#include "engine/text/rich_text.h"

namespace engine {

namespace {

// Clears the bit before setting it and leaves the other bits alone: style 3 with flag 1 off gives
// 2.
FontStyle WithFlag(FontStyle s, int flag, bool on) {
  return static_cast<FontStyle>((static_cast<int>(s) & ~flag) | (on ? flag : 0));
}

struct Scratch {
  std::vector<Color> colors;
  std::vector<float> sizes, offsets, margins;
};

}  // namespace

void LayoutCanvasText(Font& f, const std::string& s, const TextLayoutSettings& st, TextLayoutResult& out) {
  out.glyphs.clear();
  out.lineInfo.clear();
  out.width = out.height = 0.0f;
  out.lines = 0;
  // Kept between calls so the stacks reuse their memory. They must be cleared here, or a tag left
  // open in the last text would carry over into this one.
  static thread_local Scratch scratch;
  scratch.colors.clear();
  scratch.sizes.clear();
  scratch.offsets.clear();
  scratch.margins.clear();

  struct LineMetrics {
    float ascent = 0.0f, descent = 0.0f, height = 0.0f, width = 0.0f, left = 0.0f;
  };
  std::vector<LineMetrics> metrics;  // small: one per line
  metrics.emplace_back();
  // One line exists from the start, so back() is valid below and an empty text still yields one
  // line.
  out.lineInfo.push_back({});

  FontStyle style = st.style;
  int bold = 0, italic = 0;
  float margin = 0.0f;
  float pen = 0.0f;
  uint32_t previous = 0;
  // The last place the current line may break: the glyph index after a space.
  size_t breakAt = 0;
  bool canBreak = false;

  // The innermost open size as a factor on st.fontSize, 1 when no size tag is open.
  auto scale = [&] { return scratch.sizes.empty() ? 1.0f : scratch.sizes.back(); };
  auto newLine = [&] {
    TextLayoutResult::Line& l = out.lineInfo.back();
    l.count = out.glyphs.size() - l.first;
    LineMetrics& m = metrics.back();
    // A line without glyphs takes its metrics from the current style and size, so blank lines
    // still take up height.
    if (l.count == 0) {
      m.ascent = f.ascent(style) * scale();
      m.descent = f.descent(style) * scale();
      m.height = f.lineHeight(style) * scale();
    }
    metrics.push_back({});
    metrics.back().left = margin;
    out.lineInfo.push_back({out.glyphs.size()});
    pen = margin;
    previous = 0;
    canBreak = false;
  };
  const float wrapRight = st.width;

  size_t i = 0;
  while (i < s.size()) {
    if (st.rich && s[i] == '<') {
      // A '<' with no '>' after it, or a tag whose value does not parse, falls through with i
      // unmoved and is laid out as text, character by character.
      const size_t close = s.find('>', i);
      if (close != std::string::npos) {
        std::string tag, value;
        SplitRichTag(s.substr(i + 1, close - i - 1), tag, value);
        bool known = true;
        float number = 0.0f;
        if (tag == "color") {
          Color c;
          if ((known = ParseRichColor(value, c))) scratch.colors.push_back(c);
        } else if (tag == "/color") {
          // A closing tag with nothing open is swallowed; the check keeps pop_back off an empty
          // stack.
          if (!scratch.colors.empty()) scratch.colors.pop_back();
        } else if (tag == "size") {
          if ((known = ParseRichSize(value, scale(), st.fontSize, number))) scratch.sizes.push_back(number);
        } else if (tag == "/size") {
          if (!scratch.sizes.empty()) scratch.sizes.pop_back();
        } else if (tag == "voffset") {
          std::string v = value;
          // The number counts in ems with or without the suffix. It is later multiplied by
          // st.fontSize, not by the current size tag: 0.5em at font size 24 raises the glyph by 12
          // units.
          if (v.size() > 2 && v.compare(v.size() - 2, 2, "em") == 0) v.resize(v.size() - 2);
          if ((known = ParseRichNumber(v, number))) scratch.offsets.push_back(number);
        } else if (tag == "/voffset") {
          if (!scratch.offsets.empty()) scratch.offsets.pop_back();
        } else if (tag == "margin") {
          std::string v = value;
          bool percent = !v.empty() && v.back() == '%';
          if (percent) v.pop_back();
          if ((known = ParseRichNumber(v, number))) {
            // 10% in a box 300 wide gives a margin of 30.
            scratch.margins.push_back(percent ? number / 100.0f * st.width : number);
            margin = scratch.margins.back();
            // At a line's start the margin applies at once, else from the next line.
            if (out.glyphs.size() == out.lineInfo.back().first) {
              pen = margin;
              metrics.back().left = margin;
            }
          }
        } else if (tag == "/margin") {
          if (!scratch.margins.empty()) scratch.margins.pop_back();
          margin = scratch.margins.empty() ? 0.0f : scratch.margins.back();
        } else if (tag == "b" || tag == "/b") {
          // Counts nesting, so closing an inner tag leaves the text bold and a stray closing tag
          // stops at 0. A bold bit in st.style stays set whatever the tags do.
          bold = std::max(0, bold + (tag == "b" ? 1 : -1));
          style = WithFlag(style, 1, bold > 0 || (static_cast<int>(st.style) & 1));
        } else if (tag == "i" || tag == "/i") {
          italic = std::max(0, italic + (tag == "i" ? 1 : -1));
          style = WithFlag(style, 2, italic > 0 || (static_cast<int>(st.style) & 2));
        } else if (tag == "br") {
          newLine();
        } else {
          known = false;
        }
        if (known) {
          i = close + 1;
          continue;
        }
      }
    }
    // Taken before NextCodepoint moves i past the character.
    const int byteIndex = static_cast<int>(i);
    const uint32_t cp = NextCodepoint(s, i);
    // Dropped, so a CR LF pair breaks the line once.
    if (cp == '\r') continue;
    if (cp == '\n') {
      newLine();
      continue;
    }
    const float k = scale();
    const float em = st.fontSize * k;
    LineMetrics& m = metrics.back();
    // Line metrics are in ems of st.fontSize and grow to the largest glyph, so mixed sizes share
    // one baseline.
    m.ascent = std::max(m.ascent, f.ascent(style) * k);
    m.descent = std::max(m.descent, f.descent(style) * k);
    m.height = std::max(m.height, f.lineHeight(style) * k);
    pen += f.Kerning(style, previous, cp) * em;
    const float advance = f.Advance(style, cp == '\t' ? ' ' : cp) * em * (cp == '\t' ? 4.0f : 1.0f);
    // Past the right edge: continue on a new line from the last space, or from
    // here when the line has no space to break at.
    if (st.wrap && wrapRight > 0.0f && cp != ' ' && pen + advance > wrapRight - margin + 0.01f &&
        out.glyphs.size() > out.lineInfo.back().first) {
      // Example with advances of 20 and a width of 90: in "aa bb" the second b would end at 100.
      // breakAt is 3, the first b at x 60, so shift is 60: that b moves to 0, the pen goes from 80
      // to 20, and the first line keeps a width of 40.
      const size_t from = canBreak ? breakAt : out.glyphs.size();
      if (from > out.lineInfo.back().first || !canBreak) {
        // Breaking right here (the space before ended the line): the new line
        // starts at the margin too, or every later glyph would break again.
        const float shift = from < out.glyphs.size() ? out.glyphs[from].x - margin : pen - margin;
        // The width of what stays, without its trailing spaces.
        float width = margin;
        // Tabs were stored as spaces, so they are skipped here as well. The result replaces a
        // width that still counted the word being carried over.
        for (size_t g = out.lineInfo.back().first; g < from; ++g)
          if (out.glyphs[g].codepoint != ' ')
            width = out.glyphs[g].x + f.Advance(out.glyphs[g].style, out.glyphs[g].codepoint) * out.glyphs[g].size;
        m.width = width;
        TextLayoutResult::Line& l = out.lineInfo.back();
        l.count = from - l.first;
        metrics.push_back({});
        metrics.back().left = margin;
        out.lineInfo.push_back({from});
        LineMetrics& next = metrics.back();
        // The carried glyphs may differ in style and size, so the new line's metrics are rebuilt
        // from them; size / st.fontSize recovers the scale, such as 36 / 24 = 1.5.
        for (size_t g = from; g < out.glyphs.size(); ++g) {
          out.glyphs[g].x -= shift;
          const float gk = out.glyphs[g].size / st.fontSize;
          next.ascent = std::max(next.ascent, f.ascent(out.glyphs[g].style) * gk);
          next.descent = std::max(next.descent, f.descent(out.glyphs[g].style) * gk);
          next.height = std::max(next.height, f.lineHeight(out.glyphs[g].style) * gk);
        }
        next.ascent = std::max(next.ascent, f.ascent(style) * k);
        next.descent = std::max(next.descent, f.descent(style) * k);
        next.height = std::max(next.height, f.lineHeight(style) * k);
        pen -= shift;
        previous = 0;
        canBreak = false;
      }
    }
    const bool tagged = !scratch.colors.empty();
    // Without a colour tag the glyph gets white and tagged = false, which lets a reader tell it
    // from text tagged white.
    out.glyphs.push_back({cp == '\t' ? ' ' : cp, style, pen, scratch.offsets.empty() ? 0.0f : scratch.offsets.back() * st.fontSize,
                          em, tagged ? scratch.colors.back() : Color::White(), tagged, byteIndex});
    pen += advance;
    // Fetched again because a wrap above may have reallocated metrics, leaving m dangling, and
    // because the glyph now belongs to the newest line.
    LineMetrics& cur = metrics.back();
    // Trailing spaces do not widen the line, so they do not push centred or right-aligned text off
    // its place.
    if (cp != ' ' && cp != '\t') cur.width = pen;
    previous = cp;
    if (cp == ' ' || cp == '\t') {
      canBreak = true;
      breakAt = out.glyphs.size();
    }
  }
  {
    // Closes the last line, which no newLine call has done.
    TextLayoutResult::Line& l = out.lineInfo.back();
    l.count = out.glyphs.size() - l.first;
    LineMetrics& m = metrics.back();
    if (l.count == 0) {
      m.ascent = f.ascent(style) * scale();
      m.descent = f.descent(style) * scale();
      m.height = f.lineHeight(style) * scale();
    }
  }

  // Baselines from the top down, in canvas units; lines aligned within the box
  // (or within the widest line when there is no box width).
  float widest = 0.0f;
  for (const LineMetrics& m : metrics) widest = std::max(widest, m.width);
  const float boxWidth = st.width > 0.0f ? st.width : widest;
  float baseline = 0.0f;
  for (size_t k = 0; k < metrics.size(); ++k) {
    const LineMetrics& m = metrics[k];
    // The first line's top sits at y 0. With font size 20, ascent 0.9, height 1.2 and spacing 0.1,
    // the baselines are -18 and then -18 - 26 = -44.
    baseline = k == 0 ? -m.ascent * st.fontSize
                      : baseline - (m.height + st.lineSpacing) * st.fontSize;
    TextLayoutResult::Line& l = out.lineInfo[k];
    const float lineWidth = std::max(0.0f, m.width - m.left);
    // With a box width the margin counts on both sides: width 200, margin 20 and 100 units of text
    // leave room 160, so centring shifts by 30 and the line starts at 50.
    const float room = boxWidth - m.left - (st.width > 0.0f ? m.left : 0.0f);
    const float shift = st.horizontal == 0 ? 0.0f : st.horizontal == 1 ? (room - lineWidth) * 0.5f : room - lineWidth;
    for (size_t g = l.first; g < l.first + l.count; ++g) {
      out.glyphs[g].x += shift;
      out.glyphs[g].y += baseline;
    }
    l.baseline = baseline;
    l.top = baseline + m.ascent * st.fontSize;
    l.bottom = baseline - m.descent * st.fontSize;
    l.left = m.left + shift;
  }
  out.lines = static_cast<int>(metrics.size());
  out.width = widest;
  out.height = -out.lineInfo.back().bottom;
}

}  // namespace engine
