/*
 * Keeps the object tree's links in order and converts poses between local and world space. The
 * local pose is the stored state; world values are worked out on demand by recursing up the parent
 * chain. A transform without a parent is listed in the scene's roots, any other in its parent's
 * children, and reparenting moves it between these lists. World setters go the other way, removing
 * the parent's part and writing the local fields.
 */
#include "engine/scene/transform.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/log.h"
#include "engine/scene/scene.h"
#include "engine/app/time.h"

namespace engine {


const std::string& Transform::name() const { return gameObject_->name; }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // IsChildOf also answers true for the transform itself, so this check rejects self-parenting as
  // well as cycles, which would make the upward walks endless.
  if (newParent && newParent->IsChildOf(this)) {
    Log::Warning("Transform::SetParent: refusing to parent an object below itself");
    return;
  }
  // Read before the links change, since these getters walk the old parent chain.
  glm::vec3 worldPos = position();
  glm::quat worldRot = rotation();
  glm::vec3 worldScale = lossyScale();
  Scene& scene = gameObject_->scene();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  } else {
    auto& roots = scene.roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), gameObject_), roots.end());
  }
  parent_ = newParent;
  if (parent_) {
    parent_->children_.push_back(this);
  } else {
    scene.roots_.push_back(gameObject_);
  }
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // Lossy scale is a per-axis product, so division undoes it: world 6 under a parent of 2 gives
    // local 3. A zero parent axis gives 0 instead of a division by zero.
    for (int i = 0; i < 3; ++i) localScale[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : 0.0f;
  }
  // Comes last so that the active state is derived from the new parent; a root counts as having an
  // active one.
  gameObject_->UpdateActiveInHierarchy(parent_ ? parent_->gameObject_->activeInHierarchy() : true);
}

Transform* Transform::Find(std::string_view childName) const {
  for (Transform* c : children_)
    if (c->name() == childName) return c;
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    const auto& roots = gameObject_->scene().roots();
    for (size_t i = 0; i < roots.size(); ++i)
      if (roots[i] == gameObject_) return static_cast<int>(i);
    return 0;
  }
  const auto& list = parent_->children_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == this) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // Clamped after the removal, so the limit is the count of the other siblings: among three
  // children, index 3 or more becomes 2, the last place.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

glm::mat4 Transform::localToWorldMatrix() const {
  // The parent is asked even when the local pose is unchanged, because a move of any ancestor
  // shows up only in this matrix.
  const glm::mat4 parentWorld = parent_ ? parent_->localToWorldMatrix() : glm::mat4(1.0f);
  if (localPosition == cachedPosition_ && localRotation == cachedRotation_ && localScale == cachedScale_ &&
      parentWorld == cachedParentWorld_)
    return cachedWorld_;
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                          glm::scale(glm::mat4(1.0f), localScale);
  cachedWorld_ = parent_ ? parentWorld * local : local;
  cachedParentWorld_ = parentWorld;
  cachedPosition_ = localPosition;
  cachedRotation_ = localRotation;
  cachedScale_ = localScale;
  return cachedWorld_;
}

glm::vec3 Transform::position() const {
  // The own rotation and scale don't move the origin, so the parent's matrix suffices.
  return parent_ ? glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
  localPosition = parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }

void Transform::SetRotation(const glm::quat& world) {
  localRotation = parent_ ? glm::inverse(parent_->rotation()) * world : world;
}

glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale : localScale; }

void Transform::Rotate(const glm::vec3& degrees) { localRotation = localRotation * QuatFromEuler(degrees); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

glm::quat Transform::QuatFromEuler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;  // z first, then x, then y
}

glm::vec3 Transform::EulerFromQuat(const glm::quat& q) {
  // M = Ry * Rx * Rz; glm matrices are column-major, so M(r, c) = m[c][r].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  auto M = [&](int r, int c) { return m[c][r]; };
  // Only x reaches this element, as -sin(x). Rounding can push it just past 1, where asin would
  // return NaN.
  const float sx = std::clamp(-M(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx);
  float y = 0.0f;
  float z = 0.0f;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(M(0, 2), M(2, 2));
    z = std::atan2(M(1, 0), M(1, 1));
  } else {  // gimbal lock: put the whole turn into y
    // With x at 90 only y - z can be recovered: y 50, z 20 reads back as y 30, z 0.
    y = std::atan2(-M(2, 0), M(0, 0));
  }
  auto wrap = [](float deg) {
    float v = std::fmod(deg, 360.0f);
    // fmod keeps the sign, so -30 becomes 330.
    if (v < 0.0f) v += 360.0f;
    // A tiny negative angle plus 360 can round to 360 itself; it reads as 0.
    if (v >= 359.9999f) v = 0.0f;
    return v;
  };
  return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

}  // namespace engine
