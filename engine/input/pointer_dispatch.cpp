#include "engine/input/pointer_dispatch.h"

#include <vector>

#include "engine/render/camera.h"
#include "engine/input/input.h"
#include "engine/input/physics.h"
#include "engine/input/physics_2d_raycaster.h"
#include "engine/input/physics_raycaster.h"
#include "engine/input/pointer_layer.h"

namespace engine {

GameObject* PointerDispatch::HitAt(glm::vec2 screenPixels) {
  const std::vector<Camera*> cameras = Camera::allCameras();
  // Screen cameras come sorted by ascending depth: walk them from the top.
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
    const Camera& cam = **it;
    if (cam.targetTexture || !cam.pixelRect().Contains(screenPixels)) continue;
    const auto* casts2d = cam.gameObject().GetComponent<Physics2DRaycaster>();
    const auto* casts3d = cam.gameObject().GetComponent<PhysicsRaycaster>();
    const bool use2d = casts2d && casts2d->isActiveAndEnabled();
    const bool use3d = casts3d && casts3d->isActiveAndEnabled();
    if (!use2d && !use3d) continue;
    const Ray ray = cam.ScreenPointToRay(screenPixels);
    const float reach = cam.farClipPlane;
    GameObject* best = nullptr;
    float bestDistance = 0.0f;
    if (use2d) {
      if (RaycastHit2D hit = Physics2D::GetRayIntersection(ray, reach, cam.cullingMask & casts2d->eventMask)) {
        best = &hit.collider->gameObject();
        bestDistance = hit.distance;
      }
    }
    RaycastHit hit3d;
    if (use3d && Physics::Raycast(ray, reach, cam.cullingMask & casts3d->eventMask, &hit3d) &&
        (!best || hit3d.distance < bestDistance)) {
      best = &hit3d.collider->gameObject();
    }
    if (best) return best;
  }
  return nullptr;
}

void PointerDispatch::Send(GameObject& target, Event event) {
  // A callback may add or destroy components of this object: work on a copy of
  // the list, through handles. The buffer keeps its capacity between calls.
  receivers_.clear();
  for (const auto& c : target.components()) receivers_.emplace_back(c.get());
  for (const Ref<Component>& ref : receivers_) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    switch (event) {
      case Event::Down: c->OnPointerDown(); break;
      case Event::Up: c->OnPointerUp(); break;
      case Event::UpAsButton: c->OnPointerUpAsButton(); break;
      case Event::Drag: c->OnPointerDrag(); break;
    }
  }
}

void PointerDispatch::Dispatch() {
  // The canvas first: a press it takes never reaches the stage.
  if (PointerLayer* layer = PointerLayer::active.get(); layer && layer->isActiveAndEnabled()) layer->ProcessInput();
  bool pressedNow = false;
  for (const Input::PointerTransition& t : Input::pointerTransitions()) {
    if (t.taken) continue;
    if (t.down) {
      pressedNow = true;
      GameObject* hit = HitAt(t.position);
      pressed_ = hit;
      if (hit) Send(*hit, Event::Down);
    } else {
      Ref<GameObject> target = pressed_;
      pressed_.reset();
      if (!target) continue;
      Send(*target, Event::Up);
      if (target && HitAt(t.position) == target.get()) Send(*target, Event::UpAsButton);
    }
  }
  // Drags begin on the frame after the press.
  if (!pressedNow && Input::GetMouseButton(0) && pressed_) Send(*pressed_, Event::Drag);
}

}  // namespace engine
