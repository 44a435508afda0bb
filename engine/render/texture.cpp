/*
 * Keeps each picture as packed pixels in memory and mirrors it to an SDL texture that is made on
 * first use. Writers change the memory copy and stamp a new version; DeviceTexture compares that
 * stamp with the uploaded one and sends the whole picture when they differ. The device's id is
 * kept beside the SDL texture, so a copy on a replaced device is noticed and rebuilt. A picture
 * made by Of holds no pixels and passes the draw path on to its render texture.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/app/log.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"

namespace engine {

namespace {
// Clamps before scaling, so 1.7 gives 255 and 0.5 gives 127.5, rounded to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

// Opaque red becomes 0xFFFF0000, the layout of SDL's ARGB8888, so rows go to and from SDL without
// conversion. Each byte is widened to unsigned before shifting, as 255 << 24 would not fit a
// signed int.
uint32_t Texture::Pack(const Color& c) {
  return (uint32_t{ToByte(c.a)} << 24) | (uint32_t{ToByte(c.r)} << 16) | (uint32_t{ToByte(c.g)} << 8) |
         uint32_t{ToByte(c.b)};
}

Color Texture::Unpack(uint32_t p) {
  return Color::FromBytes(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                          static_cast<uint8_t>(p >> 24));
}

// The sizes are declared before pixels_ and so are set first; the pixel count uses the raised
// values, and a width of -3 gives an empty picture.
Texture::Texture(int width, int height, Color fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), Pack(fill)) {}

Texture::~Texture() {
  // Destroying an SDL renderer frees its textures too, so the copy may only be destroyed while its
  // device lives.
  if (deviceTexture_ && RenderDevice::IsAlive(deviceId_)) SDL_DestroyTexture(deviceTexture_);
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!converted) {
    Log::Error(std::string("Texture: cannot convert a surface: ") + SDL_GetError());
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(converted->w, converted->h);
  SDL_LockSurface(converted);
  for (int row = 0; row < converted->h; ++row) {
    // A surface's pitch is in bytes and may include padding after each row, while pixels_ has
    // none, hence the copy row by row. Both store the top row first, so nothing is flipped.
    const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(converted->pixels) +
                                                        static_cast<size_t>(row) * static_cast<size_t>(converted->pitch));
    std::copy(src, src + converted->w, texture->pixels_.begin() + static_cast<ptrdiff_t>(row) * converted->w);
  }
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  return texture;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface) {
    Log::Error("Texture: cannot load " + path + ": " + IMG_GetError());
    return nullptr;
  }
  auto texture = FromSurface(surface);
  // FromSurface copies the pixels and leaves its argument to the caller, so the surface is freed
  // here even when the conversion failed.
  SDL_FreeSurface(surface);
  if (texture) texture->name = path;
  return texture;
}

std::shared_ptr<Texture> Texture::Of(std::shared_ptr<RenderTexture> source) {
  if (!source) return nullptr;
  // Starting at 0 x 0 leaves pixels_ empty; the real size is filled in afterwards, which makes
  // readable() false for a source of any width.
  auto texture = std::make_shared<Texture>(0, 0);
  texture->width_ = source->width();
  texture->height_ = source->height();
  texture->renderSource_ = std::move(source);
  return texture;
}

uint32_t Texture::GetPixel32(int x, int y) const {
  // Also guards the clamps below, which would get an upper bound of -1 for a zero size. A picture
  // whose pixels were dropped reads as 0.
  if (pixels_.empty()) return 0;
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[Index(x, y)];
}

Color Texture::GetPixel(int x, int y) const { return Unpack(GetPixel32(x, y)); }

void Texture::SetPixel32(int x, int y, uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return;
  pixels_[Index(x, y)] = argb;
  Changed();
}

void Texture::SetPixel(int x, int y, const Color& c) { SetPixel32(x, y, Pack(c)); }

void Texture::Fill(const Color& c) {
  std::fill(pixels_.begin(), pixels_.end(), Pack(c));
  Changed();
}

void Texture::FillRect(int x, int y, int w, int h, const Color& c, bool blend) {
  // The part outside is cut off, not shifted: x = -2 with w = 5 fills columns 0 to 2.
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
  if (x0 >= x1 || y0 >= y1 || pixels_.empty()) return;
  const uint32_t packed = Pack(c);
  for (int yy = y0; yy < y1; ++yy) {
    uint32_t* row = &pixels_[Index(0, yy)];
    for (int xx = x0; xx < x1; ++xx) {
      if (!blend) {
        row[xx] = packed;
        continue;
      }
      // Source over destination, straight alpha.
      const Color d = Unpack(row[xx]);
      const float a = c.a + d.a * (1.0f - c.a);
      // Both colours are fully transparent here, and mix would divide by zero.
      if (a <= 0.0f) {
        row[xx] = 0;
        continue;
      }
      // Weights each colour by its share of the resulting alpha, then divides that alpha out
      // again. White at alpha 0.5 over opaque black: a = 0.5 + 1 * 0.5 = 1, and each channel is
      // 0.5, stored as 128.
      auto mix = [&](float s, float dd) { return (s * c.a + dd * d.a * (1.0f - c.a)) / a; };
      row[xx] = Pack({mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), a});
    }
  }
  Changed();
}

void Texture::CopyFrom(const Texture& source, int x, int y) {
  if (pixels_.empty() || source.pixels_.empty()) return;
  for (int sy = 0; sy < source.height_; ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= height_) continue;
    for (int sx = 0; sx < source.width_; ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= width_) continue;
      // Replaces the pixel, alpha included, without blending. Each side uses its own Index,
      // because the row flip depends on that picture's height.
      pixels_[Index(dx, dy)] = source.pixels_[source.Index(sx, sy)];
    }
  }
  Changed();
}

void Texture::MakeReadable() {
  // A pending drop is cancelled too, or the next upload would empty the pixels again. The version
  // stays as it is, so the blank memory does not overwrite the device copy until something is
  // written.
  dropAfterUpload_ = false;
  if (pixels_.empty() && width_ > 0 && height_ > 0)
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0u);
}

void Texture::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
  Changed();
  // The drop happens inside DeviceTexture's upload step, which the new version above makes due.
  if (makeNoLongerReadable) dropAfterUpload_ = true;
}

bool Texture::ReadPixels(const Rect& source, int destX, int destY) {
  RenderDevice* device = RenderDevice::Acquire();
  if (!device || pixels_.empty()) {
    Log::Warning("Texture::ReadPixels: nothing to read from");
    return false;
  }
  Rect r = source;
  std::vector<uint32_t> read;
  if (!device->ReadPixels(RenderTexture::active, r, read)) return false;
  const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
  // `read` holds the rectangle's rows top first; row 0 is source row h - 1.
  for (int row = 0; row < h; ++row) {
    // With h = 3 and destY = 10, row 0 lands on 12 and row 2 on 10.
    const int dy = destY + (h - 1 - row);
    if (dy < 0 || dy >= height_) continue;
    for (int col = 0; col < w; ++col) {
      const int dx = destX + col;
      if (dx < 0 || dx >= width_) continue;
      pixels_[Index(dx, dy)] = read[static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(col)];
    }
  }
  Changed();
  return true;
}

bool Texture::SavePNG(const std::string& path) const {
  if (pixels_.empty()) {
    Log::Error("Texture::SavePNG: the picture is not readable");
    return false;
  }
  // The surface borrows pixels_ instead of copying it, so it must not outlive this call, and
  // freeing it leaves the pixels alone. The cast is needed because SDL takes a non-const pointer;
  // saving only reads.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels_.data()), width_, height_, 32,
                                                            width_ * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    Log::Error(std::string("Texture::SavePNG: ") + SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) Log::Error("Texture::SavePNG: cannot write " + path + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

bool Texture::Prepare() {
  RenderDevice* device = RenderDevice::Acquire();
  // Goes through the same path as drawing, so a later draw finds the copy ready unless the picture
  // or device has changed.
  return device && DeviceTexture(*device) != nullptr;
}

SDL_Texture* Texture::DeviceTexture(RenderDevice& device) {
  if (width_ <= 0 || height_ <= 0) return nullptr;
  if (renderSource_) {
    // The target belongs to the render texture and is not stored here. Its filter is set on every
    // call, since several pictures may show the same target with different filter modes.
    SDL_Texture* target = renderSource_->DeviceTarget(device);
    if (target)
      SDL_SetTextureScaleMode(target, filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return target;
  }
  if (deviceTexture_ && deviceId_ != device.id()) {
    if (RenderDevice::IsAlive(deviceId_)) SDL_DestroyTexture(deviceTexture_);
    deviceTexture_ = nullptr;
  }
  if (!deviceTexture_) {
    if (pixels_.empty()) return nullptr;  // dropped after upload to another device
    deviceTexture_ = SDL_CreateTexture(device.sdl(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!deviceTexture_) {
      Log::Error("Texture " + name + ": " + SDL_GetError());
      return nullptr;
    }
    deviceId_ = device.id();
    // Versions start at 1, so 0 never matches and the new, still undefined SDL texture gets its
    // pixels below.
    uploadedVersion_ = 0;
    device.NoteContentChange();
    SDL_SetTextureBlendMode(deviceTexture_, SDL_BLENDMODE_BLEND);
    uploadedFilter_ = filterMode == FilterMode::Point ? FilterMode::Bilinear : FilterMode::Point;  // forces the set below
  }
  if (uploadedFilter_ != filterMode) {
    SDL_SetTextureScaleMode(deviceTexture_, filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    uploadedFilter_ = filterMode;
    device.NoteContentChange();
  }
  // Without pixels in memory the device copy stays as last uploaded, whatever the version says.
  if (uploadedVersion_ != version_ && !pixels_.empty()) {
    SDL_UpdateTexture(deviceTexture_, nullptr, pixels_.data(), width_ * 4);
    // Must run before the pixels are dropped. One pixel with alpha 254 is enough to make the
    // picture count as not opaque.
    opaque_ = std::all_of(pixels_.begin(), pixels_.end(), [](uint32_t p) { return (p >> 24) == 0xFF; });
    uploadedVersion_ = version_;
    device.NoteContentChange();
    if (dropAfterUpload_) {
      pixels_.clear();
      // clear() alone would keep the vector's capacity; this asks for the memory back.
      pixels_.shrink_to_fit();
    }
  }
  return deviceTexture_;
}

}  // namespace engine
