/*
 * Ties components to the scene's life cycle as objects are built, switched on or off, and sent
 * messages. A change in SetActive runs down the tree and reaches the scene as Enable or Disable
 * calls, while Attach registers a new component and wakes it now or leaves that to an open
 * BuildScope. SendMessage reaches the object's own components, not its children.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/log.h"
#include "engine/scene/scene.h"
#include "engine/app/time.h"

namespace engine {


GameObject::GameObject(Scene* scene, std::string objectName)
    : name(std::move(objectName)), scene_(scene), transform_(this) {}

GameObject::~GameObject() { life_->alive = false; }

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const Transform* p = transform_.parent();
  UpdateActiveInHierarchy(p ? p->gameObject().activeInHierarchy() : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    for (auto& c : components_) {
      if (now) scene_->Mark(c.get(), Scene::kMayRun);
      // A component still waiting for its Awake is passed over; the closing BuildScope enables it
      // after waking it.
      if (!c->enabled_ || !c->awoken_ || c->destroyed_) continue;
      if (now)
        scene_->Enable(c.get());
      else
        scene_->Disable(c.get());
    }
  }
  for (Transform* child : transform_.children_) child->gameObject_->UpdateActiveInHierarchy(activeInHierarchy_);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  scene_->Track(raw);
  if (scene_->buildDepth_ > 0) {
    scene_->pendingWake_.push_back(raw);
  } else {
    scene_->Wake(raw);
    if (raw->isActiveAndEnabled()) scene_->Enable(raw);
  }
}

void GameObject::SendMessage(std::string_view method, const std::string& text, bool required) {
  bool handled = false;
  // The size is read again on each turn, because a handler may add components and move the
  // vector's storage.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    // The call stands left of the or, so later components are still called once one has handled
    // the message.
    handled = c->CallMethod(method, text) || handled;
  }
  if (!handled && required) Log::Error(name + ": SendMessage " + std::string(method) + " has no receiver");
}

void GameObject::SendMessage(std::string_view method, GameObject& argument, bool required) {
  bool handled = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    handled = c->CallObjectMethod(method, argument) || handled;
  }
  if (!handled && required) Log::Error(name + ": SendMessage " + std::string(method) + " has no receiver");
}

}  // namespace engine
