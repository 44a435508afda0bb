/*
 * Sets up a headless world with its own store and scene, and turns input helpers into pairs of
 * frames. Each helper changes the backend's pointer or keys and then runs the loop once, so the
 * scene meets press and release in separate frames.
 */
#include "tests/support/test_world.h"

#include "core/post_man.h"
#include "engine/input/box_collider.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/camera.h"

namespace testing_support {

TestWorld::TestWorld(int framesPerSecond) {
  engine::Application::targetFrameRate = framesPerSecond;
  engine::Application::isHeadless = true;
  store_ = std::make_shared<engine::MemorySettingsStore>();
  engine::SettingsStore::Use(store_);
  scene_ = std::make_unique<engine::Scene>();
  loop_ = std::make_unique<engine::FrameLoop>(*scene_, backend_);
  backend_.SetRenderEveryFrame(false);
}

TestWorld::~TestWorld() {
  // The loop was built on a reference to the scene, so it goes first.
  loop_.reset();
  scene_.reset();
}

brassmoor::PostMan& TestWorld::postMan() {
  if (brassmoor::PostMan* existing = postMan_.get()) return *existing;
  brassmoor::PostMan* made = scene_->CreateObject("PostMan")->AddComponent<brassmoor::PostMan>();
  postMan_ = made;
  return *made;
}

void TestWorld::Seconds(float seconds) {
  // The loop's 1e-5 allowance absorbs float rounding: a clock 0.000005 short of the end stops it
  // instead of costing another frame.
  const float end = engine::Time::time + seconds;
  while (engine::Time::time + 1e-5f < end) Frame();
}

void TestWorld::TapAt(float x, float y) {
  backend_.PressPointer(x, y);
  Frame();
  backend_.ReleasePointer();
  Frame();
}

bool TestWorld::TapObject(const engine::GameObject& object) {
  glm::vec3 centre;
  if (const auto* c2 = object.GetComponent<engine::BoxCollider2D>()) {
    centre = c2->bounds().center;
  } else if (const auto* c3 = object.GetComponent<engine::BoxCollider>()) {
    centre = c3->bounds().center;
  } else {
    return false;
  }
  const std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
  // Walked from the end of the list; a camera that draws into a texture is passed over, since its
  // image is not on the screen.
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
    if ((*it)->targetTexture || !(*it)->Sees(object.layer)) continue;
    const glm::vec3 screen = (*it)->WorldToScreenPoint(centre);
    TapAt(screen.x, screen.y);
    return true;
  }
  return false;
}

void TestWorld::TapKey(engine::KeyCode key) {
  backend_.PressKey(key);
  Frame();
  backend_.ReleaseKey(key);
  Frame();
}

}  // namespace testing_support
