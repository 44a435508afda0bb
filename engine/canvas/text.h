#pragma once
// Rich text in an element's rectangle: wrapped at the rectangle's width (when
// `wordWrap`), aligned in it by `alignment`, drawn crisp: every glyph is
// rasterised at the pixel size it shows at and placed on whole pixels.
//
// Laying out uses font metrics only and is kept until the text, its settings or
// the rectangle's width change; textBounds and the preferred sizes are measured
// from it, also for hidden elements.
#include <memory>
#include <string>

#include "engine/canvas/graphic.h"
#include "engine/canvas/text_layout.h"
#include "engine/text/text_mesh.h"

namespace engine {

class Text : public Graphic {
 public:
  std::string text;
  std::shared_ptr<Font> font;  // empty: Font::Default()
  float fontSize = 24.0f;      // canvas units per em
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = true;
  bool richText = true;
  float lineSpacing = 0.0f;  // added between lines, in ems
  // Above 0: a text too wide or too tall for its rectangle (a long word in a
  // narrow button) is drawn smaller, down to this size, until it fits. The
  // preferred sizes stay those of `fontSize`.
  float minFontSize = 0.0f;

  Text() { raycastTarget = false; }

  // The laid-out text's box in the rectangle's space.
  Rect textBounds() const;
  // The size the text wants: its widest line unwrapped, and its height when
  // wrapped at the rectangle's width (or at `width`).
  float preferredWidth() const;
  float preferredHeight() const;
  float PreferredHeightFor(float width) const;
  int lineCount() const;
  // Lays the text out now if it changed (measurements are current in any case).
  void ForceMeshUpdate() { Layout(); }

  // Where the character starting at a byte of `text` stands (its left edge on
  // its line), in the rectangle's space; the end of the text for an index past it.
  struct CaretPlace {
    float x, top, bottom;
  };
  CaretPlace CaretAt(size_t byteIndex) const;
  // The byte index of the character boundary nearest to a local point.
  size_t ByteIndexAt(glm::vec2 local) const;

 protected:
  void Populate(std::vector<CanvasQuad>& out, const Rect& rect, float pixelsPerUnit) override;
  bool ContentChanged() const override;

 private:
  Font* ResolvedFont() const;
  TextLayoutSettings Settings(float width) const;
  void Layout() const;
  // The box's top-left corner in the rectangle's space for the current layout.
  glm::vec2 Origin(const Rect& r) const;

  mutable TextLayoutSettings key_{};
  mutable std::string keyText_;
  mutable Font* keyFont_ = nullptr;
  mutable float keyHeight_ = 0.0f;  // the rectangle's height the fit was made for
  mutable bool laidOut_ = false;
  mutable uint64_t layoutVersion_ = 0;
  mutable TextLayoutResult layout_;
  mutable TextLayoutResult measure_;  // for preferred sizes at other widths
  uint64_t builtVersion_ = 0;
};

}  // namespace engine
