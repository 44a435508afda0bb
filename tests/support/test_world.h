#pragma once
// The test world: a scene on the headless backend with a fixed time step, an
// in-memory settings store, and helpers to pump frames or seconds.
#include <memory>

#include "engine/app/application.h"
#include "engine/scene/frame_loop.h"
#include "engine/headless/headless_backend.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings_store.h"
#include "engine/app/time.h"

namespace testing_support {

class TestWorld {
 public:
  explicit TestWorld(int framesPerSecond = 30);
  ~TestWorld();

  engine::Scene& scene() { return *scene_; }
  engine::MemorySettingsStore& store() { return *store_; }
  engine::HeadlessBackend& backend() { return backend_; }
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
  std::shared_ptr<engine::MemorySettingsStore> store_;
  engine::HeadlessBackend backend_;
  std::unique_ptr<engine::Scene> scene_;
  std::unique_ptr<engine::FrameLoop> loop_;
};

}  // namespace testing_support
