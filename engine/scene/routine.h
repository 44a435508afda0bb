#pragma once
// Routines: functions that wait and resume, written as C++20 coroutines.
//
//   engine::Routine Blink(MyComp* self) {
//     for (int i = 0; i < 3; ++i) { ...; co_await engine::WaitSeconds{0.2f}; }
//   }
//   StartCoroutine(Blink(this), "Blink");
//
// A routine runs at once up to its first wait, like the caller expects. The frame
// loop resumes it: NextFrame after the next frame's updates, WaitSeconds once that
// much frame time has passed, EndOfFrame after the late updates of this frame.
// A routine is stopped by name, with its component's object deactivated, or with
// its destruction; the coroutine frame is destroyed then.
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

enum class WaitKind { None, NextFrame, Seconds, EndOfFrame };

class Routine {
 public:
  struct promise_type {
    WaitKind waitKind = WaitKind::None;
    float resumeAt = 0.0f;       // Time::time at which a Seconds wait ends
    int suspendFrame = 0;        // Time::frameCount when it began to wait
    bool suspendedAtEnd = false; // it began to wait in the end-of-frame phase

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();  // logged; the routine ends
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// True while the scene runs its end-of-frame phase (set by the scene).
inline bool inEndOfFramePhase = false;

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitSeconds {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace engine
