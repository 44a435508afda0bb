#include "engine/input/box_collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Bounds BoxCollider::bounds() const {
  const glm::mat4 m = transform().localToWorldMatrix();
  const glm::vec3 half = size * 0.5f;
  Bounds b;
  b.center = glm::vec3(m * glm::vec4(center, 1.0f));
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 corner = center + glm::vec3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                                (i & 4) ? half.z : -half.z);
    b.Encapsulate(glm::vec3(m * glm::vec4(corner, 1.0f)));
  }
  return b;
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit* hit) const {
  const float length = glm::length(ray.direction);
  if (length <= 0.0f) return false;
  const glm::vec3 dir = ray.direction / length;
  const glm::mat4 m = transform().localToWorldMatrix();
  // A box squashed flat by a zero scale has no inside to hit.
  if (std::abs(glm::determinant(glm::mat3(m))) < 1e-12f) return false;
  // In the box's local space the box is axis-aligned. The transform is affine,
  // so the ray parameter t means the same world distance in both spaces.
  const glm::mat4 inv = glm::inverse(m);
  const glm::vec3 o = glm::vec3(inv * glm::vec4(ray.origin, 1.0f));
  const glm::vec3 d = glm::vec3(inv * glm::vec4(dir, 0.0f));
  const glm::vec3 lo = center - size * 0.5f;
  const glm::vec3 hi = center + size * 0.5f;
  float tNear = -std::numeric_limits<float>::infinity();
  float tFar = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(d[axis]) < 1e-12f) {
      if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
      continue;
    }
    float t1 = (lo[axis] - o[axis]) / d[axis];
    float t2 = (hi[axis] - o[axis]) / d[axis];
    if (t1 > t2) std::swap(t1, t2);
    tNear = std::max(tNear, t1);
    tFar = std::min(tFar, t2);
    if (tNear > tFar) return false;
  }
  if (tNear < 0.0f || tNear > maxDistance) return false;
  if (hit) {
    hit->distance = tNear;
    hit->point = ray.origin + dir * tNear;
    hit->collider = const_cast<BoxCollider*>(this);
  }
  return true;
}

}  // namespace engine
