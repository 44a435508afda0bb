#pragma once
// The base of every behaviour attached to a GameObject.
//
// The life cycle, in the order the scene calls it:
//   Awake       once, when the component is added, also on an inactive object or
//               while the component is disabled; inside a Scene::BuildScope it
//               waits for the outermost scope to close, and then every Awake of
//               the built tree runs before any OnEnable
//   OnEnable    right after Awake when the component is enabled and its object is
//               active in the hierarchy, and again whenever it becomes so
//   Start       once, in the first Update phase in which it is active and enabled,
//               before any Update of that frame (a component added during a
//               Start starts in the same pass, one added later in the next frame).
//               Pointer events come before the Update phase, so they can reach a
//               component before its Start
//   Update      every frame while active and enabled, once started
//   (then delayed calls and routines: due Invoke calls, which run even while the
//   object is inactive, then routines waiting for the next frame or for seconds)
//   LateUpdate  every frame while active and enabled, after every Update and routine
//   (then end-of-frame work: Scene::RunAtEndOfFrame calls, then EndOfFrame
//   routines; then the frame is drawn)
//   OnDisable   when the component is disabled or its object stops being active in
//               the hierarchy (its routines are stopped first), and before
//               OnDestroy when it is destroyed while active and enabled
//   OnDestroy   after the frame is drawn, at the end of the frame in which Destroy
//               was asked for (DestroyImmediate: at once); a destroyed tree gives
//               every OnDisable first, then every OnDestroy. When the scene itself
//               is torn down, every component gets OnDestroy only, no OnDisable
//   OnApplicationPause(paused) and OnApplicationQuit reach only active and enabled
//               components: the pause when the backend reports the application
//               paused (true) or resumed (false) through Scene::SendApplicationPause,
//               the quit once when the frame loop ends, before the scene is torn down
#include <cstdint>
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
  // Named handlers that take a scene object (GameObject::SendMessage with an object).
  using ObjectMethod = std::function<void(GameObject& argument)>;
  void RegisterObjectMethod(std::string name, ObjectMethod method);
  bool CallObjectMethod(std::string_view name, GameObject& argument);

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
  std::vector<std::pair<std::string, ObjectMethod>> objectMethods_;
  std::vector<Invocation> invocations_;
  std::vector<RunningRoutine> routines_;
  bool hasTimers_ = false;  // invocations or routines pending; lets the loop skip the rest
  void RefreshTimers();
  size_t slot_ = SIZE_MAX;  // where the scene lists it
};

}  // namespace engine
