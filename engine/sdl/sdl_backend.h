#pragma once
// The window backend: an SDL2 window with an accelerated renderer (software when
// none is available), resizable and high-dpi aware; frames are paced to the target
// rate.
#include <memory>
#include <string>

#include "engine/app/backend.h"
#include "engine/render/render_device.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class AudioMixer;

class SdlBackend : public Backend {
 public:
  SdlBackend() = default;
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // The smallest window (in window units) for each shape: a window taller than
  // wide takes the portrait minimum, any other the landscape one. Applied from
  // Open on and whenever the shape changes; none by default.
  struct MinimumSize {
    int landscapeWidth = 0, landscapeHeight = 0;
    int portraitWidth = 0, portraitHeight = 0;
  };
  void SetMinimumSize(const MinimumSize& minimum) { minimum_ = minimum; }

  // Opens the window; false (with a log line) when SDL cannot.
  bool Open(const std::string& title, int width, int height);

  bool PumpEvents() override;
  double BeginFrame(int targetFrameRate) override;
  void Render(Scene& scene) override;
  void EndFrame(int targetFrameRate) override;
  bool paused() const override { return paused_; }
  // Frames drawn and shown so far (unchanged frames and frames of a minimised
  // window are not).
  int presentedFrames() const { return presentedFrames_; }
  SDL_Window* window() const { return window_; }
  // Draws the last rendered scene again and writes it as PNG.
  bool SaveScreenshot(const std::string& path) override;

 private:
  void OnWindowEvent(unsigned char event);
  SDL_Window* window_ = nullptr;
  bool paused_ = false;
  int presentedFrames_ = 0;
  bool closeRequested_ = false;
  SDL_Renderer* renderer_ = nullptr;
  unsigned long long startCounter_ = 0;
  double frameStart_ = 0.0;
  double Seconds() const;
  // Screen facts from the window: drawable size in pixels, dpi; and the
  // full-screen state Screen asks for, applied once per change.
  void SyncScreen();
  std::unique_ptr<RenderDevice> device_;
  Scene* lastScene_ = nullptr;
  bool windowFullScreen_ = false;
  MinimumSize minimum_{};
  int minimumShape_ = 0;  // 1 portrait, 2 landscape: the minimum in force
  void ApplyMinimumSize(int windowWidth, int windowHeight);
  // Sound through SDL2_mixer, or a silent recorder when no device opens.
  void OpenAudio();
  std::shared_ptr<AudioMixer> audio_;
};

}  // namespace engine
