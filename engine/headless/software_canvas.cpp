/*
 * Draws scenes into an SDL surface in memory and reads pixels or a PNG back from it. Surface,
 * renderer and device are made together in device(), which both Render() and the provider
 * registered with RenderDevice go through, and are dropped together in Destroy(). Reading back
 * uses the surface that is there and never makes one.
 */
#include "engine/headless/software_canvas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/app/log.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"
#include "engine/app/screen.h"
#include "engine/render/texture.h"

namespace engine {

SoftwareCanvas::SoftwareCanvas() {
  RenderDevice::SetProvider([this] { return device(); }, this);
}

SoftwareCanvas::~SoftwareCanvas() {
  // The provider captured `this`, so it is withdrawn before anything it would hand out is torn
  // down.
  RenderDevice::ClearProvider(this);
  Destroy();
}

void SoftwareCanvas::Destroy() {
  // Taken down in reverse order of making: the current device is unset while it still exists, then
  // the device goes before its renderer and the renderer before the surface it draws on.
  if (device_ && RenderDevice::Current() == device_.get()) RenderDevice::SetCurrent(nullptr);
  device_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
  hasFrame_ = false;
}

RenderDevice* SoftwareCanvas::device() {
  const int w = Screen::width(), h = Screen::height();
  // A device implies a surface, as both are set and cleared together, so `surface_` needs no test
  // of its own.
  if (device_ && surface_->w == w && surface_->h == h) return device_.get();
  // A new size needs a new surface and renderer: the render textures keep
  // their pixels across, so the next frame is drawn whole.
  if (device_) RenderTexture::KeepPixelsOf(*device_);
  Destroy();
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!surface_ || !renderer_) {
    Log::Error(std::string("headless rendering unavailable: ") + SDL_GetError());
    // Frees a surface whose renderer could not be made and leaves all pointers null, so the next
    // call tries afresh.
    Destroy();
    return nullptr;
  }
  device_ = std::make_unique<RenderDevice>(renderer_);
  return device_.get();
}

void SoftwareCanvas::Render(Scene& scene) {
  RenderDevice* d = device();
  if (!d) return;
  // Read after device(), which may just have destroyed the device that was current.
  RenderDevice* previous = RenderDevice::Current();
  RenderDevice::SetCurrent(d);
  d->RenderFrame(scene);
  // The software renderer draws on the surface when its queue is flushed.
  SDL_RenderFlush(renderer_);
  RenderDevice::SetCurrent(previous ? previous : d);
  hasFrame_ = true;
}

Color SoftwareCanvas::ReadPixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color::Clear();
  SDL_RenderFlush(renderer_);
  // Rows are stored top down while y counts from the bottom: at height 100, y 0 reads row 99. The
  // pitch is in bytes, hence the byte pointer.
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) +
                    static_cast<size_t>(surface_->h - 1 - y) * static_cast<size_t>(surface_->pitch);
  return Texture::Unpack(reinterpret_cast<const uint32_t*>(row)[x]);
}

bool SoftwareCanvas::SavePNG(const std::string& path) const {
  // A surface alone is not enough: one remade for a new size holds no frame until Render() has
  // run.
  if (!surface_ || !hasFrame_) {
    Log::Error("screenshot: no frame was drawn");
    return false;
  }
  SDL_RenderFlush(renderer_);
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    Log::Error("screenshot: cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
