#pragma once
// A strip of pages that comes to rest on one page: horizontal (the pages side by
// side, the first at the left) or vertical (the first at the top, as on a
// digit wheel). The pages are the content's active children, each as large as
// the view; the strip lays them out itself.
//
// Dragging moves the strip; on release it glides to the nearest page (or on to
// the next one when it was dragged a fifth of a page that way). The wheel
// steps one page. onPageChange runs once for every new page: for a turn by the
// player (a drag, a wheel step) inside that turn, between onDragBegin and
// onDragEnd, as soon as the page is chosen; for a turn by code (GoToScreen)
// when the strip settles.
#include "engine/canvas/canvas_event.h"
#include "engine/canvas/event_handlers.h"
#include "engine/canvas/rect_transform.h"

namespace engine {

class ScrollSnap : public Component, public IDragHandler, public IScrollHandler {
 public:
  enum class Axis { Horizontal, Vertical };
  Axis axis = Axis::Horizontal;
  Ref<RectTransform> content;   // holds the pages
  Ref<RectTransform> viewport;  // empty: this element
  float snapSpeed = 14.0f;      // how fast it glides (per second)
  int startingPage = 0;
  CanvasEvent<int> onPageChange;
  CanvasEvent<> onDragBegin;
  CanvasEvent<> onDragEnd;

  void Start() override;
  void Update() override;

  int CurrentPage() const;
  int pageCount() const;
  // Glides to a page (clamped to the pages there are).
  void GoToScreen(int page);
  // Jumps there without gliding.
  void SetPageImmediate(int page);
  // Measures the page size again and lays the pages out (after a size change).
  void UpdateLayout();
  bool isSettled() const { return settled_; }
  float pageSize() const { return pageSize_; }

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

 private:
  RectTransform* view() const;
  void Place();
  int TargetPage() const;
  void ReportPage(int page);
  float MaxOffset() const;
  float Scale() const;

  float pageSize_ = 0.0f;
  float offset_ = 0.0f;  // how far the strip has moved from page 0, canvas units
  float target_ = 0.0f;
  bool settled_ = true;
  bool dragging_ = false;
  int dragStartPage_ = 0;
  float dragStartOffset_ = 0.0f;
  glm::vec2 dragStartPointer_{0.0f};
  int lastSettledPage_ = 0;
  int laidOutCount_ = -1;
  bool started_ = false;
};

}  // namespace engine
