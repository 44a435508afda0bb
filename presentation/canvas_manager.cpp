/*
 * Runs registered layout callbacks at the end of a frame and derives the drag threshold from the
 * screen density. OnEnable starts a routine that calls RunDeferred once per frame. One-off actions
 * move from the waiting list to the current list and run a frame later, followed by the master
 * list. The lists are kept apart so that callbacks can register and remove actions while others
 * are running.
 */
#include "presentation/canvas_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/app/screen.h"
#include "engine/canvas/event_system.h"

namespace brassmoor {

void CanvasManager::Awake() { instance = this; }

void CanvasManager::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void CanvasManager::Start() {
  canvas = gameObject().GetComponent<engine::Canvas>();
  if (engine::Canvas* c = canvas.get()) rt = c->rectTransform();
  const float dpi = engine::Application::isEditor ? 640.0f : engine::Screen::dpi();
  // Without a density the event system keeps its own threshold: 0 would make
  // every press a drag, and no click would ever land.
  if (!(dpi > 0.0f)) {
    engine::Log::Info("CanvasManager: no screen dpi, drag threshold left as it is");
    return;
  }
  // At 400 dpi the threshold is 20 pixels; the cast cuts fractions, so 640 dpi gives 25.
  touchThreshold = std::sqrt(dpi);
  if (engine::EventSystem* es = engine::EventSystem::instance.get())
    es->pixelDragThreshold = static_cast<int>(touchThreshold);
}

void CanvasManager::OnEnable() { StartCoroutine(AfterLayout(), "AfterLayout"); }

engine::Routine CanvasManager::AfterLayout() {
  for (;;) {
    co_await engine::EndOfFrame{};
    RunDeferred();
  }
}

float CanvasManager::width() const {
  // The rectangle is set in Start, so the size reads 0 before that or without a canvas.
  const engine::RectTransform* r = rt.get();
  return r ? r->rect().width * r->transform().localScale.x : 0.0f;
}

float CanvasManager::height() const {
  const engine::RectTransform* r = rt.get();
  return r ? r->rect().height * r->transform().localScale.y : 0.0f;
}

void CanvasManager::Add(std::vector<Action>& list, engine::Component* owner, std::string method,
                        std::function<void()> call) {
  Remove(list, owner, method);
  // The owner is held twice: the reference tells whether it still exists, while the raw pointer
  // serves purely as a key for comparison and is not dereferenced.
  list.push_back({owner, owner, std::move(method), std::move(call)});
}

void CanvasManager::Remove(std::vector<Action>& list, const engine::Component* owner, const std::string& method) {
  std::erase_if(list, [&](const Action& a) { return a.ownerKey == owner && a.method == method; });
}

void CanvasManager::Call(std::vector<Action>& list) {
  // The calls may register and remove: they work on a copy.
  running_ = list;
  // An action removed during this pass still runs from the copy. The owner is checked right before
  // its call, so one destroyed by an earlier call is skipped.
  for (const Action& a : running_)
    if (a.owner) a.call();
  running_.clear();
}

void CanvasManager::RunDeferred() {
  if (!updateList_now.empty()) {
    std::vector<Action> batch;
    // Emptying the member first keeps this loop independent of it; actions registered by the calls
    // go to the waiting list.
    batch.swap(updateList_now);
    for (const Action& a : batch)
      if (a.owner) a.call();
    batch.clear();
    updateList_now.swap(batch);  // keeps the capacity, now empty
    if (!updateList_master.empty()) Call(updateList_master);
  } else if (newMasterUpdate) {
    if (!updateList_master.empty()) Call(updateList_master);
    newMasterUpdate = false;
  }
  // Comes last, so an action registered in frame N is promoted at the end of N and runs at the end
  // of N + 1, including one registered by a callback just now.
  if (!updateList_wait.empty()) {
    updateList_now.swap(updateList_wait);
    updateList_wait.clear();
  }
}

}  // namespace brassmoor
