/*
 * Copies an object tree depth first: each object is created under its copied parent, gets its
 * layer, tag, local pose and cloned components, and then its children are copied below it. One
 * build scope spans the whole copy, so no component wakes while the tree is still partial.
 */
#include "engine/scene/instantiate.h"

#include <typeinfo>

#include "engine/app/log.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

GameObject* CopyTree(Scene& scene, const GameObject& original, Transform* parent) {
  GameObject* copy = scene.CreateObject(original.name, parent);
  copy->layer = original.layer;
  copy->tag = original.tag;
  copy->transform().localPosition = original.transform().localPosition;
  copy->transform().localRotation = original.transform().localRotation;
  copy->transform().localScale = original.transform().localScale;
  // Inactive before anything is added, so nothing of an inactive original wakes enabled.
  if (!original.activeSelf()) copy->SetActive(false);
  for (const auto& component : original.components()) {
    std::unique_ptr<Component> twin = component->Clone();
    if (!twin) {
      Log::Warning("Instantiate: " + original.name + " has a component that cannot be copied (" +
                   typeid(*component).name() + "), left out");
      continue;
    }
    copy->AddComponent(std::move(twin));
  }
  for (Transform* child : original.transform().children()) CopyTree(scene, child->gameObject(), &copy->transform());
  return copy;
}

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  // The parent decides the scene, so the copy can land in a different scene from the original's.
  Scene& scene = parent ? parent->gameObject().scene() : original.scene();
  // If this is the outermost scope, the copies have woken by the time the caller gets the pointer.
  Scene::BuildScope scope(scene);
  return CopyTree(scene, original, parent);
}

}  // namespace engine
