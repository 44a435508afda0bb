#pragma once
#include <memory>
// A 3D box collider: a box of `size` around `center`, both in the object's local
// space, so the box turns, scales and moves with the object's transform. Its
// layer is its object's layer; a disabled collider or an inactive object is not
// hit.
#include <glm/glm.hpp>

#include "engine/scene/geometry.h"
#include "engine/scene/game_object.h"

namespace engine {

class BoxCollider;

struct RaycastHit {
  glm::vec3 point{0.0f};
  float distance = 0.0f;  // along the ray, world units
  BoxCollider* collider = nullptr;
};

class BoxCollider : public Component {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider>(*this); }
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  // The world-space box around the (possibly turned) collider.
  Bounds bounds() const;
  // The ray against this box alone (layer and enable flag are the caller's
  // business). A ray that starts inside the box does not hit it.
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit* hit) const;
};

}  // namespace engine
