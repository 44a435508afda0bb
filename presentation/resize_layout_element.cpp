/*
 * Measures a text every frame for the read-outs, and separately raises the layout element's
 * preferred height when CanvasManager calls back. Without a text or a CanvasManager at Start, no
 * callback is registered.
 */
#include "presentation/resize_layout_element.h"

#include "engine/app/log.h"
#include "engine/canvas/layout_group.h"
#include "presentation/canvas_manager.h"

namespace brassmoor {

void ResizeLayoutElement::Record() {
  const engine::Text* t = txt.get();
  if (!t) return;
  if (const engine::RectTransform* r = engine::RectTransform::Of(t->gameObject())) txtRectSize = r->size();
  const engine::Rect b = t->textBounds();
  txtBoundsSize = {b.width, b.height};
}

void ResizeLayoutElement::Start() {
  if (!txt) {
    engine::Log::Warning(gameObject().name + "/ResizeLayoutElement WARNING no Text found.............!!!");
    return;
  }
  Record();
  if (CanvasManager* cm = CanvasManager::instance.get()) cm->RegisterUpdate(this, &ResizeLayoutElement::UpdateSize);
}

void ResizeLayoutElement::Update() { Record(); }

void ResizeLayoutElement::UpdateSize() {
  engine::Text* t = txt.get();
  auto* element = gameObject().GetComponent<engine::LayoutElement>();
  if (!t || !element) return;
  // Rebuilds the text first, so the height read next belongs to its current content.
  t->ForceMeshUpdate();
  const float h = t->textBounds().height;
  // A text 40 high with a spacer of 0.1 wants 44; a preferred height of 50 stays.
  const float wanted = h * (1.0f + verticalSpacer);
  if (element->preferredHeight < wanted) element->preferredHeight = wanted;
}

}  // namespace brassmoor
