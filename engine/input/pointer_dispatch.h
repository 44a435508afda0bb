#pragma once
// Turns this frame's pointer presses and releases into the pointer callbacks of
// Component (OnPointerDown, OnPointerUp, OnPointerUpAsButton, OnPointerDrag).
//
// A press goes to the object of the topmost collider under the pointer: cameras
// are asked from the highest depth down, each through its ray casters
// (Physics2DRaycaster, PhysicsRaycaster), and the first camera that hits
// anything decides by the nearest hit. The release goes to the object that got
// the press, wherever the pointer is by then. The frame loop runs it after the
// events are read and before Update.
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {

class PointerDispatch {
 public:
  void Dispatch();
  // The object the pointer would press at that screen point, or none.
  static GameObject* HitAt(glm::vec2 screenPixels);
  // The object holding the current press, or none.
  GameObject* pressed() const { return pressed_.get(); }

 private:
  enum class Event { Down, Up, UpAsButton, Drag };
  void Send(GameObject& target, Event event);
  Ref<GameObject> pressed_;
  std::vector<Ref<Component>> receivers_;
};

}  // namespace engine
