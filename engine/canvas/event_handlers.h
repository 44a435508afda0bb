#pragma once
// What canvas elements can be told by the event system. An element takes an
// event by deriving from the handler; events go to the nearest object, from the
// one under the pointer up through its parents, that has a handler for them.
#include <glm/glm.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {

// The pointer as the event system saw it for this event (screen pixels).
struct PointerEventData {
  glm::vec2 position{0.0f};
  glm::vec2 pressPosition{0.0f};
  glm::vec2 delta{0.0f};        // the last movement step
  glm::vec2 scrollDelta{0.0f};  // wheel, y positive away from the user
  bool dragging = false;
  bool eligibleForClick = false;
  Ref<GameObject> pointerEnter;  // the object hit under the pointer at the press
  Ref<GameObject> pointerPress;  // the object that took the press
  Ref<GameObject> pointerDrag;   // the object that takes the drag
};

class IPointerPressHandler {
 public:
  virtual ~IPointerPressHandler() = default;
  virtual void OnPointerPress(PointerEventData& e) = 0;
};
// The release of a press, wherever the pointer is then; to the object that took the press.
class IPointerReleaseHandler {
 public:
  virtual ~IPointerReleaseHandler() = default;
  virtual void OnPointerRelease(PointerEventData& e) = 0;
};
// A press and a release on the same object, without a drag in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& /*e*/) {}
  virtual void OnDrag(PointerEventData& e) = 0;
  virtual void OnEndDrag(PointerEventData& /*e*/) {}
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};
// Keyboard focus arriving and leaving; Space or Return on the focused element.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
};
class ISubmitHandler {
 public:
  virtual ~ISubmitHandler() = default;
  virtual void OnSubmit() = 0;
};

// The nearest object from `start` up that has a handler of kind H (enabled, on an
// active object), or none; `owner` receives that object.
template <typename H>
H* FindHandler(GameObject* start, GameObject** owner = nullptr) {
  for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* h = dynamic_cast<H*>(c.get())) {
        if (owner) *owner = &t->gameObject();
        return h;
      }
    }
  }
  return nullptr;
}

// Tells every handler of kind H on `target` (each enabled one, in component
// order); false when it has none. Handlers may change the object meanwhile.
template <typename H, typename Fn>
bool Execute(GameObject* target, Fn&& fn) {
  if (!target) return false;
  const Ref<GameObject> keep(target);
  bool any = false;
  const auto& components = target->components();
  for (size_t i = 0; i < components.size() && keep; ++i) {
    Component* c = components[i].get();
    if (!c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c)) {
      any = true;
      fn(*h);
    }
  }
  return any;
}

// Execute on the nearest object from `start` up that has a handler of kind H.
template <typename H, typename Fn>
GameObject* ExecuteHierarchy(GameObject* start, Fn&& fn) {
  GameObject* owner = nullptr;
  if (!FindHandler<H>(start, &owner)) return nullptr;
  Execute<H>(owner, fn);
  return owner;
}

}  // namespace engine
