/*
 * Registers the mask on its element's RectTransform while enabled, and clears that slot only if it
 * still holds this mask.
 */
#include "engine/canvas/rect_mask.h"

#include "engine/canvas/rect_transform.h"

namespace engine {

void RectMask2D::Awake() { OnEnable(); }

void RectMask2D::OnEnable() {
  if (RectTransform* rt = RectTransform::Of(gameObject())) rt->SetMask(this);
}

void RectMask2D::OnDisable() {
  RectTransform* rt = RectTransform::Of(gameObject());
  if (rt && rt->mask() == this) rt->SetMask(nullptr);
}

}  // namespace engine
