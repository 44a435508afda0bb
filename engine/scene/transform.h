#pragma once
// A scene object's place: local pose, parent and ordered children.
//
// Conventions: world units, y up, z into the screen (left-handed). Euler angles
// are applied z, then x, then y, and read back in 0..360 with x folded into
// [-90, 90].
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : gameObject_(owner) {}

  GameObject& gameObject() const { return *gameObject_; }
  const std::string& name() const;

  // Hierarchy. Children keep their sibling order.
  Transform* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
  const std::vector<Transform*>& children() const { return children_; }
  // Reparents; with worldPositionStays the world pose is kept.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  // The direct child of that exact name, or none.
  Transform* Find(std::string_view childName) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const Transform* other) const;
  Transform* root();

  // Local pose.
  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};

  // World pose, derived from the parents.
  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  glm::vec3 position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 lossyScale() const;
  glm::vec3 localEulerAngles() const { return EulerFromQuat(localRotation); }
  void SetLocalEulerAngles(const glm::vec3& degrees) { localRotation = QuatFromEuler(degrees); }
  glm::vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
  void SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
  void Rotate(const glm::vec3& degrees);  // about the local axes
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }

  static glm::quat QuatFromEuler(const glm::vec3& degrees);
  static glm::vec3 EulerFromQuat(const glm::quat& q);

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  // The world matrix as last worked out, and what it was worked out from. A
  // frame asks for it several times a renderer (its bounds, its vertices) and
  // once more for every child below, while the pose changes far less often;
  // comparing the pose is cheaper than building the matrix again. The local
  // pose is public, so it is compared rather than watched. NaN compares
  // unequal to everything: the first call always works it out.
  mutable glm::mat4 cachedWorld_{1.0f};
  mutable glm::mat4 cachedParentWorld_{1.0f};
  mutable glm::vec3 cachedPosition_{std::numeric_limits<float>::quiet_NaN()};
  mutable glm::quat cachedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 cachedScale_{1.0f};
};

}  // namespace engine
