#pragma once
// The rectangle of a canvas element, placed in its parent's rectangle.
//
// Anchors (anchorMin, anchorMax, 0..1 of the parent's rectangle) give the
// region the element hangs from; sizeDelta adds to that region's size and
// anchoredPosition moves the pivot away from the anchors' point (the anchors
// interpolated by the pivot). With the anchors together the element has a fixed
// size (sizeDelta); with them apart it stretches with its parent, offsetMin and
// offsetMax being the distances of its corners from the anchors' corners.
//
// Units are canvas units: the canvas's scale factor turns them into pixels.
// The element's Transform carries the result (its localPosition is the pivot's
// place in the parent's space), so localScale and world points work as for any
// object. Canvas elements are not rotated.
#include <glm/glm.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/geometry.h"

namespace engine {

class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask2D;

class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.0f, 0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};
  glm::vec2 pivot{0.5f, 0.5f};

  // The element's rectangle in its own space (the pivot at the origin).
  Rect rect() const;
  glm::vec2 size() const;
  // The same for a given parent rectangle (the canvas's walk passes it down).
  Rect RectIn(const Rect& parentRect) const;

  glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }
  void SetOffsetMin(glm::vec2 value);
  void SetOffsetMax(glm::vec2 value);
  // Sets the size along an axis (0 x, 1 y) whatever the anchors are.
  void SetSizeWithCurrentAnchors(int axis, float size);
  // Fills the parent: anchors 0..1, no offsets.
  void Stretch();

  // World corners: bottom left, top left, top right, bottom right. World units of
  // the canvas are screen pixels.
  void GetWorldCorners(glm::vec3 corners[4]) const;
  Rect worldRect() const;
  // A screen point in this rectangle's own space; false when it cannot be mapped.
  bool ScreenPointToLocalPoint(glm::vec2 screen, glm::vec2& local) const;
  bool ContainsScreenPoint(glm::vec2 screen) const;

  // The parent element, or none at a canvas's root.
  RectTransform* parentRect() const;
  // Puts the pivot where the anchors say in the parent's space (the Transform's
  // localPosition x and y); with `andParents` the ancestors first, so world
  // values read mid-frame are current.
  void Apply(const Rect& parentRect);
  void ApplyUpwards();

  // The element of an object, or none.
  static RectTransform* Of(const GameObject& object);

  // What the canvas draws and clips on this element (set by those components).
  Graphic* graphic() const;
  RectMask2D* mask() const;
  void SetGraphic(Graphic* g);
  void SetMask(RectMask2D* m);
  // The layout components of this element, set by them while enabled.
  Ref<LayoutGroup> layoutGroup;
  Ref<ContentSizeFitter> sizeFitter;
  Ref<LayoutElement> layoutElement;
  // The canvas's root element is placed by the canvas, not by anchors.
  bool placedByCanvas = false;

 private:
  Ref<Graphic> graphic_;
  Ref<RectMask2D> mask_;
};

}  // namespace engine
