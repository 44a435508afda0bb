/*
 * Scrolls a content rectangle in a view by changing the content's anchoredPosition. Drags, the
 * wheel, SetNormalizedPosition and Reveal each write that position and then call Clamp to bring it
 * back within the view. LateUpdate adds the glide after a drag, refreshes the scrollbars and
 * reports a changed position. Bounds is the common measure: it applies the content's anchors
 * first, so a position just written counts at once.
 */
#include "engine/canvas/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/app/time.h"
#include "engine/canvas/scrollbar.h"

namespace engine {

RectTransform* ScrollRect::view() const {
  if (RectTransform* v = viewport.get()) return v;
  return RectTransform::Of(gameObject());
}

float ScrollRect::Scale() const {
  const RectTransform* v = view();
  const float s = v ? v->transform().lossyScale().y : 1.0f;
  // Pointer distances are divided by this, so a zero scale is replaced by 1. The y scale serves
  // both axes.
  return s != 0.0f ? s : 1.0f;
}

void ScrollRect::Start() {
  BindScrollbars();
  Clamp();
  UpdateScrollbars();
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = glm::vec2(0.0f);
}

void ScrollRect::BindScrollbars() {
  // The listeners come off the bars remembered from the last binding, because the public fields
  // may already name other ones.
  if (Scrollbar* old = hBound_.get()) old->onValueChanged.RemoveListener(hBinding_);
  if (Scrollbar* old = vBound_.get()) old->onValueChanged.RemoveListener(vBinding_);
  hBound_ = horizontalScrollbar;
  vBound_ = verticalScrollbar;
  if (Scrollbar* h = hBound_.get())
    hBinding_ = h->onValueChanged.AddListener([this](float x) {
      // Ignores changes made while UpdateScrollbars writes to the bars, which would otherwise come
      // back as scrolling.
      if (!updatingBars_) SetHorizontalNormalizedPosition(x);
    }, this);
  if (Scrollbar* v = vBound_.get())
    vBinding_ = v->onValueChanged.AddListener([this](float y) {
      if (!updatingBars_) SetVerticalNormalizedPosition(y);
    }, this);
}

bool ScrollRect::Bounds(Rect& c, Rect& v) const {
  RectTransform* ct = content.get();
  RectTransform* vt = view();
  if (!ct || !vt) return false;
  v = vt->rect();
  // The content's rectangle where its anchors put it in the view (its parent).
  ct->Apply(v);
  const Rect r = ct->RectIn(v);
  const glm::vec3 p = ct->transform().localPosition;
  const glm::vec3 s = ct->transform().localScale;
  // The content's own scale works around its pivot, so the corner offset is scaled as well as the
  // size.
  c = {p.x + r.x * s.x, p.y + r.y * s.y, r.width * s.x, r.height * s.y};
  return true;
}

glm::vec2 ScrollRect::normalizedPosition() const {
  Rect c, v;
  if (!Bounds(c, v)) return glm::vec2(0.0f);
  glm::vec2 out(0.0f);
  if (c.width > v.width) out.x = std::clamp((v.x - c.x) / (c.width - v.width), 0.0f, 1.0f);
  // 1 is the top and 0 the bottom. A view from -100 to 100 and a content from -400 to 100 give
  // (-100 + 400) / 300 = 1. A content that fits reports the top, and x reports 0, the left.
  out.y = c.height > v.height ? std::clamp((v.y - c.y) / (c.height - v.height), 0.0f, 1.0f) : 1.0f;
  return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 n) {
  Rect c, v;
  RectTransform* ct = content.get();
  if (!Bounds(c, v) || !ct) return;
  n = glm::clamp(n, glm::vec2(0.0f), glm::vec2(1.0f));
  // Adds the distance from the present corner to the wanted one. Moving anchoredPosition moves the
  // corner by the same amount, so the anchors and pivot need not be known.
  if (horizontal && c.width > v.width) ct->anchoredPosition.x += (v.x - n.x * (c.width - v.width)) - c.x;
  if (vertical && c.height > v.height) ct->anchoredPosition.y += (v.y - n.y * (c.height - v.height)) - c.y;
  velocity_ = glm::vec2(0.0f);
  Clamp();
  UpdateScrollbars();
}

void ScrollRect::Clamp() {
  Rect c, v;
  RectTransform* ct = content.get();
  if (!Bounds(c, v) || !ct) return;
  glm::vec2 move(0.0f);
  // A content smaller than the view keeps its top (left) at the view's.
  if (c.width <= v.width) move.x = v.x - c.x;
  else if (c.x > v.x) move.x = v.x - c.x;
  else if (c.x + c.width < v.x + v.width) move.x = v.x + v.width - (c.x + c.width);
  // The top is y + height: a view up to 100 and a small content from -20 to 30 give a move of 70.
  if (c.height <= v.height) move.y = (v.y + v.height) - (c.y + c.height);
  else if (c.y > v.y) move.y = v.y - c.y;
  else if (c.y + c.height < v.y + v.height) move.y = v.y + v.height - (c.y + c.height);
  // A larger content on an axis that does not scroll stays where it was placed; a smaller one is
  // still aligned.
  if (!horizontal && c.width > v.width) move.x = 0.0f;
  if (!vertical && c.height > v.height) move.y = 0.0f;
  // Running into an edge ends the glide on that axis only.
  if (move.x != 0.0f) velocity_.x = 0.0f;
  if (move.y != 0.0f) velocity_.y = 0.0f;
  ct->anchoredPosition += move;
}

void ScrollRect::UpdateScrollbars() {
  Rect c, v;
  if (!Bounds(c, v)) return;
  updatingBars_ = true;
  const glm::vec2 n = normalizedPosition();
  if (Scrollbar* h = horizontalScrollbar.get()) {
    // The handle shows the visible share: a view of 200 over a content of 500 gives 0.4.
    h->SetSize(c.width > 0.0f ? std::clamp(v.width / c.width, 0.0f, 1.0f) : 1.0f);
    h->SetValueWithoutNotify(n.x);
  }
  if (Scrollbar* vb = verticalScrollbar.get()) {
    vb->SetSize(c.height > 0.0f ? std::clamp(v.height / c.height, 0.0f, 1.0f) : 1.0f);
    vb->SetValueWithoutNotify(n.y);
  }
  updatingBars_ = false;
}

void ScrollRect::LateUpdate() {
  RectTransform* ct = content.get();
  if (!ct) return;
  // The bars are public fields that can be swapped at any time, so the binding is compared on each
  // frame.
  if (hBound_ != horizontalScrollbar || vBound_ != verticalScrollbar) BindScrollbars();
  const float dt = Time::deltaTime;
  if (dragging_) {
    // Blends towards the speed just measured, so one uneven frame does not decide the glide: at dt
    // 0.02 the new value weighs 20%, from 0.1 on it replaces the old. A dt of zero is skipped
    // because it is the divisor.
    if (dt > 0.0f) velocity_ = glm::mix(velocity_, (ct->anchoredPosition - lastContent_) / dt, std::min(1.0f, dt * 10.0f));
  } else if (inertia && velocity_ != glm::vec2(0.0f)) {
    // Raising the rate to dt makes the slowdown independent of the frame rate: a rate of 0.1
    // leaves a tenth of the speed after one second.
    velocity_ *= std::pow(decelerationRate, dt);
    // The decay alone would only creep towards zero, so slow movement is cut off.
    if (glm::length(velocity_) < 1.0f) velocity_ = glm::vec2(0.0f);
    glm::vec2 step = velocity_ * dt;
    if (!horizontal) step.x = 0.0f;
    if (!vertical) step.y = 0.0f;
    ct->anchoredPosition += step;
  } else {
    velocity_ = glm::vec2(0.0f);
  }
  Clamp();
  // Taken after Clamp, so a drag pushing against an edge adds no speed.
  lastContent_ = ct->anchoredPosition;
  UpdateScrollbars();
  const glm::vec2 n = normalizedPosition();
  if (n != lastReported_) {
    lastReported_ = n;
    onValueChanged.Invoke(n);
  }
}

void ScrollRect::Reveal(const RectTransform& target) {
  RectTransform* ct = content.get();
  RectTransform* vt = view();
  if (!ct || !vt || !target.transform().IsChildOf(&ct->transform())) return;
  const Rect t = target.worldRect(), v = vt->worldRect();
  const float s = Scale();
  glm::vec2 move(0.0f);
  if (vertical) {
    // The top is tested first, and only one edge is brought in: a view up to 200 and a target from
    // 180 to 230 move the content by -30.
    if (t.y + t.height > v.y + v.height) move.y = (v.y + v.height) - (t.y + t.height);
    else if (t.y < v.y) move.y = v.y - t.y;
  }
  if (horizontal) {
    if (t.x < v.x) move.x = v.x - t.x;
    else if (t.x + t.width > v.x + v.width) move.x = (v.x + v.width) - (t.x + t.width);
  }
  if (move == glm::vec2(0.0f)) return;
  // The rectangles compared are in world units, the anchored position in canvas units.
  ct->anchoredPosition += move / s;
  velocity_ = glm::vec2(0.0f);
  Clamp();
  UpdateScrollbars();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!content) return;
  dragging_ = true;
  velocity_ = glm::vec2(0.0f);
  dragStartPointer_ = e.pressPosition;  // follows the pointer from where it was pressed
  dragStartContent_ = content->anchoredPosition;
  lastContent_ = dragStartContent_;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* ct = content.get();
  if (!ct || !dragging_) return;
  // Measured from the start of the drag, not from the last event, so a pointer that went past the
  // end must come back to the same place before the content follows again.
  const glm::vec2 moved = (e.position - dragStartPointer_) / Scale();
  glm::vec2 p = dragStartContent_ + moved;
  if (!horizontal) p.x = ct->anchoredPosition.x;
  if (!vertical) p.y = ct->anchoredPosition.y;
  ct->anchoredPosition = p;
  Clamp();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  dragging_ = false;
  // With inertia the speed is kept, and LateUpdate carries the glide on from it.
  if (!inertia) velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnScroll(PointerEventData& e) {
  RectTransform* ct = content.get();
  if (!ct) return;
  glm::vec2 d = e.scrollDelta;
  // One wheel turns whichever way the view scrolls.
  if (!vertical && horizontal && d.x == 0.0f) d.x = -d.y;
  if (vertical) ct->anchoredPosition.y -= d.y * scrollSensitivity;
  if (horizontal) ct->anchoredPosition.x += d.x * scrollSensitivity;
  // A wheel step stops a glide still running from a drag.
  velocity_ = glm::vec2(0.0f);
  Clamp();
  UpdateScrollbars();
}

}  // namespace engine
