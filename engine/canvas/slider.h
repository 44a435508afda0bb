#pragma once
// A value between minValue and maxValue, set by dragging or pressing along the
// slider (left to right) or by code (the panels that hold a slider bind the
// arrow keys themselves). With wholeNumbers every value is rounded to a whole number. The fill
// rectangle grows from the left to the value and the handle stands at it.
// onValueChanged runs when the value changes, unless set without notifying.
#include "engine/canvas/canvas_event.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  CanvasEvent<float> onValueChanged;

  void Awake() override;

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }
  // Sets the limits, keeping the value inside them.
  void SetMaxValue(float v);
  void SetMinValue(float v);

  void OnPointerPress(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 private:
  void Set(float v, bool notify);
  float Clamp(float v) const;
  void FromPointer(glm::vec2 screen);
  void UpdateVisuals();
  float value_ = 0.0f;
};

}  // namespace engine
