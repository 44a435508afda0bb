#pragma once
// Centres a row of buttons (its active direct children, left to right) on its
// own position, `offset` apart, and shrinks them evenly when the room between
// two markers is lower than a button.
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace brassmoor {

class CenterOnScreen : public engine::Component {
 public:
  glm::vec3 offset{1.1f, 0.0f, 0.0f};
  engine::Ref<engine::GameObject> topMarker, btmMarker;  // optional

  void Start() override { SetColliderSize(); }
  void SetColliderSize();
  void OnButtonChange() { SetColliderSize(); }
  // Inserts `t` after every element whose world x is smaller than its own.
  static void AddButtonToList(engine::Transform* t, std::vector<engine::Transform*>& list);
};

}  // namespace brassmoor
