#pragma once
// A texture that cameras draw into (Camera::targetTexture). Its pixels live on
// the draw device; Texture::ReadPixels copies them back into memory while this is
// the active render texture.
#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Texture;

namespace engine {

class RenderDevice;

class RenderTexture {
 public:
  // Sizes below 1 are raised to 1. The depth buffer is accepted for the callers'
  // sake: the draw path orders by sorting and distance, so it needs none.
  RenderTexture(int width, int height, int depthBits = 0);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  int depth() const { return depth_; }

  // Frees the device copy; the next draw makes a new, cleared one.
  void Release();

  // The render texture that ReadPixels reads from; none: the screen.
  static inline RenderTexture* active = nullptr;

  // The device's target texture, created when needed. Draw path only.
  SDL_Texture* DeviceTarget(RenderDevice& device);

  // The device is about to be replaced (the headless surface took a new
  // size): every render texture on it copies its pixels into memory, and the
  // next device's target starts with them instead of cleared. A picture its
  // camera drew once, on request, so shows whole in the frame after a resize.
  static void KeepPixelsOf(RenderDevice& device);

 private:
  void DropDeviceCopy();
  // Every render texture alive; never destroyed, so one freed at exit finds it.
  static std::vector<RenderTexture*>& Live();
  std::vector<uint32_t> kept_;  // pixels of a replaced device, rows top first
  int width_;
  int height_;
  int depth_;
  SDL_Texture* deviceTexture_ = nullptr;
  uint64_t deviceId_ = 0;
};

}  // namespace engine
