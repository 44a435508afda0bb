#pragma once
// The canvas's small layout services for the menu screens: actions that run
// once after the canvas has been laid out (registered in a frame, they run after
// all updates of the next frame), a persistent list of after-layout actions
// that runs after each such batch and once after each change, the drag
// threshold from the screen's density, and the canvas's size.
//
// An action is a method of a component; registering it again moves it to the
// end, so it is held once. Actions of destroyed components are dropped.
#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/scene/routine.h"
#include "presentation/method_key.h"

namespace brassmoor {

class CanvasManager : public engine::Component {
 public:
  static inline engine::Ref<CanvasManager> instance;  // empty once destroyed

  bool newMasterUpdate = false;
  float touchThreshold = 0.0f;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::RectTransform> rt;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  template <class T>
  void RegisterUpdate(T* owner, void (T::*method)()) {
    Add(updateList_wait, owner, MethodKey(method), [owner, method] { (owner->*method)(); });
  }
  template <class T>
  void RemoveUpdate(T* owner, void (T::*method)()) {
    Remove(updateList_wait, owner, MethodKey(method));
  }
  template <class T>
  void RegisterMasterUpdate(T* owner, void (T::*method)()) {
    Add(updateList_master, owner, MethodKey(method), [owner, method] { (owner->*method)(); });
    newMasterUpdate = true;
  }
  template <class T>
  void RemoveMasterUpdate(T* owner, void (T::*method)()) {
    Remove(updateList_master, owner, MethodKey(method));
  }

  // The canvas rectangle's size times the canvas's local scale: pixels.
  float width() const;
  float height() const;

  // The end-of-frame step (the manager's routine runs it every frame).
  void RunDeferred();
  size_t waitingCount() const { return updateList_wait.size(); }

 private:
  struct Action {
    engine::Ref<engine::Component> owner;
    const engine::Component* ownerKey;
    std::string method;
    std::function<void()> call;
  };
  static void Add(std::vector<Action>& list, engine::Component* owner, std::string method, std::function<void()> call);
  static void Remove(std::vector<Action>& list, const engine::Component* owner, const std::string& method);
  void Call(std::vector<Action>& list);
  engine::Routine AfterLayout();

  std::vector<Action> updateList_wait, updateList_now, updateList_master;
  std::vector<Action> running_;
};

}  // namespace brassmoor
