#pragma once
// A scroll bar: a handle whose length shows how much of the content is in view
// (`size`, 0..1) and whose place shows where (`value`, 0..1: bottom to top, or
// left to right). Dragging the handle or pressing beside it changes the value.
#include "engine/canvas/canvas_event.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"

namespace engine {

class Scrollbar : public Selectable, public IDragHandler {
 public:
  enum class Direction { BottomToTop, LeftToRight };
  Direction direction = Direction::BottomToTop;
  Ref<RectTransform> handleRect;
  CanvasEvent<float> onValueChanged;

  Scrollbar() { navigable = false; }

  float value() const { return value_; }
  float size() const { return size_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  void SetSize(float s);

  void OnPointerPress(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  float ValueAt(glm::vec2 screen, float grabOffset) const;
  float value_ = 0.0f;
  float size_ = 0.2f;
  float grab_ = 0.0f;  // where on the handle the pointer took it, 0..1 of the travel
};

}  // namespace engine
