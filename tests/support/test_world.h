#pragma once
// The test world: a scene on the headless backend with a fixed time step, an
// in-memory settings store, and helpers to pump frames or seconds.
#include <memory>

#include "engine/application.h"
#include "engine/frame_loop.h"
#include "engine/headless/headless_backend.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/time.h"

namespace testing_support {

class TestWorld {
 public:
  explicit TestWorld(int framesPerSecond = 30);
  ~TestWorld();

  engine::Scene& scene() { return *scene_; }
  engine::MemorySettingsStore& store() { return *store_; }
  engine::HeadlessBackend& backend() { return backend_; }

  void Frame() { loop_->RunFrame(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Runs frames until at least `seconds` of frame time passed.
  void Seconds(float seconds);

 private:
  std::shared_ptr<engine::MemorySettingsStore> store_;
  engine::HeadlessBackend backend_;
  std::unique_ptr<engine::Scene> scene_;
  std::unique_ptr<engine::FrameLoop> loop_;
};

}  // namespace testing_support
