#pragma once
// Ray casts against the box colliders of the current scene (Scene::Current()).
// Layer masks select by the collider's object layer; the default leaves out
// the "Ignore Raycast" layer.
#include <limits>

#include <glm/glm.hpp>

#include "engine/input/box_collider.h"
#include "engine/input/box_collider_2d.h"
#include "engine/scene/geometry.h"

namespace engine {

inline constexpr int kDefaultRaycastLayers = ~(1 << 2);
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

class Physics {
 public:
  // The nearest 3D collider the ray hits within maxDistance; false on a miss.
  static bool Raycast(const Ray& ray, float maxDistance = kInfiniteDistance, int layerMask = kDefaultRaycastLayers,
                      RaycastHit* hit = nullptr);
};

struct RaycastHit2D {
  BoxCollider2D* collider = nullptr;
  glm::vec2 point{0.0f};
  float distance = 0.0f;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  // A 2D collider under the world point; with several, the one of lowest z
  // (nearest the usual camera). None on a miss.
  static BoxCollider2D* OverlapPoint(glm::vec2 point, int layerMask = kDefaultRaycastLayers);
  // The 2D collider whose plane the ray crosses first on the collider, within
  // maxDistance (a camera's ray through a screen point).
  static RaycastHit2D GetRayIntersection(const Ray& ray, float maxDistance = kInfiniteDistance,
                                         int layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
