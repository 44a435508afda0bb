/*
 * Tests points and rays against a box in the XY plane that follows its object's transform.
 * WorldFrame reduces the transform to a centre and two edge vectors, and the bounds, point and ray
 * tests all work from those.
 */
#include "engine/input/box_collider_2d.h"

#include <cmath>

namespace engine {

BoxCollider2D::Frame BoxCollider2D::WorldFrame() const {
  const glm::mat4 m = transform().localToWorldMatrix();
  Frame f;
  f.origin = glm::vec3(m * glm::vec4(offset, 0.0f, 1.0f));
  // With w = 0 the edges take rotation and scale but not translation.
  f.axisX = glm::vec2(m * glm::vec4(size.x, 0.0f, 0.0f, 0.0f));
  f.axisY = glm::vec2(m * glm::vec4(0.0f, size.y, 0.0f, 0.0f));
  return f;
}

Bounds BoxCollider2D::bounds() const {
  const Frame f = WorldFrame();
  const glm::vec2 c(f.origin);
  const glm::vec2 corners[4] = {c + (f.axisX + f.axisY) * 0.5f, c + (f.axisX - f.axisY) * 0.5f,
                                c - (f.axisX + f.axisY) * 0.5f, c - (f.axisX - f.axisY) * 0.5f};
  glm::vec2 lo = corners[0], hi = corners[0];
  for (const glm::vec2& p : corners) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  Bounds b;
  // Flat in z: both corners lie at the centre's depth.
  b.SetMinMax(glm::vec3(lo, f.origin.z), glm::vec3(hi, f.origin.z));
  return b;
}

bool BoxCollider2D::OverlapPoint(glm::vec2 point) const { return Contains(WorldFrame(), point); }

bool BoxCollider2D::Contains(const Frame& f, glm::vec2 point) {
  // Solve point = centre + u * axisX + v * axisY; the box is |u|, |v| <= 0.5.
  const float det = f.axisX.x * f.axisY.y - f.axisX.y * f.axisY.x;
  if (std::abs(det) < 1e-12f) return false;  // squashed to a line: nothing to touch
  const glm::vec2 r = point - glm::vec2(f.origin);
  // With axisX (4, 0) and axisY (0, 2), det is 8. An r of (1, 0.5) gives u = v = 0.25, inside; (3,
  // 0) gives u = 0.75, outside. Points on the edge count as inside.
  const float u = (r.x * f.axisY.y - r.y * f.axisY.x) / det;
  const float v = (f.axisX.x * r.y - f.axisX.y * r.x) / det;
  return std::abs(u) <= 0.5f && std::abs(v) <= 0.5f;
}

bool BoxCollider2D::IntersectRay(const Ray& ray, float maxDistance, float* distance) const {
  const float length = glm::length(ray.direction);
  if (length <= 0.0f) return false;
  const glm::vec3 dir = ray.direction / length;
  if (std::abs(dir.z) < 1e-6f) return false;  // runs along the plane
  const Frame f = WorldFrame();
  // dir has length 1, so t is a world distance: from z -10 straight towards a box at z 0 it is 10.
  const float t = (f.origin.z - ray.origin.z) / dir.z;
  if (t < 0.0f || t > maxDistance) return false;
  if (!Contains(f, glm::vec2(ray.origin + dir * t))) return false;
  if (distance) *distance = t;
  return true;
}

}  // namespace engine
