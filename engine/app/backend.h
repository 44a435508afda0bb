#pragma once
// What the frame loop needs of a platform backend (window or headless).
#include <string>

namespace engine {

class Scene;

class Backend {
 public:
  virtual ~Backend() = default;
  // Reads the platform's events into Input; false when the user asked to close.
  virtual bool PumpEvents() = 0;
  // The time of the next frame's start, in seconds since the backend began.
  // The headless backend steps a fixed amount; the window backend reads the clock.
  virtual double BeginFrame(int targetFrameRate) = 0;
  virtual void Render(Scene& scene) = 0;
  // Waits out the rest of the frame, if the backend paces frames.
  virtual void EndFrame(int targetFrameRate) = 0;
  // Whether the game is paused: its window minimised or hidden. The frame loop
  // tells the scene's components when this changes (OnApplicationPause).
  virtual bool paused() const { return false; }
  // Writes the last frame as PNG; false when the backend cannot.
  virtual bool SaveScreenshot(const std::string& /*path*/) { return false; }
};

}  // namespace engine
