#pragma once
// The base of every behaviour attached to a GameObject.
//
// The life cycle, in the order the scene calls it:
//   Awake       once, when the component is added (inside a Scene::BuildScope:
//               every Awake of the built tree first, when the outermost scope closes)
//   OnEnable    after Awake, and whenever the component or its object becomes active
//   Start       once, before the component's first Update
//   Update      every frame while active and enabled, after input and pointer events
//   (routines resume after Update; Invoke calls run with them)
//   LateUpdate  every frame, after every Update and routine
//   OnDisable   when the component or its object becomes inactive, and before OnDestroy
//   OnDestroy   at the end of the frame in which Destroy was asked for
//   OnApplicationPause(true/false) when the window is hidden or minimised / shown again
//   OnApplicationQuit before the scene is torn down at quit
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component& operator=(const Component&) = delete;
  // A copy for a copied object (Instantiate of an object): a component that can
  // be copied answers a new one with its settings; the default cannot (none).
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  const LifelinePtr& lifeline() const { return life_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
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

 protected:
  // Copies the settings only: the copy has its own life, no object yet, and
  // neither the handlers, delayed calls nor routines of the original.
  Component(const Component& other) : enabled_(other.enabled_) {}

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

}  // namespace engine
