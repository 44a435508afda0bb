/*
 * Implements what components share: switching on and off, handlers called by name, delayed calls
 * and coroutines. Delayed calls and waiting routines are only recorded here, and RefreshTimers
 * marks the component with its scene when there are some. A handler must be registered before
 * Invoke can name it. When a routine waits, the reason and time are written into its promise,
 * where the code that resumes it can read them.
 */
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/log.h"
#include "engine/scene/scene.h"
#include "engine/app/time.h"

namespace engine {


Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
bool Component::isActiveAndEnabled() const {
  // All three must hold: a component that is switched on still counts as inactive under an
  // inactive object or once destroyed.
  return enabled_ && gameObject_->activeInHierarchy() && !destroyed_;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Comes before the early return below, so a component switched on before it has awoken, or under
  // an inactive object, is marked as well.
  if (enabled && gameObject_) gameObject_->scene().Mark(this, Scene::kMayRun);
  // In these states only the flag changes; the scene's Enable or Disable is not called.
  if (!awoken_ || destroyed_ || !gameObject_->activeInHierarchy()) return;
  if (enabled)
    gameObject_->scene().Enable(this);
  else
    gameObject_->scene().Disable(this);
}

void Component::RefreshTimers() {
  hasTimers_ = !invocations_.empty() || !routines_.empty();
  // Marks only when there is something to time; emptying both lists clears hasTimers_ but takes no
  // mark back.
  if (hasTimers_ && gameObject_) gameObject_->scene().Mark(this, Scene::kMayTime);
}

void Component::RegisterMethod(std::string methodName, Method method) {
  // Registering a name again replaces its handler in place, so a name occurs once and the first
  // match in CallMethod is the only one.
  for (auto& [n, m] : methods_) {
    if (n == methodName) {
      m = std::move(method);
      return;
    }
  }
  methods_.emplace_back(std::move(methodName), std::move(method));
}

bool Component::CallMethod(std::string_view methodName, const std::string& text) {
  for (auto& [n, m] : methods_) {
    if (n == methodName) {
      Method copy = m;  // the handler may re-register itself
      copy(text);
      // Returning at once matters: the handler may have added to methods_, which can move its
      // elements and leave the loop's references dangling.
      return true;
    }
  }
  return false;
}

void Component::RegisterObjectMethod(std::string methodName, ObjectMethod method) {
  for (auto& [n, m] : objectMethods_) {
    if (n == methodName) {
      m = std::move(method);
      return;
    }
  }
  objectMethods_.emplace_back(std::move(methodName), std::move(method));
}

bool Component::CallObjectMethod(std::string_view methodName, GameObject& argument) {
  for (auto& [n, m] : objectMethods_) {
    if (n == methodName) {
      ObjectMethod copy = m;  // the handler may re-register itself
      copy(argument);
      return true;
    }
  }
  return false;
}

bool Component::HasMethod(std::string_view methodName) const {
  // Looks at the text handlers only; a name known just to RegisterObjectMethod does not count, and
  // Invoke refuses it.
  return std::any_of(methods_.begin(), methods_.end(), [&](const auto& p) { return p.first == methodName; });
}

// A single call is recorded as a repeating one with rate 0.
void Component::Invoke(const std::string& method, float seconds) { InvokeRepeating(method, seconds, 0.0f); }

void Component::InvokeRepeating(const std::string& method, float seconds, float repeatRate) {
  if (!HasMethod(method)) {
    Log::Warning(name() + ": Invoke of unknown method " + method);
    return;
  }
  // At time 10 a delay of 2 is due at 12, and a negative delay is due at 10. Invoking a method
  // twice adds two entries, and CancelInvoke by name removes both.
  invocations_.push_back({method, Time::time + std::max(0.0f, seconds), std::max(0.0f, repeatRate)});
  RefreshTimers();
}

void Component::CancelInvoke(const std::string& method) {
  std::erase_if(invocations_, [&](const Invocation& i) { return i.method == method; });
  RefreshTimers();
}

void Component::CancelInvoke() {
  invocations_.clear();
  RefreshTimers();
}

bool Component::IsInvoking(const std::string& method) const {
  return std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& i) { return i.method == method; });
}

int Component::StartCoroutine(Routine routine, std::string routineName) {
  // The handle is owned here from now on, so each way out must destroy it or store it in
  // routines_.
  Routine::Handle h = routine.release();
  if (!h) return 0;
  if (destroyed_ || !gameObject_->activeInHierarchy()) {
    Log::Warning(name() + ": routine " + routineName + " not started, the object is inactive");
    h.destroy();
    return 0;
  }
  // Ids start at 1 and are shared by all components; 0 tells the caller that nothing is left
  // running.
  static int nextId = 1;
  const int id = nextId++;
  h.resume();  // runs up to its first wait
  // The routine ended without waiting, so there is nothing to keep.
  if (h.done()) {
    h.destroy();
    return 0;
  }
  routines_.push_back({id, std::move(routineName), h, false});
  RefreshTimers();
  return id;
}

// Stopping only marks the routine: it may be the one running right now, whose frame
// must not be destroyed under it. The scene destroys marked routines before resuming.
void Component::StopCoroutine(const std::string& routineName) {
  for (auto& r : routines_)
    if (r.name == routineName) r.stopped = true;
}

void Component::StopCoroutine(int id) {
  for (auto& r : routines_)
    if (r.id == id) r.stopped = true;
}

void Component::StopAllCoroutines() {
  for (auto& r : routines_) r.stopped = true;
}

bool Component::IsRunning(const std::string& routineName) const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [&](const RunningRoutine& r) { return !r.stopped && r.name == routineName; });
}

// ---------------------------------------------------------------- Routine

void Routine::promise_type::unhandled_exception() {
  // Rethrows the current exception to learn its type. Catching it here keeps it from reaching
  // whoever resumed the routine, which then simply counts as done.
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("routine ended by an unknown exception");
  }
}

namespace {
void MarkSuspend(Routine::Handle h, WaitKind kind) {
  auto& p = h.promise();
  p.waitKind = kind;
  p.suspendFrame = Time::frameCount;
  p.suspendedAtEnd = inEndOfFramePhase;
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const noexcept { MarkSuspend(h, WaitKind::NextFrame); }
void EndOfFrame::await_suspend(Routine::Handle h) const noexcept { MarkSuspend(h, WaitKind::EndOfFrame); }
void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  MarkSuspend(h, WaitKind::Seconds);
  // Waiting 0.5 seconds at time 5 gives 5.5. The other waits leave resumeAt untouched, so it has
  // meaning only with WaitKind::Seconds.
  h.promise().resumeAt = Time::time + seconds;
}

}  // namespace engine
