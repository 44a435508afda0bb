#pragma once
// The test backend: no window, a fixed time step of one frame at the target rate.
// Input is scripted by tests: what they queue reaches Input at the next frame's
// events. Sound goes to a recorder that tests read.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/app/backend.h"
#include "engine/audio/audio_recorder.h"
#include "engine/headless/software_canvas.h"
#include "engine/input/input.h"

namespace engine {

class HeadlessBackend : public Backend {
 public:
  // Starts with no input held, and installs its recorder as the mixer.
  HeadlessBackend();
  ~HeadlessBackend() override;
  HeadlessBackend(const HeadlessBackend&) = delete;
  HeadlessBackend& operator=(const HeadlessBackend&) = delete;

  bool PumpEvents() override;
  double BeginFrame(int targetFrameRate) override;
  // Draws the scene's cameras on the software canvas, when there is a camera and
  // rendering every frame is on (the default; tests that look at no pixels turn
  // it off). Rendering on request (Camera::Render) works either way.
  void Render(Scene& scene) override;
  void EndFrame(int /*targetFrameRate*/) override {}

  // A step that overrides the frame rate's (tests that want exact seconds).
  void SetFixedStep(double seconds) { fixedStep_ = seconds; }

  // Scripted input, in screen pixels (origin bottom left); applied in order at
  // the next frame, so a press and a release queued together make a tap
  // within one frame.
  void MovePointer(float x, float y);
  void PressPointer(float x, float y, int button = 0);
  void ReleasePointer(int button = 0);  // where the pointer is
  void PressKey(KeyCode key);  // again while held: the system's key repeat
  void ReleaseKey(KeyCode key);
  void Scroll(float dy);
  void TypeText(const std::string& utf8);

  // A minimised or hidden window, as tests script it.
  void SetPaused(bool paused) { paused_ = paused; }
  bool paused() const override { return paused_; }

  void SetRenderEveryFrame(bool on) { renderEveryFrame_ = on; }
  bool renderEveryFrame() const { return renderEveryFrame_; }
  // The last frame drawn: a pixel (origin bottom left), or the whole as PNG.
  Color ReadPixel(int x, int y) const { return canvas_.ReadPixel(x, y); }
  // A run that drew no frame yet (no camera) draws one for the shot.
  bool SaveScreenshot(const std::string& path) override;
  SoftwareCanvas& canvas() { return canvas_; }

  // What played, when and for how long; its clock is this backend's frame clock.
  AudioRecorder& audio() { return *audio_; }

 private:
  struct ScriptedEvent {
    enum class Kind { Move, Button, Key, Scroll, Text } kind = Kind::Move;
    glm::vec2 position{0.0f};
    int button = 0;
    bool down = false;
    KeyCode key = KeyCode::None;
    std::string text{};
  };
  std::vector<ScriptedEvent> script_;
  glm::vec2 pointer_{0.0f};
  std::shared_ptr<AudioRecorder> audio_;

  SoftwareCanvas canvas_;
  Scene* lastScene_ = nullptr;
  bool renderEveryFrame_ = true;
  bool paused_ = false;

  double now_ = -1.0;
  double fixedStep_ = 0.0;
};

}  // namespace engine
