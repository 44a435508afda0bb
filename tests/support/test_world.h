#pragma once
// The test world: a scene on the headless backend with a fixed time step, an
// in-memory settings store, the message passer on request, and helpers to pump
// frames or seconds. Every global is reset when the world is made and again when
// it is torn down (tests/support/global_state.h).
#include <memory>

#include "engine/app/application.h"
#include "engine/scene/frame_loop.h"
#include "engine/headless/headless_backend.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings_store.h"
#include "engine/app/time.h"
#include "engine/scene/ref.h"
#include "tests/support/global_state.h"

namespace brassmoor {
class PostMan;
}

namespace testing_support {

class TestWorld {
 public:
  explicit TestWorld(int framesPerSecond = 30);
  ~TestWorld();

  engine::Scene& scene() { return *scene_; }
  engine::MemorySettingsStore& store() { return *store_; }
  engine::HeadlessBackend& backend() { return backend_; }
  // The message passer: an object "PostMan" made on the first call (and again if
  // the test destroyed it). Make it where the game would, before the receivers
  // and senders that wake with it.
  brassmoor::PostMan& postMan();
  // Frames are not drawn unless a test asks for it (pixel tests); rendering on
  // request (Camera::Render, render textures read back) works either way.
  void EnableRendering(bool on = true) { backend_.SetRenderEveryFrame(on); }

  void Frame() { loop_->RunFrame(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Runs frames until at least `seconds` of frame time passed.
  void Seconds(float seconds);

  // Input helpers. A tap is a press in one frame and the release in the next,
  // at a screen point (pixels, origin bottom left) or over an object's collider
  // as the topmost camera that sees the object's layer shows it.
  void TapAt(float x, float y);
  bool TapObject(const engine::GameObject& object);  // false: no collider or camera
  // The key pressed in one frame, released in the next.
  void TapKey(engine::KeyCode key);

 private:
  GlobalStateReset reset_;  // first: resets before the members below are made, and after they are gone
  std::shared_ptr<engine::MemorySettingsStore> store_;
  engine::HeadlessBackend backend_;
  std::unique_ptr<engine::Scene> scene_;
  std::unique_ptr<engine::FrameLoop> loop_;
  engine::Ref<brassmoor::PostMan> postMan_;
};

}  // namespace testing_support
