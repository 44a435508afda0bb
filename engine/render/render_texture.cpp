/*
 * Keeps a CPU-side render texture and its SDL target, which is made on first request and belongs
 * to one device at a time. All live objects are listed, so KeepPixelsOf can copy their pixels into
 * memory while the old device still works. DeviceTarget later uploads that copy once into the
 * target it makes on the next device, then drops it.
 */
#include "engine/render/render_texture.h"

#include <algorithm>
#include <string>

#include <SDL2/SDL.h>

#include "engine/app/log.h"
#include "engine/render/render_device.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::max(1, width)), height_(std::max(1, height)), depth_(depthBits) {
  if (width < 1 || height < 1)
    Log::Warning("RenderTexture: size " + std::to_string(width) + "x" + std::to_string(height) + " raised to at least 1");
  Live().push_back(this);
}

RenderTexture::~RenderTexture() {
  if (active == this) active = nullptr;
  Release();
  std::erase(Live(), this);
}

std::vector<RenderTexture*>& RenderTexture::Live() {
  // Allocated once and not deleted, so a texture destroyed during static teardown can still remove
  // itself.
  static auto* live = new std::vector<RenderTexture*>();
  return *live;
}

void RenderTexture::Release() {
  DropDeviceCopy();
  kept_.clear();
}

void RenderTexture::DropDeviceCopy() {
  // Destroying an SDL renderer frees its textures too, so the handle is destroyed only while its
  // device lives.
  if (deviceTexture_ && RenderDevice::IsAlive(deviceId_)) SDL_DestroyTexture(deviceTexture_);
  deviceTexture_ = nullptr;
  deviceId_ = 0;
}

void RenderTexture::KeepPixelsOf(RenderDevice& device) {
  for (RenderTexture* texture : Live()) {
    if (!texture->deviceTexture_ || texture->deviceId_ != device.id()) continue;
    Rect all{0.0f, 0.0f, static_cast<float>(texture->width_), static_cast<float>(texture->height_)};
    // DeviceTarget uploads without checking the size, so a partial read is dropped: 64x32 must
    // give exactly 2048 pixels.
    if (!device.ReadPixels(texture, all, texture->kept_) ||
        texture->kept_.size() != static_cast<size_t>(texture->width_) * static_cast<size_t>(texture->height_))
      texture->kept_.clear();
  }
}

// On failure the id stays 0 and kept_ is untouched, so a later call tries again.
SDL_Texture* RenderTexture::DeviceTarget(RenderDevice& device) {
  if (deviceTexture_ && deviceId_ == device.id()) return deviceTexture_;
  DropDeviceCopy();
  deviceTexture_ =
      SDL_CreateTexture(device.sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
  if (!deviceTexture_) {
    Log::Error(std::string("RenderTexture: no target texture: ") + SDL_GetError());
    return nullptr;
  }
  deviceId_ = device.id();
  device.NoteContentChange();
  SDL_SetTextureBlendMode(deviceTexture_, SDL_BLENDMODE_BLEND);
  // A new target starts transparent.
  SDL_Texture* previous = SDL_GetRenderTarget(device.sdl());
  SDL_SetRenderTarget(device.sdl(), deviceTexture_);
  SDL_SetRenderDrawBlendMode(device.sdl(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(device.sdl(), 0, 0, 0, 0);
  SDL_RenderClear(device.sdl());
  SDL_SetRenderTarget(device.sdl(), previous);
  // What the replaced device held comes back.
  if (!kept_.empty()) {
    // The pitch is in bytes, four per ARGB pixel: width 64 gives 256.
    if (SDL_UpdateTexture(deviceTexture_, nullptr, kept_.data(), width_ * 4) != 0)
      Log::Warning(std::string("RenderTexture: the kept pixels could not be restored: ") + SDL_GetError());
    kept_.clear();
  }
  return deviceTexture_;
}

}  // namespace engine
