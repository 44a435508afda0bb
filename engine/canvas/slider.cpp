/*
 * Keeps a value within two limits and shows it through the anchors of the fill and handle. Pointer
 * input becomes a fraction of the width, then a value, and goes through Set, which notifies only
 * on a change.
 */
#include "engine/canvas/slider.h"

#include <algorithm>
#include <cmath>


namespace engine {

void Slider::Awake() {
  Selectable::Awake();
  value_ = Clamp(value_);
  UpdateVisuals();
}

float Slider::Clamp(float v) const {
  // Sorted because std::clamp needs the lower limit first, while minValue may exceed maxValue.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero below.
  if (maxValue == minValue) return 0.0f;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetMaxValue(float v) {
  maxValue = v;
  Set(value_, true);
  // Set returns early when the value is unchanged, yet its place moves: 5 of 0 to 10 is 0.5, but
  // of 0 to 20 it is 0.25.
  UpdateVisuals();
}

void Slider::SetMinValue(float v) {
  minValue = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
  v = Clamp(v);
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin = {0.0f, 0.0f};
    fill->anchorMax = {t, 1.0f};
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->anchorMin = {t, 0.0f};
    handle->anchorMax = {t, 1.0f};
  }
}

void Slider::FromPointer(glm::vec2 screen) {
  // Along the handle's travel: the slider's rectangle, or the handle's parent's.
  const RectTransform* area = handleRect ? handleRect->parentRect() : nullptr;
  if (!area) area = RectTransform::Of(gameObject());
  glm::vec2 local;
  if (!area || !area->ScreenPointToLocalPoint(screen, local)) return;
  const Rect r = area->rect();
  // Without a width there is no fraction to compute, so the value stays.
  if (r.width <= 0.0f) return;
  SetNormalizedValue(std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f));
}

void Slider::OnPointerPress(PointerEventData& e) {
  Selectable::OnPointerPress(e);
  if (IsInteractable()) FromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) FromPointer(e.position);
}

}  // namespace engine
