#pragma once
// A text in the world: the object's x-y plane, one em = characterSize × fontSize
// / 10 world units. Lines are aligned among themselves by `alignment`; the block
// is placed against the object's origin by `anchor`.
//
// Rich text (when `richText`): <color=#RRGGBB[AA]> or a colour name, <size=N%>,
// <size=N> (in font-size units), <size=+N>/<size=-N>, <b>, <i>, <voffset=Nem>,
// <br>, each closed by its </tag>; a tag it does not know stays as text.
//
// Laying out and measuring use font metrics only; glyphs are rasterised once per
// raster size and shared by every text, and a text whose content and style did
// not change reuses its laid-out quads.
#include <memory>
#include <string>
#include <vector>

#include "engine/text/font.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class TextAlignment { Left, Center, Right };

class TextMesh : public Renderer {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<TextMesh>(*this); }
  std::string text;
  std::shared_ptr<Font> font;  // empty: Font::Default()
  int fontSize = 0;            // 0 or less: 13
  float characterSize = 1.0f;
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  // A factor of the font's line height (RichTextMesh: an addition, see there).
  float lineSpacing = 1.0f;
  int tabSize = 4;  // in space widths
  FontStyle fontStyle = FontStyle::Normal;
  bool richText = true;
  Color color = Color::White();
  float offsetZ = 0.0f;  // moves the text along its local z

  Bounds bounds() const override;
  void Render(DrawList& list) override;

  // The text's box in local units (the object's space before its transform).
  Bounds localBounds() const;
  // World units per em before the object's scale.
  float emSize() const;
  int lineCount() const;
  // Lays the text out now if it changed (bounds are current in any case; kept for
  // callers that want the rebuild at a known moment).
  void ForceMeshUpdate() { Layout(); }

  // One laid-out glyph, in ems relative to the object's origin (after anchoring).
  struct PlacedGlyph {
    uint32_t codepoint;
    FontStyle style;
    float x, y;  // pen on the baseline
    float scale;
    Color tagColor;
    bool tagged;
  };
  const std::vector<PlacedGlyph>& glyphs() const {
    Layout();
    return layout_.glyphs;
  }

 protected:
  // The distance from one baseline to the next for a line of that font height.
  virtual float LineAdvance(float lineHeightEm) const { return lineHeightEm * lineSpacing; }
  virtual int defaultFontSize() const { return 13; }

 private:
  // What the layout depends on besides the text itself; the text is compared in
  // place (keyText_) so checking for a change copies nothing.
  struct Key {
    Font* font = nullptr;
    int fontSize = 0;
    TextAnchor anchor{};
    TextAlignment alignment{};
    float lineSpacing = 0.0f;
    int tabSize = 0;
    FontStyle style{};
    bool rich = false;
    bool operator==(const Key&) const = default;
  };
  struct LaidOut {
    std::vector<PlacedGlyph> glyphs;
    glm::vec2 min{0.0f}, max{0.0f};
    int lines = 0;
  };
  struct Run {
    Texture* texture;
    size_t firstIndex, indexCount;
  };
  Font* ResolvedFont() const;
  void Layout() const;
  void BuildQuads(Font& font, int pixelSize, const Color& base);

  mutable Key key_;
  mutable std::string keyText_;
  mutable bool laidOut_ = false;
  mutable uint64_t layoutVersion_ = 0;
  mutable LaidOut layout_;
  // The quads of the last raster size and colour drawn.
  uint64_t quadsVersion_ = 0;
  int quadsPixelSize_ = 0;
  Color quadsColor_{};
  float quadsZ_ = 0.0f;
  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
  std::vector<Run> runs_;
};

// The rich-text mesh of the menus and boxes: the same text, with rich text on, a
// default size of 36, and line spacing added in hundredths of an em (0: the font's
// own line height).
class RichTextMesh : public TextMesh {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<RichTextMesh>(*this); }
  RichTextMesh() {
    richText = true;
    lineSpacing = 0.0f;
  }

 protected:
  float LineAdvance(float lineHeightEm) const override { return lineHeightEm + lineSpacing * 0.01f; }
  int defaultFontSize() const override { return 36; }
};

}  // namespace engine
