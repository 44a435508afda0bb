#pragma once
// Weak handles to scene objects and components.
//
// Every object and component owns a shared lifeline flag that it clears when it is
// really destroyed (at the end of the frame of a Destroy, or at once for
// DestroyImmediate). A Ref reads that flag before it hands out the pointer, so a
// handle to a destroyed thing reads as empty instead of dangling. Hold other scene
// objects only through Ref; never keep a raw pointer across frames.
#include <memory>
#include <type_traits>

namespace engine {

struct Lifeline {
  bool alive = true;
};
using LifelinePtr = std::shared_ptr<Lifeline>;

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: reads naturally as "no object"
  // Any object that exposes lifeline() can be referenced.
  Ref(T* target) {  // NOLINT: implicit on purpose, like a pointer
    if (target) {
      ptr_ = target;
      life_ = target->lifeline();
    }
  }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.get()), life_(other.get() ? other.lifelineRef() : nullptr) {}

  T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }
  const LifelinePtr& lifelineRef() const { return life_; }

 private:
  T* ptr_ = nullptr;
  LifelinePtr life_;
};

}  // namespace engine
