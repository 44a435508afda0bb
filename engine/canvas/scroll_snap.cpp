/*
 * Slides a strip of equal pages along one axis by a single number, offset_, which Place turns into
 * the content's position. UpdateLayout measures the page size and places the pages, and Start runs
 * it before choosing the first page. Drags write offset_ directly, while GoToScreen only sets
 * target_ and leaves Update to glide there. Page changes pass through ReportPage, which drops a
 * page that was already reported.
 */
#include "engine/canvas/scroll_snap.h"

#include <algorithm>
#include <cmath>

#include "engine/app/time.h"

namespace engine {

RectTransform* ScrollSnap::view() const {
  if (RectTransform* v = viewport.get()) return v;
  return RectTransform::Of(gameObject());
}

// Screen pixels per canvas unit along the axis; a zero scale becomes 1 because OnDrag divides by
// it.
float ScrollSnap::Scale() const {
  const RectTransform* v = view();
  const float s = v ? v->transform().lossyScale()[axis == Axis::Horizontal ? 0 : 1] : 1.0f;
  return s != 0.0f ? s : 1.0f;
}

int ScrollSnap::pageCount() const {
  int n = 0;
  if (const RectTransform* c = content.get())
    for (Transform* child : c->transform().children()) n += child->gameObject().activeSelf() ? 1 : 0;
  return n;
}

float ScrollSnap::MaxOffset() const { return std::max(0, pageCount() - 1) * pageSize_; }

// The page nearest the offset: with pages of 300, an offset of 420 is 1.4 and gives page 1, while
// 460 gives page 2.
int ScrollSnap::CurrentPage() const {
  if (pageSize_ <= 0.0f) return 0;
  return std::clamp(static_cast<int>(std::lround(offset_ / pageSize_)), 0, std::max(0, pageCount() - 1));
}

void ScrollSnap::Start() {
  started_ = true;
  // Must come first: SetPageImmediate multiplies by pageSize_, which is 0 until measured.
  UpdateLayout();
  SetPageImmediate(startingPage);
  // Counts the starting page as already reported, so onPageChange stays quiet for it.
  lastSettledPage_ = CurrentPage();
}

void ScrollSnap::UpdateLayout() {
  RectTransform* v = view();
  RectTransform* c = content.get();
  if (!v || !c) return;
  const Rect vr = v->rect();
  const int a = axis == Axis::Horizontal ? 0 : 1;
  pageSize_ = a == 0 ? vr.width : vr.height;
  int i = 0;
  for (Transform* child : c->transform().children()) {
    if (!child->gameObject().activeSelf()) continue;
    RectTransform* page = RectTransform::Of(child->gameObject());
    if (!page) continue;
    if (a == 0) {
      page->anchorMin = {0.0f, 0.0f};
      page->anchorMax = {0.0f, 1.0f};
      page->sizeDelta = {pageSize_, 0.0f};
      // The position is that of the pivot: page 2 of width 300 with pivot 0.5 goes to 750 and
      // covers 600 to 900.
      page->anchoredPosition = {pageSize_ * (static_cast<float>(i) + page->pivot.x), 0.0f};
    } else {
      page->anchorMin = {0.0f, 1.0f};
      page->anchorMax = {1.0f, 1.0f};
      page->sizeDelta = {0.0f, pageSize_};
      // Measured down from the top edge: page 1 of height 100 with pivot 0.5 goes to -150.
      page->anchoredPosition = {0.0f, -pageSize_ * (static_cast<float>(i) + 1.0f - page->pivot.y)};
    }
    ++i;
  }
  laidOutCount_ = i;
  const float n = static_cast<float>(i);
  if (a == 0) {
    c->anchorMin = {0.0f, 0.0f};
    c->anchorMax = {0.0f, 1.0f};
    c->pivot = {0.0f, 0.5f};
    c->sizeDelta = {pageSize_ * n, 0.0f};
  } else {
    c->anchorMin = {0.0f, 1.0f};
    c->anchorMax = {1.0f, 1.0f};
    c->pivot = {0.5f, 1.0f};
    c->sizeDelta = {0.0f, pageSize_ * n};
  }
  // Stay on the page it showed.
  offset_ = target_ = std::clamp(std::round(target_ / std::max(pageSize_, 1e-3f)) * pageSize_, 0.0f, MaxOffset());
  Place();
}

void ScrollSnap::Place() {
  RectTransform* c = content.get();
  if (!c) return;
  if (axis == Axis::Horizontal)
    c->anchoredPosition = {-offset_, 0.0f};
  else
    c->anchoredPosition = {0.0f, offset_};
}

void ScrollSnap::GoToScreen(int page) {
  // There is no page size to aim with yet, so Start picks the page up.
  if (!started_) {
    startingPage = page;
    return;
  }
  page = std::clamp(page, 0, std::max(0, pageCount() - 1));
  target_ = static_cast<float>(page) * pageSize_;
  settled_ = false;
}

void ScrollSnap::SetPageImmediate(int page) {
  page = std::clamp(page, 0, std::max(0, pageCount() - 1));
  offset_ = target_ = static_cast<float>(page) * pageSize_;
  settled_ = false;  // reports the page at the next update if it is a new one
  Place();
}

void ScrollSnap::Update() {
  // Pages added or removed, or the view resized: lay out again.
  const RectTransform* v = view();
  const float length = v ? (axis == Axis::Horizontal ? v->rect().width : v->rect().height) : 0.0f;
  if (pageCount() != laidOutCount_ || length != pageSize_) UpdateLayout();
  if (dragging_ || settled_) return;
  const float dt = Time::deltaTime;
  const float diff = target_ - offset_;
  // Landing exactly on the target within half a unit lets the equality test below succeed; easing
  // alone would only creep closer.
  if (std::abs(diff) < 0.5f || dt <= 0.0f) {
    offset_ = target_;
  } else {
    // The cap stops a long frame overshooting: at speed 14, 0.1 s would give 1.4 of the distance.
    offset_ += diff * std::min(1.0f, dt * snapSpeed);
  }
  Place();
  if (offset_ != target_) return;
  settled_ = true;
  ReportPage(CurrentPage());
}

void ScrollSnap::OnBeginDrag(PointerEventData& e) {
  dragging_ = true;
  settled_ = false;
  // Taken from the offset, so a drag that interrupts a glide starts from the page nearest the
  // strip, not from the glide's target.
  dragStartPage_ = CurrentPage();
  dragStartOffset_ = offset_;
  dragStartPointer_ = e.pressPosition;  // follows the pointer from where it was pressed
  onDragBegin.Invoke();
}

void ScrollSnap::OnDrag(PointerEventData& e) {
  if (!dragging_) return;
  const glm::vec2 moved = (e.position - dragStartPointer_) / Scale();
  // Dragging left shows the next page; on a wheel dragging up does.
  const float along = axis == Axis::Horizontal ? -moved.x : moved.y;
  offset_ = std::clamp(dragStartOffset_ + along, 0.0f, MaxOffset());
  Place();
}

void ScrollSnap::OnEndDrag(PointerEventData&) {
  if (!dragging_) return;
  dragging_ = false;
  int page = CurrentPage();
  const float moved = offset_ - dragStartOffset_;
  // With pages of 300, a drag of 70 from page 1 still rounds to page 1, but 70 exceeds 60, so page
  // 2 is chosen.
  if (page == dragStartPage_ && pageSize_ > 0.0f && std::abs(moved) > pageSize_ * 0.2f) page += moved > 0.0f ? 1 : -1;
  // Clamps the page, so TargetPage is read after it; the report Update makes at rest is then a
  // repeat and is dropped.
  GoToScreen(page);
  // The page the drag chose is reported inside the drag, before its end, so a
  // listener can tell the player's turn from a turn by code.
  ReportPage(TargetPage());
  onDragEnd.Invoke();
}

void ScrollSnap::OnScroll(PointerEventData& e) {
  if (e.scrollDelta.y == 0.0f || dragging_) return;
  // During a glide, steps count from the target, so quick wheel steps add up.
  const int from = settled_ ? CurrentPage() : TargetPage();
  GoToScreen(from + (e.scrollDelta.y > 0.0f ? -1 : 1));
  // One wheel step is one turn by the player: framed like a drag.
  if (TargetPage() == lastSettledPage_) return;
  onDragBegin.Invoke();
  ReportPage(TargetPage());
  onDragEnd.Invoke();
}

int ScrollSnap::TargetPage() const {
  return std::clamp(static_cast<int>(std::lround(target_ / std::max(pageSize_, 1e-3f))), 0,
                    std::max(0, pageCount() - 1));
}

void ScrollSnap::ReportPage(int page) {
  if (page == lastSettledPage_) return;
  // Stored before the listeners run, so a report made from inside one sees the new page.
  lastSettledPage_ = page;
  onPageChange.Invoke(page);
}

}  // namespace engine
