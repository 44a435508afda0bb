#pragma once
// The scene: owns every object and runs the frame's phases over their components.
//
// One frame: Start of new components → Update → routines and delayed calls →
// LateUpdate → end-of-frame work (hooks, EndOfFrame routines) → destroy queue.
// Events, input and rendering belong to the frame loop around it (FrameLoop).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene in use; set by the constructor, cleared by the destructor.
  static Scene* Current() { return current_; }

  // Creates a live object (a root, or a child of `parent`).
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);

  // While a BuildScope is open, components added are not woken; when the outermost
  // scope closes, every Awake of what was built runs, then every OnEnable, so a tree
  // is complete before any of its components looks at it.
  class BuildScope {
   public:
    explicit BuildScope(Scene& scene);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Scene& scene_;
  };

  // Deferred to the end of the frame; children go with their parent.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DestroyImmediate(GameObject* object);
  void DontDestroyOnLoad(GameObject* object) { object->dontDestroyOnLoad_ = true; }

  // The first active object of that name, searching all trees; or none.
  GameObject* Find(std::string_view name) const;
  // First component of kind T on an active object.
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (GameObject* root : roots_)
      if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  const std::vector<GameObject*>& roots() const { return roots_; }
  size_t objectCount() const { return objects_.size(); }

  // Named scene content: a builder that creates root objects. Loading tags the roots
  // with the scene's name; unloading destroys them (objects kept with
  // DontDestroyOnLoad stay).
  using SceneBuilder = std::function<void(Scene&)>;
  static void RegisterSceneBuilder(const std::string& name, SceneBuilder builder);
  static bool HasSceneBuilder(const std::string& name);
  // Forgets every registered scene (tests start from none).
  static void ClearSceneBuilders();
  bool LoadScene(const std::string& name);
  void UnloadScene(const std::string& name);
  bool IsSceneLoaded(const std::string& name) const;

  // Runs `fn` once at the end of this frame (after LateUpdate); `owner` empty or
  // destroyed drops it.
  void RunAtEndOfFrame(std::function<void()> fn, Ref<Component> owner = {});

  // The phases, called by the frame loop.
  void RunUpdate();
  void RunLateUpdate();
  void RunEndOfFrame();
  void FlushDestroyed();
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();

  // Components in registration order (for renderers and colliders in other modules).
  // Takes the callable as it is: wrapping it in a std::function could allocate on
  // every call, and renderers and ray casts call this each frame.
  template <typename T, typename Fn>
  void ForEachActive(Fn&& fn) const {
    for (size_t i = 0; i < components_.size(); ++i)
      if (Component* c = Runnable(i))
        if (auto* t = dynamic_cast<T*>(c)) fn(*t);
  }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  void Wake(Component* component);
  void Enable(Component* component);
  void Disable(Component* component);
  // Destroys the frames of a component's routines; only for a component whose
  // routines can no longer be running (it is being destroyed).
  static void FreeRoutines(Component* component);
  void RunTimers(bool endOfFrame);
  void Resume(Component* component, size_t index, bool endPhase);
  void DestroyNow(GameObject* object);
  void CollectTree(GameObject* object, std::vector<GameObject*>& out);
  void Unregister(GameObject* object);

  static inline Scene* current_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Component*> components_;  // null slots are compacted at the end of the frame
  bool componentsHaveHoles_ = false;
  // A byte for each slot of components_: whether its component may be active
  // and enabled (kMayRun), and whether it may have delayed calls or routines
  // (kMayTime). A mark is set wherever that may have become so and cleared by
  // the walk that finds it is not. Most of the table's components rest on
  // inactive objects (the layouts for other hand counts): the walks of every
  // frame read these bytes and touch only the components they name.
  static constexpr uint8_t kMayRun = 1, kMayTime = 2;
  mutable std::vector<uint8_t> marks_;
  void Track(Component* component);
  void Mark(const Component* component, uint8_t what);
  void Untrack(Component* component);
  // The component in that slot when it is active and enabled; null otherwise.
  Component* Runnable(size_t slot) const {
    if (!(marks_[slot] & kMayRun)) return nullptr;
    Component* c = components_[slot];
    if (c && c->isActiveAndEnabled()) return c;
    marks_[slot] &= static_cast<uint8_t>(~kMayRun);
    return nullptr;
  }
  int buildDepth_ = 0;
  std::vector<Component*> pendingWake_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  struct EndOfFrameCall {
    std::function<void()> fn;
    Ref<Component> owner;
    bool owned;
  };
  std::vector<EndOfFrameCall> endOfFrame_;
  std::vector<std::string> loadedScenes_;
  std::string loadingScene_;
  static std::map<std::string, SceneBuilder>& Builders();
};

}  // namespace engine
