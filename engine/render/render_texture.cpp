/*
 * Keeps an SDL target texture of fixed size and creates it when a draw first asks for it. The
 * texture belongs to one device, remembered by id, so a request from another device drops it and
 * makes a cleared one; the earlier drawing is lost then.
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
}

RenderTexture::~RenderTexture() {
  // The static pointer does not own its object, so it is cleared here; a later ReadPixels would
  // otherwise follow it to a destroyed one.
  if (active == this) active = nullptr;
  Release();
}

void RenderTexture::Release() {
  // SDL frees a renderer's textures together with the renderer, so once the device is gone the
  // handle is only forgotten.
  if (deviceTexture_ && RenderDevice::IsAlive(deviceId_)) SDL_DestroyTexture(deviceTexture_);
  deviceTexture_ = nullptr;
  deviceId_ = 0;
}

SDL_Texture* RenderTexture::DeviceTarget(RenderDevice& device) {
  if (deviceTexture_ && deviceId_ == device.id()) return deviceTexture_;
  Release();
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
  // The call can come in the middle of drawing to another target, which has to be current again
  // afterwards.
  SDL_SetRenderTarget(device.sdl(), previous);
  return deviceTexture_;
}

}  // namespace engine
