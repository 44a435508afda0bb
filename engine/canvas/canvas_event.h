#pragma once
// A widget's event: listeners called in the order they were added. A listener
// may add or remove listeners while the event runs (changes apply to the next
// call); one whose owner was destroyed is skipped and dropped.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

template <typename... Args>
class CanvasEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener. The listener lives as long as its owner
  // (the component whose state it touches): once the owner is destroyed it is
  // skipped and dropped, so no listener outlives what it points at.
  int AddListener(Listener fn, Ref<Component> owner) {
    listeners_.push_back({++lastId_, std::make_shared<Listener>(std::move(fn)), std::move(owner)});
    return lastId_;
  }
  void RemoveListener(int id) {
    for (Entry& e : listeners_)
      if (e.id == id) e.removed = true;
    Compact();
  }
  void RemoveAllListeners() {
    for (Entry& e : listeners_) e.removed = true;
    Compact();
  }
  size_t listenerCount() const {
    size_t n = 0;
    for (const Entry& e : listeners_) n += e.removed ? 0 : 1;
    return n;
  }

  void Invoke(Args... args) {
    ++running_;
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i) {
      if (listeners_[i].removed) continue;
      if (!listeners_[i].owner) {
        listeners_[i].removed = true;
        continue;
      }
      const std::shared_ptr<Listener> fn = listeners_[i].fn;  // the listener may change the list
      (*fn)(args...);
    }
    --running_;
    Compact();
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Listener> fn;
    Ref<Component> owner;
    bool removed = false;
  };
  void Compact() {
    if (running_ == 0) std::erase_if(listeners_, [](const Entry& e) { return e.removed; });
  }
  std::vector<Entry> listeners_;
  int lastId_ = 0;
  int running_ = 0;
};

}  // namespace engine
