/*
 * Answers ray and point queries by walking the current scene's active colliders and keeping the
 * best match so far. Each walk applies the layer mask before the geometry test and replaces the
 * best only on a strictly smaller distance or z, so on a tie the first one visited stays. Without
 * a current scene every query is a miss.
 */
#include "engine/input/physics.h"

#include "engine/scene/layer_mask.h"
#include "engine/scene/scene.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit* hit) {
  const Scene* scene = Scene::Current();
  if (!scene) return false;
  RaycastHit best;
  bool found = false;
  scene->ForEachActive<BoxCollider>([&](BoxCollider& c) {
    if (!LayerMask::Contains(layerMask, c.gameObject().layer)) return;
    RaycastHit h;
    if (!c.Raycast(ray, maxDistance, &h)) return;
    if (!found || h.distance < best.distance) {
      best = h;
      found = true;
    }
  });
  // On a miss the caller's hit keeps its old contents.
  if (found && hit) *hit = best;
  return found;
}

BoxCollider2D* Physics2D::OverlapPoint(glm::vec2 point, int layerMask) {
  const Scene* scene = Scene::Current();
  if (!scene) return nullptr;
  BoxCollider2D* best = nullptr;
  float bestZ = 0.0f;
  scene->ForEachActive<BoxCollider2D>([&](BoxCollider2D& c) {
    if (!LayerMask::Contains(layerMask, c.gameObject().layer) || !c.OverlapPoint(point)) return;
    // The bounds have no depth, so the centre's z is the z of the whole box; of boxes at 2 and -1,
    // the one at -1 wins.
    const float z = c.bounds().center.z;
    if (!best || z < bestZ) {
      best = &c;
      bestZ = z;
    }
  });
  return best;
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float maxDistance, int layerMask) {
  RaycastHit2D best;
  const Scene* scene = Scene::Current();
  if (!scene) return best;
  scene->ForEachActive<BoxCollider2D>([&](BoxCollider2D& c) {
    if (!LayerMask::Contains(layerMask, c.gameObject().layer)) return;
    float d = 0.0f;
    if (!c.IntersectRay(ray, maxDistance, &d)) return;
    // An empty best tests false, so the first hit is accepted although best.distance starts at 0.
    if (!best || d < best.distance) {
      best.collider = &c;
      best.distance = d;
      // d is a length in world units, hence the normalised direction: from the origin along (3, 0,
      // 4), d = 5 gives x = 3.
      best.point = glm::vec2(ray.origin + glm::normalize(ray.direction) * d);
    }
  });
  return best;
}

}  // namespace engine
