/*
 * Turns anchors, sizes and pivots into rectangles and Transform positions. rect() is worked out on
 * each call by climbing through the parents, with nothing cached, so a change to an ancestor shows
 * at once. A Transform holds only what the last Apply wrote, so the world and screen queries call
 * ApplyUpwards before they read it.
 */
#include "engine/canvas/rect_transform.h"

#include <algorithm>

#include "engine/app/log.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_mask.h"

namespace engine {

RectTransform* RectTransform::Of(const GameObject& object) {
  // Canvas objects are built with their rectangle first: try that before the search.
  const auto& components = object.components();
  if (!components.empty())
    if (auto* rt = dynamic_cast<RectTransform*>(components.front().get())) return rt;
  return object.GetComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  if (placedByCanvas) return nullptr;
  Transform* p = transform().parent();
  return p ? Of(p->gameObject()) : nullptr;
}

Rect RectTransform::RectIn(const Rect& parent) const {
  // A parent 800 wide, anchors 0 and 1 and sizeDelta -20 give a width of 780; with pivot 0.5 the
  // rectangle starts at x = -390.
  const glm::vec2 s = glm::vec2(parent.width, parent.height) * (anchorMax - anchorMin) + sizeDelta;
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect RectTransform::rect() const {
  if (const RectTransform* p = parentRect()) return RectIn(p->rect());
  return RectIn(Rect{});
}

glm::vec2 RectTransform::size() const {
  const Rect r = rect();
  return {r.width, r.height};
}

void RectTransform::Apply(const Rect& parent) {
  if (placedByCanvas) return;
  const glm::vec2 psize(parent.width, parent.height);
  const glm::vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
  // The parent's x and y are measured from its own pivot: a parent 200 wide with pivot 0.5 starts
  // at -100, so an anchor at 0 and an anchoredPosition of 30 give -70. The local z is left alone.
  const glm::vec2 p = glm::vec2(parent.x, parent.y) + psize * anchor + anchoredPosition;
  glm::vec3& local = transform().localPosition;
  local.x = p.x;
  local.y = p.y;
}

void RectTransform::ApplyUpwards() {
  if (RectTransform* p = parentRect()) {
    p->ApplyUpwards();
    Apply(p->rect());
  } else {
    Apply(Rect{});
  }
}

// Moves one corner and keeps the opposite one. A delta of 10 with pivot 0.5 takes 10 off the size
// and moves the pivot by 5, which leaves offsetMax unchanged.
void RectTransform::SetOffsetMin(glm::vec2 value) {
  const glm::vec2 delta = value - offsetMin();
  sizeDelta -= delta;
  anchoredPosition += delta * (glm::vec2(1.0f) - pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
  const glm::vec2 delta = value - offsetMax();
  sizeDelta += delta;
  anchoredPosition += delta * pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float value) {
  const int a = axis == 0 ? 0 : 1;
  const RectTransform* p = parentRect();
  const Rect pr = p ? p->rect() : Rect{};
  const float parentSize = a == 0 ? pr.width : pr.height;
  // Solves RectIn for sizeDelta: 300 wanted in a parent of 800 with anchors 0 and 1 needs -500.
  sizeDelta[a] = value - parentSize * (anchorMax[a] - anchorMin[a]);
}

void RectTransform::Stretch() {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  anchoredPosition = {0.0f, 0.0f};
  sizeDelta = {0.0f, 0.0f};
}

void RectTransform::GetWorldCorners(glm::vec3 corners[4]) const {
  // The query is const but still writes localPosition along the chain of parents.
  const_cast<RectTransform*>(this)->ApplyUpwards();
  const Rect r = rect();
  const Transform& t = transform();
  corners[0] = t.TransformPoint({r.x, r.y, 0.0f});
  corners[1] = t.TransformPoint({r.x, r.y + r.height, 0.0f});
  corners[2] = t.TransformPoint({r.x + r.width, r.y + r.height, 0.0f});
  corners[3] = t.TransformPoint({r.x + r.width, r.y, 0.0f});
}

Rect RectTransform::worldRect() const {
  glm::vec3 c[4];
  GetWorldCorners(c);
  // A negative scale swaps the corners, so they are sorted to keep width and height from going
  // negative.
  const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
  const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ScreenPointToLocalPoint(glm::vec2 screen, glm::vec2& local) const {
  const_cast<RectTransform*>(this)->ApplyUpwards();
  const glm::vec3 s = transform().lossyScale();
  // A zero scale squashes the rectangle flat and cannot be inverted.
  if (s.x == 0.0f || s.y == 0.0f) return false;
  const glm::vec3 p = transform().InverseTransformPoint({screen, transform().position().z});
  local = {p.x, p.y};
  return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
  glm::vec2 local;
  if (!ScreenPointToLocalPoint(screen, local)) return false;
  const Rect r = rect();
  // Edges count as inside, so a point on the border shared by two elements is in both.
  return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

Graphic* RectTransform::graphic() const { return graphic_.get(); }
RectMask2D* RectTransform::mask() const { return mask_.get(); }
void RectTransform::SetGraphic(Graphic* g) {
  // One element draws one graphic: a second one is a building mistake, kept
  // out of the drawing and named in the log rather than silently swapped in.
  if (g && graphic_ && graphic_.get() != g) {
    Log::Error("canvas element \"" + gameObject().name + "\" already has a graphic; the second one is not drawn");
    return;
  }
  // Null passes the test above, so a graphic can release the slot for another.
  graphic_ = g;
}
void RectTransform::SetMask(RectMask2D* m) { mask_ = m; }

}  // namespace engine
