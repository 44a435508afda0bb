/*
 * Runs the engine without a window: queued input, a computed clock and drawing in memory. Script
 * calls append events, PumpEvents feeds them to Input in order, and BeginFrame advances the time
 * that the audio recorder also reads. Render draws on the software canvas and remembers the scene,
 * so a screenshot can still be drawn later.
 */
#include "engine/headless/headless_backend.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace engine {

// now_ is negative until the first frame; the recorder reads that as 0.
HeadlessBackend::HeadlessBackend()
    : audio_(std::make_shared<AudioRecorder>([this] { return now_ < 0.0 ? 0.0 : now_; })) {
  Input::Reset();
  AudioSettings::Use(audio_);
}

HeadlessBackend::~HeadlessBackend() {
  // The recorder's clock captures this, so it must not stay installed. A mixer that someone else
  // installed since is left in place.
  if (AudioSettings::mixer() == audio_) AudioSettings::Use(nullptr);
}

bool HeadlessBackend::PumpEvents() {
  for (const ScriptedEvent& e : script_) {
    switch (e.kind) {
      case ScriptedEvent::Kind::Move: Input::FeedPointerMove(e.position); break;
      case ScriptedEvent::Kind::Button: Input::FeedPointerButton(e.button, e.down, e.position); break;
      case ScriptedEvent::Kind::Key: Input::FeedKey(e.key, e.down); break;
      case ScriptedEvent::Kind::Scroll: Input::FeedScroll(e.position); break;
      case ScriptedEvent::Kind::Text: Input::FeedText(e.text); break;
    }
  }
  script_.clear();
  return true;
}

void HeadlessBackend::MovePointer(float x, float y) {
  // Remembered so that ReleasePointer, which takes no position, releases where the pointer was
  // last queued.
  pointer_ = {x, y};
  script_.push_back({.kind = ScriptedEvent::Kind::Move, .position = pointer_});
}

void HeadlessBackend::PressPointer(float x, float y, int button) {
  pointer_ = {x, y};
  script_.push_back({.kind = ScriptedEvent::Kind::Button, .position = pointer_, .button = button, .down = true});
}

void HeadlessBackend::ReleasePointer(int button) {
  script_.push_back({.kind = ScriptedEvent::Kind::Button, .position = pointer_, .button = button, .down = false});
}

void HeadlessBackend::PressKey(KeyCode key) {
  script_.push_back({.kind = ScriptedEvent::Kind::Key, .down = true, .key = key});
}

void HeadlessBackend::ReleaseKey(KeyCode key) {
  script_.push_back({.kind = ScriptedEvent::Kind::Key, .down = false, .key = key});
}

void HeadlessBackend::Scroll(float dy) { script_.push_back({.kind = ScriptedEvent::Kind::Scroll, .position = {0.0f, dy}}); }

void HeadlessBackend::TypeText(const std::string& utf8) {
  script_.push_back({.kind = ScriptedEvent::Kind::Text, .text = utf8});
}

double HeadlessBackend::BeginFrame(int targetFrameRate) {
  // A fixed step wins, then the target rate, then 60: a target of 30 gives 1/30 s.
  const double step = fixedStep_ > 0.0 ? fixedStep_ : 1.0 / (targetFrameRate > 0 ? targetFrameRate : 60);
  // The first frame is at time 0, so a step of 0.5 gives 0, 0.5, 1.
  now_ = now_ < 0.0 ? 0.0 : now_ + step;
  return now_;
}

}  // namespace engine

// ---------------------------------------------------------------- rendering

namespace engine {

void HeadlessBackend::Render(Scene& scene) {
  // Set before the early return so SaveScreenshot works with per-frame rendering off. The scene is
  // not owned and must still exist then.
  lastScene_ = &scene;
  if (!renderEveryFrame_) return;
  bool anyCamera = false;
  scene.ForEachActive<Camera>([&anyCamera](Camera&) { anyCamera = true; });
  if (anyCamera) canvas_.Render(scene);
}

bool HeadlessBackend::SaveScreenshot(const std::string& path) {
  if (!canvas_.hasFrame() && lastScene_) canvas_.Render(*lastScene_);
  return canvas_.SavePNG(path);
}

}  // namespace engine
