#pragma once
// The headless backend's screen: an SDL surface of the screen's size drawn by
// SDL's software renderer through the engine's one draw path. Made on first use,
// remade when the screen's size changes; also the device that renders on request
// (Camera::Render) while no other device is current.
#include <memory>
#include <string>

#include "engine/scene/geometry.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class RenderDevice;
class Scene;

class SoftwareCanvas {
 public:
  SoftwareCanvas();
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  // The device, at the screen's current size; null (with a log line) if SDL fails.
  RenderDevice* device();
  // A frame of every camera of the scene.
  void Render(Scene& scene);
  // Whether a frame was drawn since the canvas was made.
  bool hasFrame() const { return hasFrame_; }
  // A pixel of the last frame (origin bottom left); transparent black outside.
  Color ReadPixel(int x, int y) const;
  // The last frame as PNG; false (with a log line) without a frame or on failure.
  bool SavePNG(const std::string& path) const;

 private:
  void Destroy();
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<RenderDevice> device_;
  bool hasFrame_ = false;
};

}  // namespace engine
