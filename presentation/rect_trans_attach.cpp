/*
 * Turns a neighbour's right edge and the parent's width and pivot into this rectangle's left
 * anchor, after a delay. If a needed rectangle is absent, the anchors stay untouched.
 */
#include "presentation/rect_trans_attach.h"

#include "engine/app/log.h"

namespace brassmoor {

void RectTransAttach::Start() {
  RegisterMethod("Setup", [this](const std::string&) { Setup(); });
  Invoke("Setup", 1.0f);
}

void RectTransAttach::Setup() {
  engine::RectTransform* own = engine::RectTransform::Of(gameObject());
  engine::RectTransform* left = leftRT.get();
  engine::RectTransform* parent = own ? own->parentRect() : nullptr;
  if (!own || !left || !parent) return;
  glm::vec3 corners[4];
  left->GetWorldCorners(corners);
  const float R = corners[2].x;
  const engine::Rect pw = parent->worldRect();
  const float W = pw.width;
  if (W <= 0.0f) {
    engine::Log::Warning(gameObject().name + ": RectTransAttach parent without width, left as it is");
    return;
  }
  const float p = parent->pivot.x;
  rightEdge = R;
  parentWidth = W;
  parentPivotX = p;
  // With W = 10, p = 0.5 and R = 5 the first term is 0 and the anchor is 5 / 10 = 0.5.
  own->anchorMin = {(((R - W / 2.0f) / 0.55f + p * W) / W), 0.0f};
  own->anchorMax = {1.0f, 1.0f};
}

}  // namespace brassmoor
