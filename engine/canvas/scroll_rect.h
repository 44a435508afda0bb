#pragma once
// A scroll view: its content (a child of the viewport, which carries a
// RectMask2D) is dragged, turned by the mouse wheel under the pointer, or moved
// through its scroll bars, and never leaves the viewport's edges (a content
// smaller than the view stays at its top, or left). After a drag it glides on
// and slows down (inertia).
//
// normalizedPosition: 0 shows the content's bottom (left), 1 its top (right).
#include "engine/canvas/canvas_event.h"
#include "engine/canvas/event_handlers.h"
#include "engine/canvas/rect_transform.h"

namespace engine {

class Scrollbar;

class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // empty: this element
  bool horizontal = false;
  bool vertical = true;
  float scrollSensitivity = 40.0f;  // canvas units per wheel step
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of the speed left after a second
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  CanvasEvent<glm::vec2> onValueChanged;

  void Start() override;
  void OnDisable() override;
  void LateUpdate() override;

  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 p);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
  glm::vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = glm::vec2(0.0f); }
  bool isDragging() const { return dragging_; }
  // Scrolls just enough to show an element of the content (keyboard focus).
  void Reveal(const RectTransform& target);
  // Binds the scroll bars' changes to this view (done at start; again after a change).
  void BindScrollbars();

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

 private:
  RectTransform* view() const;
  // Content and view rectangles in the view's space.
  bool Bounds(Rect& contentRect, Rect& viewRect) const;
  // Moves the content back inside the view's edges.
  void Clamp();
  void UpdateScrollbars();
  float Scale() const;

  bool dragging_ = false;
  glm::vec2 dragStartPointer_{0.0f};
  glm::vec2 dragStartContent_{0.0f};
  glm::vec2 velocity_{0.0f};
  glm::vec2 lastContent_{0.0f};
  glm::vec2 lastReported_{-1.0f};
  int hBinding_ = 0, vBinding_ = 0;
  Ref<Scrollbar> hBound_, vBound_;
  bool updatingBars_ = false;
};

}  // namespace engine
