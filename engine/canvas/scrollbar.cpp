/*
 * Keeps a value and a handle size, both 0 to 1, and turns them into the handle's anchors. Pointer
 * input takes the reverse path: ValueAt converts a screen point to a value, using the grab point
 * stored by OnPointerPress.
 */
#include "engine/canvas/scrollbar.h"

#include <algorithm>

namespace engine {

void Scrollbar::SetSize(float s) {
  s = std::clamp(s, 0.0f, 1.0f);
  if (s == size_) return;
  size_ = s;
  UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
  v = std::clamp(v, 0.0f, 1.0f);
  if (v == value_) {
    UpdateVisuals();
    return;
  }
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::UpdateVisuals() {
  RectTransform* h = handleRect.get();
  if (!h) return;
  const int a = direction == Direction::BottomToTop ? 1 : 0;
  // The value covers only the track the handle leaves free: size 0.2 and value 0.5 give 0.4 to
  // 0.6, and value 1 ends exactly at 1.
  const float from = value_ * (1.0f - size_);
  h->anchorMin[a] = from;
  h->anchorMax[a] = from + size_;
  h->anchorMin[1 - a] = 0.0f;
  h->anchorMax[1 - a] = 1.0f;
}

float Scrollbar::ValueAt(glm::vec2 screen, float grabOffset) const {
  const RectTransform* area = handleRect ? handleRect->parentRect() : nullptr;
  if (!area) area = RectTransform::Of(gameObject());
  glm::vec2 local;
  if (!area || !area->ScreenPointToLocalPoint(screen, local)) return value_;
  const Rect r = area->rect();
  const int a = direction == Direction::BottomToTop ? 1 : 0;
  const float length = a ? r.height : r.width;
  const float travel = length * (1.0f - size_);
  // A handle that fills the track has nowhere to go, so the value stays.
  if (travel <= 0.0f) return value_;
  // Undoes the sum in UpdateVisuals: length 100, size 0.2, pointer at 50 and grab 0.5 give 40 of
  // 80, so 0.5.
  const float p = (a ? local.y - r.y : local.x - r.x) - grabOffset * length * size_;
  return std::clamp(p / travel, 0.0f, 1.0f);
}

void Scrollbar::OnPointerPress(PointerEventData& e) {
  Selectable::OnPointerPress(e);
  if (!IsInteractable()) return;
  // On the handle: remember where it was taken; beside it: jump there.
  grab_ = 0.5f;
  if (RectTransform* h = handleRect.get()) {
    glm::vec2 local;
    if (h->ContainsScreenPoint(e.position) && h->ScreenPointToLocalPoint(e.position, local)) {
      const Rect r = h->rect();
      const int a = direction == Direction::BottomToTop ? 1 : 0;
      const float len = a ? r.height : r.width;
      grab_ = len > 0.0f ? std::clamp(((a ? local.y - r.y : local.x - r.x)) / len, 0.0f, 1.0f) : 0.5f;
      // Leaves the value alone, so the handle does not jump when taken.
      return;
    }
  }
  SetValue(ValueAt(e.position, grab_));
}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetValue(ValueAt(e.position, grab_));
}

}  // namespace engine
