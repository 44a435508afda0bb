/*
 * Gives one part of a number display a single way to read and write its text and colour, whichever
 * component carries them. Setup looks for a sprite, then a plain text mesh, then a rich one, and
 * the colour calls test the references in that same order, so the first one present wins. A
 * renderer of another kind is not stored but looked up at each use. Setup has to run first,
 * because it takes the default colour from the component it finds and derives the blink colour
 * from it.
 */
#include "presentation/slot_display_object.h"

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"

namespace brassmoor {
namespace {

// A plain text mesh: a text mesh that is not the rich kind.
engine::TextMesh* PlainTextOf(const engine::GameObject& go) {
  // RichTextMesh derives from TextMesh, so a search for TextMesh also yields the rich meshes; the
  // cast skips them.
  for (engine::TextMesh* t : go.GetComponents<engine::TextMesh>())
    if (!dynamic_cast<engine::RichTextMesh*>(t)) return t;
  return nullptr;
}

}  // namespace

void SlotDisplayObject::Setup() {
  spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
  if (!spriteRenderer) {
    textMesh = PlainTextOf(gameObject());
    if (!textMesh) glyphMesh = gameObject().GetComponent<engine::RichTextMesh>();
  }
  if (name() == "number" && (textMesh || glyphMesh)) SetTextBuffer("-1");
  // SetColor, ResetColor and the blends do nothing while this is false, so it is settled before
  // any colour is taken.
  hasRenderer = spriteRenderer || textMesh || glyphMesh || gameObject().GetComponent<engine::Renderer>();
  if (hasRenderer) {
    defaultColor = GetColor();
    // Doubles the colour and keeps the alpha: (0.4, 0.3, 0.2, 1) blinks as (0.8, 0.6, 0.4, 1).
    // Nothing clamps here, so a channel above 0.5 goes past 1.
    blinkColor = {defaultColor.r * 2.0f, defaultColor.g * 2.0f, defaultColor.b * 2.0f, defaultColor.a};
  }
  if (name() == "info") gameObject().SetActive(false);
}

void SlotDisplayObject::SetTextBuffer(const std::string& buffer) {
  if (engine::TextMesh* t = textMesh.get())
    t->text.assign(buffer);
  else if (engine::RichTextMesh* g = glyphMesh.get())
    g->text.assign(buffer);
}

void SlotDisplayObject::SetText(const std::string& newText) {
  // Without a text mesh GetText gives an empty string and SetTextBuffer writes nowhere, so the
  // call has no effect.
  if (newText != GetText()) SetTextBuffer(newText);
}

std::string SlotDisplayObject::GetText() const {
  if (const engine::TextMesh* t = textMesh.get()) return t->text;
  if (const engine::RichTextMesh* g = glyphMesh.get()) return g->text;
  return {};
}

void SlotDisplayObject::SetColor(const engine::Color& color) {
  if (!hasRenderer) return;
  if (engine::SpriteRenderer* s = spriteRenderer.get())
    s->color = color;
  else if (engine::TextMesh* t = textMesh.get())
    t->color = color;
  else if (engine::RichTextMesh* g = glyphMesh.get())
    g->color = color;
  else if (engine::Renderer* r = gameObject().GetComponent<engine::Renderer>())
    r->material().color = color;
}

engine::Color SlotDisplayObject::GetColor() const {
  if (const engine::SpriteRenderer* s = spriteRenderer.get()) return s->color;
  if (const engine::TextMesh* t = textMesh.get()) return t->color;
  if (const engine::RichTextMesh* g = glyphMesh.get()) return g->color;
  if (const engine::Renderer* r = gameObject().GetComponent<engine::Renderer>()) return r->materialColor();
  return engine::Color::White();
}

void SlotDisplayObject::ResetColor() {
  if (hasRenderer) SetColor(defaultColor);
}

void SlotDisplayObject::SetColorToBlinkColor() {
  if (hasRenderer) SetColor(blinkColor);
}

// Factor 0 shows the blink colour and factor 1 the default, so a rising factor lets the blink fade
// out.
void SlotDisplayObject::BlendColorBlinkToDefault(float blendFactor) { BlendColor(blinkColor, defaultColor, blendFactor); }

void SlotDisplayObject::BlendColor(const engine::Color& from, const engine::Color& to, float factor) {
  if (hasRenderer) SetColor(engine::Color::Lerp(from, to, factor));
}

void SlotDisplayObject::BlendFromDefaultColor(const engine::Color& to, float factor) {
  BlendColor(defaultColor, to, factor);
}

void SlotDisplayObject::SetTextMesh(engine::TextMesh* mesh) { textMesh = mesh; }
void SlotDisplayObject::SetGlyphMesh(engine::RichTextMesh* mesh) { glyphMesh = mesh; }

void SlotDisplayObject::CopyDisplay(const SlotDisplayObject& other) {
  defaultColor = other.defaultColor;
  blinkColor = other.blinkColor;
  // Paints from the default colour just copied, so the tint the other part shows at the moment is
  // not taken over.
  ResetColor();
  if (engine::TextMesh* t = textMesh.get()) {
    // A plain mesh prefers the other part's plain mesh and falls back to its rich one; both are
    // read through the TextMesh base.
    if (const engine::TextMesh* o = other.textMesh ? other.textMesh.get() : other.glyphMesh.get()) {
      t->text = o->text;
      t->fontSize = o->fontSize;
      t->characterSize = o->characterSize;
      t->lineSpacing = o->lineSpacing;
    }
  } else if (engine::RichTextMesh* g = glyphMesh.get()) {
    if (const engine::TextMesh* o = other.glyphMesh ? other.glyphMesh.get() : other.textMesh.get()) {
      g->text = o->text;
      g->fontSize = o->fontSize;
      g->lineSpacing = o->lineSpacing;
    }
  }
  transform().localScale = other.transform().localScale;
  transform().localPosition = other.transform().localPosition;
  gameObject().SetActive(other.gameObject().activeSelf());
}

float SlotDisplayObject::RenderedWidth() const {
  const engine::Renderer* r = AnyRenderer();
  return r ? r->bounds().size().x : 0.0f;
}

float SlotDisplayObject::RenderedHeight() const {
  const engine::Renderer* r = AnyRenderer();
  return r ? r->bounds().size().y : 0.0f;
}

// Same order as SetColor, so the size measured belongs to the component that is coloured.
engine::Renderer* SlotDisplayObject::AnyRenderer() const {
  if (engine::SpriteRenderer* s = spriteRenderer.get()) return s;
  if (engine::TextMesh* t = textMesh.get()) return t;
  if (engine::RichTextMesh* g = glyphMesh.get()) return g;
  return gameObject().GetComponent<engine::Renderer>();
}

}  // namespace brassmoor
