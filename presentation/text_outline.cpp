/*
 * Builds child text copies once at start and afterwards only refreshes them. Each refresh copies
 * the text's content and style to the children, then shifts them in screen space around the text's
 * own position. The per-frame check compares only the string, so a change of colour, font or
 * position alone reaches the copies with the next text change or a direct SetOutline call.
 */
#include "presentation/text_outline.h"

#include "core/helpers.h"
#include "engine/app/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/render/material.h"
#include "engine/text/text_mesh.h"

namespace brassmoor {

// Indices past the last wrap round: 9 gives 9 % 8 = 1, up and right. Diagonals are not normalised,
// so at width 2 they move 2 pixels on both axes.
glm::vec3 TextOutline::GetOffset(int i) {
  static constexpr glm::vec3 kDirections[kCopies] = {{0, 1, 0},  {1, 1, 0},   {1, 0, 0},  {1, -1, 0},
                                                     {0, -1, 0}, {-1, -1, 0}, {-1, 0, 0}, {-1, 1, 0}};
  if (i < 0) return glm::vec3(0.0f);
  return kDirections[i % kCopies];
}

// One side above the limit is enough: with the defaults, 1024 keeps the width and 1025 doubles it
// when resolutionDependant is set.
float TextOutline::Width() const {
  const bool large = Helpers::screenWidth() > doubleResolution || Helpers::screenHeight() > doubleResolution;
  return resolutionDependant && large ? pixelSize * 2.0f : pixelSize;
}

void TextOutline::Start() {
  textMesh = gameObject().GetComponent<engine::TextMesh>();
  engine::TextMesh* text = textMesh.get();
  if (!text) {
    engine::Log::Warning(name() + " TextOutline: no text mesh; no outline");
    return;
  }
  meshRenderer = text;
  // Leaves order 0 for the copies, which SetOutline puts one below the text.
  meshRenderer->sortingOrder = 1;
  lastText.clear();
  for (int i = 0; i < kCopies; ++i) {
    engine::GameObject* copy = gameObject().scene().CreateObject("outline", &transform());
    copy->layer = gameObject().layer;
    copy->transform().localScale = glm::vec3(1.0f);
    auto* mesh = copy->AddComponent<engine::TextMesh>();
    // A material of its own, so the outline never tints the text; white, because
    // the copies' colour already carries the text material's alpha.
    auto material = std::make_shared<engine::Material>(text->sharedMaterial ? *text->sharedMaterial
                                                                             : engine::Material("outline"));
    material->color = engine::Color::White();
    mesh->sharedMaterial = std::move(material);
    mesh->sortingLayerName = meshRenderer->sortingLayerName;
  }
  SetOutline();
}

void TextOutline::Update() {
  if (const engine::TextMesh* text = textMesh.get(); text && text->text != lastText) SetOutline();
}

void TextOutline::SetOutline() {
  engine::TextMesh* text = textMesh.get();
  const engine::Renderer* renderer = meshRenderer.get();
  engine::Camera* camera = cam.get();
  if (!text || !renderer) return;
  if (!camera) {
    engine::Log::Warning(name() + " TextOutline: no camera; the outline is not placed");
    return;
  }
  // The offsets have no z part, so the depth in p goes back unchanged.
  const glm::vec3 p = camera->WorldToScreenPoint(transform().position());
  engine::Color color = outlineColor;
  // Fades the outline with the text: alpha 1 over a material alpha of 0.5 gives 0.5.
  color.a *= text->materialColor().a;
  const float width = Width();
  int i = 0;
  for (engine::Transform* child : transform().children()) {
    auto* copy = child->gameObject().GetComponent<engine::TextMesh>();
    if (!copy) continue;
    copy->color = color;
    copy->text = text->text;
    copy->alignment = text->alignment;
    copy->anchor = text->anchor;
    copy->characterSize = text->characterSize;
    copy->font = text->font;
    copy->fontSize = text->fontSize;
    copy->fontStyle = text->fontStyle;
    copy->richText = text->richText;
    copy->tabSize = text->tabSize;
    copy->lineSpacing = text->lineSpacing;
    copy->offsetZ = text->offsetZ;
    child->SetPosition(camera->ScreenToWorldPoint(p + GetOffset(i) * width));
    copy->sortingOrder = renderer->sortingOrder - 1;
    copy->sortingLayerName = renderer->sortingLayerName;
    child->SetRotation(transform().rotation());
    // Counts only children with a text mesh, so others use up no direction.
    ++i;
  }
  lastText = text->text;
}

}  // namespace brassmoor
