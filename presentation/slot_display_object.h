#pragma once
// One part of a number display ("background", "number", "label", ...): knows the
// component that carries the part's colour and text, and the part's default and
// blink colours.
#include <string>

#include "engine/scene/geometry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
class RichTextMesh;
class Renderer;
}  // namespace engine

namespace brassmoor {

class SlotDisplayObject : public engine::Component {
 public:
  engine::Color defaultColor;
  engine::Color blinkColor;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::TextMesh> textMesh;   // plain text
  engine::Ref<engine::RichTextMesh> glyphMesh;  // rich text
  bool hasRenderer = true;

  // Finds the colour carrier and takes the colours.
  void Setup();

  // Always written (the count-up rewrites its buffer every frame).
  void SetTextBuffer(const std::string& buffer);
  // Written only when it differs from the text shown.
  void SetText(const std::string& newText);
  std::string GetText() const;

  void SetColor(const engine::Color& color);
  engine::Color GetColor() const;  // white without a colour carrier
  void SetDefaultColor(const engine::Color& color) { defaultColor = color; }
  engine::Color GetDefaultColor() const { return defaultColor; }
  void SetBlinkColor(const engine::Color& color) { blinkColor = color; }
  engine::Color GetBlinkColor() const { return blinkColor; }
  void ResetColor();
  void SetColorToBlinkColor();
  void BlendColorBlinkToDefault(float blendFactor);
  void BlendColor(const engine::Color& from, const engine::Color& to, float factor);
  void BlendFromDefaultColor(const engine::Color& to, float factor);

  engine::TextMesh* GetTextMesh() const { return textMesh.get(); }
  engine::RichTextMesh* GetGlyphMesh() const { return glyphMesh.get(); }
  // The plain and the rich text carrier.
  void SetTextMesh(engine::TextMesh* mesh);
  void SetGlyphMesh(engine::RichTextMesh* mesh);

  void CopyDisplay(const SlotDisplayObject& other);

  // The part's drawn width in world units (0 without a renderer).
  float RenderedWidth() const;
  float RenderedHeight() const;
  // The renderer of the part (sprite, text or another), or none.
  engine::Renderer* AnyRenderer() const;
};

}  // namespace brassmoor
