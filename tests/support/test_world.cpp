#include "tests/support/test_world.h"

namespace testing_support {

TestWorld::TestWorld(int framesPerSecond) {
  engine::Time::Reset();
  engine::Application::ResetQuit();
  engine::Application::targetFrameRate = framesPerSecond;
  engine::Application::isHeadless = true;
  store_ = std::make_shared<engine::MemorySettingsStore>();
  engine::SettingsStore::Use(store_);
  scene_ = std::make_unique<engine::Scene>();
  loop_ = std::make_unique<engine::FrameLoop>(*scene_, backend_);
}

TestWorld::~TestWorld() {
  loop_.reset();
  scene_.reset();
  engine::SettingsStore::Use(nullptr);
  engine::Time::SetWallClock({});
  engine::Application::targetFrameRate = -1;
}

void TestWorld::Seconds(float seconds) {
  const float end = engine::Time::time + seconds;
  while (engine::Time::time + 1e-5f < end) Frame();
}

}  // namespace testing_support
