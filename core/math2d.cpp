/*
 * Stateless 2D helpers for directions, averages and visibility. Most work on plain vectors alone;
 * the sight test also reads the current scene, shortens the line of sight to the allowed distance
 * and runs it against the bounds of each active box collider on the background layer. Lengths are
 * checked for zero before they are divided by.
 */
#include "core/math2d.h"

#include <algorithm>
#include <cmath>

#include "core/helpers.h"
#include "engine/input/box_collider_2d.h"
#include "engine/scene/layer_mask.h"
#include "engine/app/log.h"
#include "engine/app/random.h"
#include "engine/scene/scene.h"

namespace brassmoor {
namespace {

constexpr float kDegToRad = 0.017453292f;

// Whether the segment from a to b crosses the box (slab test).
bool SegmentHitsBox(glm::vec2 a, glm::vec2 b, glm::vec2 lo, glm::vec2 hi) {
  // t0 to t1 is the stretch of the segment, as fractions of its length, that lies inside the slabs
  // handled so far. From (0, 0) to (10, 0), a box spanning x 4 to 6 and y -1 to 1 leaves 0.4 to
  // 0.6, a hit. Merely touching an edge also counts.
  float t0 = 0.0f, t1 = 1.0f;
  const glm::vec2 d = b - a;
  for (int axis = 0; axis < 2; ++axis) {
    // Parallel to this slab: dividing by d would fail, so the start point alone decides.
    if (std::fabs(d[axis]) < 1e-12f) {
      if (a[axis] < lo[axis] || a[axis] > hi[axis]) return false;
      continue;
    }
    float ta = (lo[axis] - a[axis]) / d[axis], tb = (hi[axis] - a[axis]) / d[axis];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace

glm::vec2 Math2d::RotateVector(glm::vec2 vec, float degree) { return Helpers::rotateVector2D(vec, degree); }

void Math2d::RotateVector(glm::vec2* vec, float degree) {
  if (vec) *vec = Helpers::rotateVector2D(*vec, degree);
}

glm::vec2 Math2d::RandomUnitVector(float degMin, float degMax) {
  const float a = engine::Random::Range(degMin, degMax) * kDegToRad;
  return {std::cos(a), std::sin(a)};
}

bool Math2d::ObjectInCone(glm::vec2 objectPosition, glm::vec2 conePosition, glm::vec2 coneNormal, float coneRadius,
                          float coneAngle) {
  const glm::vec2 toObject = objectPosition - conePosition;
  const float distance = glm::length(toObject);
  if (distance > coneRadius) return false;
  const float normalLength = glm::length(coneNormal);
  if (distance == 0.0f || normalLength == 0.0f) return true;  // at the tip: angle 0
  // Rounding can push the quotient just past 1, where acos gives NaN and an object straight ahead
  // would be refused.
  const float cosine = std::clamp(glm::dot(toObject, coneNormal) / (distance * normalLength), -1.0f, 1.0f);
  return std::acos(cosine) / kDegToRad <= coneAngle / 2.0f;
}

glm::vec2 Math2d::GeometricMean(const std::vector<engine::GameObject*>& gameObjects) {
  glm::vec2 mean(0.0f);
  if (gameObjects.empty()) return mean;
  const float n = static_cast<float>(gameObjects.size());
  for (const engine::GameObject* go : gameObjects) {
    if (!go) continue;
    const glm::vec3 p = go->transform().position();
    mean += glm::vec2(p.x, p.y) / n;
  }
  return mean;
}

bool Math2d::CanSeePosition(float distance, float maxDistance, glm::vec2 originPostion, glm::vec2 targetPosition) {
  const int layer = engine::LayerMask::NameToLayer("Background");
  engine::Scene* scene = engine::Scene::Current();
  // Without the layer or a scene nothing can block the view.
  if (layer < 0 || !scene) return true;
  const glm::vec2 toTarget = targetPosition - originPostion;
  const float length = glm::length(toTarget);
  if (length == 0.0f) return true;
  // With a target at (10, 0), distance 10 and maxDistance 4, the line ends at (4, 0), so a box at
  // x = 6 does not block.
  const glm::vec2 end = originPostion + toTarget / length * std::min(distance, maxDistance);
  bool blocked = false;
  scene->ForEachActive<engine::BoxCollider2D>([&](engine::BoxCollider2D& box) {
    if (blocked || box.gameObject().layer != layer) return;
    const engine::Bounds b = box.bounds();
    blocked = SegmentHitsBox(originPostion, end, {b.min().x, b.min().y}, {b.max().x, b.max().y});
  });
  return !blocked;
}

float Math2d::ConvertToRange(float range1Start, float range1End, float range2Start, float range2End, float index) {
  if (index < range1Start || index > range1End) {
    engine::Log::Error("Index must be between the 1st range.");
    return range2Start;
  }
  return range2Start + (range2End - range2Start) / (range1End - range1Start) * index;
}

}  // namespace brassmoor
