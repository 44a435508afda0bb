/*
 * Owns the objects and drives their components through building, frame phases and destruction.
 * Components are listed in one flat array with a parallel array of marks; each component remembers
 * its slot, and the phases walk the array by index, so callbacks may add or remove components on
 * the way. Removal leaves an empty slot, and FlushDestroyed closes the gaps once the frame's
 * phases are over. Delayed calls and routines are run by RunTimers, once after the updates and
 * once, for EndOfFrame waits, after the late updates.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/app/log.h"
#include "engine/app/time.h"

namespace engine {

Scene::Scene() {
  if (current_) Log::Warning("Scene: a second scene replaces the current one");
  current_ = this;
}

Scene::~Scene() {
  // Tear down without life-cycle calls into half-destroyed neighbours: OnDestroy
  // runs for every component first, then everything is freed.
  for (auto& obj : objects_)
    for (auto& c : obj->components_)
      if (!c->destroyed_) {
        c->destroyed_ = true;
        c->StopAllCoroutines();
        FreeRoutines(c.get());
        c->OnDestroy();
        c->life_->alive = false;
      }
  // All lifelines are cleared before anything is freed, so a Ref read from a destructor finds its
  // target empty.
  for (auto& obj : objects_) obj->life_->alive = false;
  components_.clear();
  marks_.clear();
  objects_.clear();
  // A newer scene may have taken over as the current one; it must stay so.
  if (current_ == this) current_ = nullptr;
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(this, std::move(name)));
  GameObject* obj = objects_.back().get();
  // Empty or the name of the scene being built; UnloadScene finds its roots by this tag.
  obj->sceneName_ = loadingScene_;
  if (parent) {
    obj->transform_.parent_ = parent;
    parent->children_.push_back(&obj->transform_);
    // A new object's own flag is true, so the parent's state alone decides.
    obj->activeInHierarchy_ = parent->gameObject().activeInHierarchy();
  } else {
    roots_.push_back(obj);
  }
  return obj;
}

Scene::BuildScope::BuildScope(Scene& scene) : scene_(scene) { ++scene_.buildDepth_; }

Scene::BuildScope::~BuildScope() {
  if (--scene_.buildDepth_ > 0) return;
  // Every Awake of the built trees first, then every OnEnable.
  std::vector<Component*> woken;
  while (!scene_.pendingWake_.empty()) {
    std::vector<Component*> batch;
    // The list is swapped out first, so a BuildScope opened inside an Awake fills and drains a
    // fresh list while this batch is walked.
    batch.swap(scene_.pendingWake_);
    for (Component* c : batch) {
      if (c->destroyed_) continue;
      scene_.Wake(c);
      woken.push_back(c);
    }
  }
  for (Component* c : woken)
    if (c->isActiveAndEnabled()) scene_.Enable(c);
}

void Scene::Wake(Component* c) {
  if (c->awoken_) return;
  // Set before the call, so that an Awake which leads back here through Enable does not run twice.
  c->awoken_ = true;
  // Awake runs once, whether or not the component is enabled or its object active.
  c->Awake();
}

void Scene::Track(Component* c) {
  c->slot_ = components_.size();
  components_.push_back(c);
  marks_.push_back(kMayRun | kMayTime);
}

void Scene::Mark(const Component* c, uint8_t what) {
  // The slot is checked against the pointer as well as the range: an unlisted component has
  // SIZE_MAX and marks nothing.
  if (c->slot_ < components_.size() && components_[c->slot_] == c) marks_[c->slot_] |= what;
}

void Scene::Untrack(Component* c) {
  if (c->slot_ < components_.size() && components_[c->slot_] == c) {
    // The slot is emptied, not erased, because a phase may be walking the array and its indexes
    // must keep their meaning.
    components_[c->slot_] = nullptr;
    marks_[c->slot_] = 0;
    componentsHaveHoles_ = true;
  }
  c->slot_ = SIZE_MAX;
}

void Scene::Enable(Component* c) {
  if (!c->awoken_) Wake(c);
  c->OnEnable();
}

void Scene::Disable(Component* c) {
  c->StopAllCoroutines();
  c->OnDisable();
}

// The list holds bare coroutine handles, which free nothing by themselves. Each must be suspended
// here, as destroying a running coroutine is undefined.
void Scene::FreeRoutines(Component* c) {
  for (auto& r : c->routines_)
    if (r.handle) r.handle.destroy();
  c->routines_.clear();
}

void Scene::Destroy(GameObject* object) {
  if (!object || object->destroyPending_) return;
  object->destroyPending_ = true;
  destroyQueue_.push_back(object);
}

void Scene::Destroy(Component* component) {
  if (!component || component->destroyed_) return;
  componentDestroyQueue_.push_back(component);
}

void Scene::DestroyImmediate(GameObject* object) {
  // Tests the lifeline and not the pending flag, so an object already queued by Destroy can still
  // be destroyed at once; the flush then no longer finds it in the object list.
  if (!object || !object->life_->alive) return;
  DestroyNow(object);
}

void Scene::CollectTree(GameObject* object, std::vector<GameObject*>& out) {
  out.push_back(object);
  for (Transform* child : object->transform_.children_) CollectTree(&child->gameObject(), out);
}

void Scene::DestroyNow(GameObject* object) {
  std::vector<GameObject*> tree;
  CollectTree(object, tree);
  for (GameObject* go : tree) {
    go->destroyPending_ = true;
    for (auto& c : go->components_) {
      if (c->destroyed_) continue;
      if (c->awoken_ && c->enabled_ && go->activeInHierarchy_) c->OnDisable();
      c->StopAllCoroutines();
    }
  }
  for (GameObject* go : tree)
    for (auto& c : go->components_) {
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      // A component destroyed before its Awake, inside an open BuildScope, gets no OnDestroy
      // either.
      if (c->awoken_) c->OnDestroy();
      c->life_->alive = false;
    }
  // Detach the top object from its parent, then free the whole tree.
  if (Transform* p = object->transform_.parent_) {
    auto& siblings = p->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &object->transform_), siblings.end());
  } else {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end());
  }
  // Only the top object needed detaching, since the other links lie inside the tree that is freed
  // here.
  for (GameObject* go : tree) Unregister(go);
}

void Scene::Unregister(GameObject* go) {
  for (auto& c : go->components_) {
    FreeRoutines(c.get());
    Untrack(c.get());
    // Otherwise the closing BuildScope would wake a freed component.
    std::erase(pendingWake_, c.get());
  }
  go->life_->alive = false;
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == go; });
  if (it != objects_.end()) objects_.erase(it);
}

GameObject* Scene::Find(std::string_view name) const {
  std::function<GameObject*(GameObject*)> walk = [&](GameObject* go) -> GameObject* {
    // An inactive or dying object hides its whole subtree from the search, even a child with the
    // right name.
    if (!go->activeInHierarchy_ || go->destroyPending_) return nullptr;
    if (go->name == name) return go;
    for (Transform* child : go->transform_.children_)
      if (GameObject* found = walk(&child->gameObject())) return found;
    return nullptr;
  };
  for (GameObject* root : roots_)
    if (GameObject* found = walk(root)) return found;
  return nullptr;
}

std::map<std::string, Scene::SceneBuilder>& Scene::Builders() {
  // Built on first use, so registration from another file's static initialiser works whatever the
  // initialisation order.
  static std::map<std::string, SceneBuilder> builders;
  return builders;
}

void Scene::RegisterSceneBuilder(const std::string& name, SceneBuilder builder) {
  Builders()[name] = std::move(builder);
}

bool Scene::HasSceneBuilder(const std::string& name) { return Builders().count(name) > 0; }

void Scene::ClearSceneBuilders() { Builders().clear(); }

bool Scene::LoadScene(const std::string& name) {
  auto it = Builders().find(name);
  if (it == Builders().end()) {
    Log::Error("Scene: no scene named " + name);
    return false;
  }
  // Kept for nesting: a builder may load another scene, and objects it creates afterwards must get
  // its own name again.
  const std::string previous = loadingScene_;
  loadingScene_ = name;
  {
    // When this is the outermost scope, it closes before the name is restored, so objects created
    // in an Awake or OnEnable also belong to this scene.
    BuildScope scope(*this);
    it->second(*this);
  }
  loadingScene_ = previous;
  if (!IsSceneLoaded(name)) loadedScenes_.push_back(name);
  return true;
}

void Scene::UnloadScene(const std::string& name) {
  for (GameObject* root : std::vector<GameObject*>(roots_))
    if (root->sceneName_ == name && !root->dontDestroyOnLoad_) Destroy(root);
  std::erase(loadedScenes_, name);
}

bool Scene::IsSceneLoaded(const std::string& name) const {
  return std::find(loadedScenes_.begin(), loadedScenes_.end(), name) != loadedScenes_.end();
}

void Scene::RunAtEndOfFrame(std::function<void()> fn, Ref<Component> owner) {
  // Remembers that an owner was given: later an empty Ref alone could not tell a call without
  // owner, which must run, from one whose owner is gone, which is dropped.
  const bool owned = static_cast<bool>(owner);
  endOfFrame_.push_back({std::move(fn), std::move(owner), owned});
}

void Scene::RunUpdate() {
  // Start runs before a component's first Update; components made during a Start
  // are started in the same pass.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = Runnable(i);
    if (c && !c->started_ && c->awoken_) {
      c->started_ = true;
      c->Start();
    }
  }
  const size_t count = components_.size();  // components added now update next frame
  for (size_t i = 0; i < count; ++i) {
    Component* c = Runnable(i);
    // A component that became active during this loop has had no Start yet and waits for the next
    // frame.
    if (c && c->started_) c->Update();
  }
  RunTimers(false);
}

void Scene::RunLateUpdate() {
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = Runnable(i);
    if (c && c->started_) c->LateUpdate();
  }
}

void Scene::RunEndOfFrame() {
  // Calls queued by these calls run at the end of the next frame.
  std::vector<EndOfFrameCall> calls;
  calls.swap(endOfFrame_);
  for (auto& call : calls) {
    if (call.owned && !call.owner) continue;
    call.fn();
  }
  inEndOfFramePhase = true;
  RunTimers(true);
  inEndOfFramePhase = false;
}

void Scene::RunTimers(bool endOfFrame) {
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    if (!(marks_[i] & kMayTime)) continue;
    Component* c = components_[i];
    if (!c || !c->hasTimers_ || c->destroyed_) {
      // Later passes skip this slot without touching the component, until Mark sets the bit again.
      marks_[i] &= static_cast<uint8_t>(~kMayTime);
      continue;
    }
    if (!endOfFrame) {
      // Delayed calls fire while the object exists, even if it is inactive.
      for (size_t k = 0; k < c->invocations_.size();) {
        // A copy, because the handler may change the list and move its entries.
        Component::Invocation inv = c->invocations_[k];
        // The small tolerance absorbs float rounding: at time 1.9999995 a call due at 2.0 fires.
        if (Time::time + 1e-6f < inv.at) {
          ++k;
          continue;
        }
        // The list is settled before the handler runs. A repeat counts from its due time, not from
        // now, so it does not drift, and fires at most once per pass: due at 1.0 with rate 0.1, at
        // time 1.25 it fires once and is next due at 1.1, which the next frame catches up.
        if (inv.repeatRate > 0.0f)
          c->invocations_[k++].at = inv.at + inv.repeatRate;
        else
          c->invocations_.erase(c->invocations_.begin() + static_cast<long>(k));
        c->CallMethod(inv.method, {});
        // The slot is tested first: it is null once the handler has destroyed the component, and
        // then c must not be read.
        if (!components_[i] || c->destroyed_) break;
      }
      if (!components_[i] || c->destroyed_) continue;
    }
    for (size_t k = 0; k < c->routines_.size(); ++k) Resume(c, k, endOfFrame);
    if (!components_[i]) continue;
    // Stopped and finished routines are removed after the loop, so the indexes given to Resume
    // stay valid.
    std::erase_if(c->routines_, [](Component::RunningRoutine& r) {
      if (!r.stopped && r.handle && !r.handle.done()) return false;
      if (r.handle) r.handle.destroy();
      return true;
    });
    c->RefreshTimers();
  }
}

void Scene::Resume(Component* c, size_t index, bool endPhase) {
  Routine::Handle h = c->routines_[index].handle;
  if (c->routines_[index].stopped || !h || h.done()) return;
  const auto& p = h.promise();
  const bool laterFrame = Time::frameCount > p.suspendFrame;
  bool due = false;
  if (endPhase) {
    // A wait begun during the updates of frame 10 ends with frame 10; one begun in the end phase
    // itself waits for the end of frame 11, so a looping routine runs once per frame.
    due = p.waitKind == WaitKind::EndOfFrame && (laterFrame || !p.suspendedAtEnd);
  } else if (p.waitKind == WaitKind::NextFrame) {
    due = laterFrame;
  } else if (p.waitKind == WaitKind::Seconds) {
    // Even a wait whose time is already reached lasts until a later frame.
    due = laterFrame && Time::time + 1e-6f >= p.resumeAt;
  }
  if (due) h.resume();  // may add routines to c: the caller re-reads by index
}

void Scene::FlushDestroyed() {
  for (Component* c : componentDestroyQueue_) {
    if (c->destroyed_) continue;
    GameObject* go = c->gameObject_;
    if (c->awoken_ && c->enabled_ && go->activeInHierarchy_) c->OnDisable();
    c->destroyed_ = true;
    if (c->awoken_) c->OnDestroy();
    c->life_->alive = false;
    FreeRoutines(c);
    Untrack(c);
    // This frees the component, so it comes after the steps that still read it.
    std::erase_if(go->components_, [&](const auto& p) { return p.get() == c; });
  }
  componentDestroyQueue_.clear();
  // Destroying may queue more (OnDestroy destroying a neighbour): loop until calm.
  while (!destroyQueue_.empty()) {
    std::vector<GameObject*> queue;
    queue.swap(destroyQueue_);
    for (GameObject* go : queue) {
      // The pointer is only compared, not followed, until it is found: a queued child may already
      // have been freed with its queued parent.
      auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == go; });
      if (it != objects_.end()) DestroyNow(go);
    }
  }
  // Closes the gaps in order, moving marks and slots along: A, empty, B becomes A, B, and B's slot
  // goes from 2 to 1.
  if (componentsHaveHoles_) {
    size_t kept = 0;
    for (size_t i = 0; i < components_.size(); ++i) {
      if (!components_[i]) continue;
      components_[kept] = components_[i];
      marks_[kept] = marks_[i];
      components_[kept]->slot_ = kept;
      ++kept;
    }
    components_.resize(kept);
    marks_.resize(kept);
    componentsHaveHoles_ = false;
  }
}

void Scene::SendApplicationPause(bool paused) {
  for (size_t i = 0; i < components_.size(); ++i)
    if (Component* c = Runnable(i)) c->OnApplicationPause(paused);
}

// Has no guard against a second call; FrameLoop::Quit keeps it to one.
void Scene::SendApplicationQuit() {
  for (size_t i = 0; i < components_.size(); ++i)
    if (Component* c = Runnable(i)) c->OnApplicationQuit();
}

}  // namespace engine
