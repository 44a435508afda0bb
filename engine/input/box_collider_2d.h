#pragma once
#include <memory>
// A 2D box collider: a rectangle of `size` around `offset` in the object's local
// x-y plane, lying at the object's world z. Turns and scales with the transform;
// seen along z, so a box tilted about x or y covers its projection onto the
// x-y plane. Its layer is its object's layer; a disabled collider or an inactive
// object is not hit.
#include <glm/glm.hpp>

#include "engine/scene/geometry.h"
#include "engine/scene/game_object.h"

namespace engine {

class BoxCollider2D : public Component {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider2D>(*this); }
  glm::vec2 offset{0.0f};
  glm::vec2 size{1.0f};

  // The world-space box around it (no depth: min and max z are equal).
  Bounds bounds() const;
  // Whether the world point (x, y) lies on the box.
  bool OverlapPoint(glm::vec2 point) const;
  // Where the ray crosses the box's plane, if that is on the box within
  // maxDistance; `distance` receives the distance along the ray.
  bool IntersectRay(const Ray& ray, float maxDistance, float* distance) const;

 private:
  struct Frame {
    glm::vec3 origin;  // the box centre in world space
    glm::vec2 axisX;   // the box's full width and height edges, projected
    glm::vec2 axisY;
  };
  Frame WorldFrame() const;
  static bool Contains(const Frame& f, glm::vec2 point);
};

}  // namespace engine
