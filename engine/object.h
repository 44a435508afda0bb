#pragma once
// Scene objects, their transforms and their components.
//
// Conventions: world units, y up, z into the screen (left-handed). Euler angles
// are applied z, then x, then y, and read back in 0..360 with x folded into
// [-90, 90]. The scene owns every object; a Transform knows its parent and its
// ordered children.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {

class GameObject;
class Component;
class Scene;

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
};

class GameObject {
 public:
  GameObject(Scene* scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  int layer = 0;
  std::string tag = "Untagged";

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  const LifelinePtr& lifeline() const { return life_; }
  bool destroyed() const { return destroyPending_ || !life_->alive; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Components. AddComponent runs Awake (and OnEnable when active) at once, or,
  // inside a Scene::BuildScope, when the outermost scope closes.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, this object first; includeInactive false skips inactive objects.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Call by name: every component of this object that registered a handler named
  // `method` is called with `text`. A missing handler is silent unless required.
  void SendMessage(std::string_view method, const std::string& text = {}, bool required = false);

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;
  void Attach(std::unique_ptr<Component> component);
  void UpdateActiveInHierarchy(bool parentActive);

  Scene* scene_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  LifelinePtr life_ = std::make_shared<Lifeline>();
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  bool dontDestroyOnLoad_ = false;
  std::string sceneName_;
};

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const { return gameObject_->transform(); }
  const std::string& name() const { return gameObject_->name; }
  const LifelinePtr& lifeline() const { return life_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy() && !destroyed_; }
  bool destroyed() const { return destroyed_; }

  // The life cycle, called by the scene.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Pointer events on this object's collider (PointerDispatch, before Update):
  // the press; the release of that press, wherever the pointer is then; the
  // release again when it is still over this object; every frame while held.
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  virtual void OnPointerUpAsButton() {}
  virtual void OnPointerDrag() {}

  // Named handlers, used by GameObject::SendMessage and by Invoke.
  using Method = std::function<void(const std::string&)>;
  void RegisterMethod(std::string name, Method method);
  bool CallMethod(std::string_view name, const std::string& text);
  bool HasMethod(std::string_view name) const;

  // Delayed calls of a registered method; a repeating call with rate > 0.
  void Invoke(const std::string& method, float seconds);
  void InvokeRepeating(const std::string& method, float seconds, float repeatRate);
  void CancelInvoke(const std::string& method);
  void CancelInvoke();
  bool IsInvoking(const std::string& method) const;

  // Routines; a name lets StopCoroutine find it. Returns an id (0 when it ended at once).
  int StartCoroutine(Routine routine, std::string name = {});
  void StopCoroutine(const std::string& name);
  void StopCoroutine(int id);
  void StopAllCoroutines();
  bool IsRunning(const std::string& name) const;

 private:
  friend class GameObject;
  friend class Scene;
  struct Invocation {
    std::string method;
    float at;
    float repeatRate;
  };
  struct RunningRoutine {
    int id;
    std::string name;
    Routine::Handle handle;
    bool stopped;
  };

  GameObject* gameObject_ = nullptr;
  LifelinePtr life_ = std::make_shared<Lifeline>();
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  std::vector<std::pair<std::string, Method>> methods_;
  std::vector<Invocation> invocations_;
  std::vector<RunningRoutine> routines_;
  bool hasTimers_ = false;  // invocations or routines pending; lets the loop skip the rest
  void RefreshTimers() { hasTimers_ = !invocations_.empty() || !routines_.empty(); }
};

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (Transform* child : transform_.children_)
    if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  std::function<void(const GameObject&)> walk = [&](const GameObject& go) {
    if (!includeInactive && !go.activeInHierarchy_) return;
    for (T* t : go.GetComponents<T>()) out.push_back(t);
    for (Transform* child : go.transform_.children_) walk(child->gameObject());
  };
  walk(*this);
  return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (T* found = t->gameObject().GetComponent<T>()) return found;
  return nullptr;
}

}  // namespace engine
