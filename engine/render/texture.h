#pragma once
// A picture in memory: width × height pixels, each 0xAARRGGBB. Content draws into
// it (SetPixel, FillRect), cameras' pictures are read into it (ReadPixels), and
// the draw device uploads it when it changed.
//
// Pixel coordinates have the origin at the bottom left, like screen coordinates;
// the rows are stored top row first (the order SDL wants).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class RenderDevice;
class RenderTexture;

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture {
 public:
  // A picture of that size in `fill` (transparent by default).
  Texture(int width, int height, Color fill = Color::Clear());
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // A copy of an SDL surface's pixels; empty for a null surface.
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
  // An image file (PNG and what SDL_image reads); empty, with a log line, on failure.
  static std::shared_ptr<Texture> Load(const std::string& path);
  // A picture that shows what a camera last drew into `source`, for a material or
  // a sprite. It keeps no pixels in memory (it reads as not readable).
  static std::shared_ptr<Texture> Of(std::shared_ptr<RenderTexture> source);
  const std::shared_ptr<RenderTexture>& renderSource() const { return renderSource_; }

  std::string name;
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Clamp;

  int width() const { return width_; }
  int height() const { return height_; }

  // Out-of-range reads clamp to the edge; out-of-range writes are ignored.
  Color GetPixel(int x, int y) const;
  uint32_t GetPixel32(int x, int y) const;
  void SetPixel(int x, int y, const Color& c);
  void SetPixel32(int x, int y, uint32_t argb);
  void Fill(const Color& c);
  // A filled rectangle, clipped to the picture; `blend` mixes by the colour's alpha.
  void FillRect(int x, int y, int w, int h, const Color& c, bool blend = false);
  // Copies the pixels of `source` (the whole of it) with its lower-left corner at (x, y).
  void CopyFrom(const Texture& source, int x, int y);

  // Whole rows, top row first; after writing through pixels() call Apply().
  uint32_t* pixels() { return pixels_.data(); }
  const uint32_t* pixels() const { return pixels_.data(); }

  // Marks the pixels changed (the setters above do it themselves). With
  // makeNoLongerReadable the memory copy is dropped after the next upload.
  void Apply(bool updateMipmaps = false, bool makeNoLongerReadable = false);
  bool readable() const { return !pixels_.empty() || width_ == 0; }
  // Gives a picture whose memory copy was dropped a new, transparent one, so it
  // can be drawn into (or read into) again; the device copy stays until the next upload.
  void MakeReadable();
  uint64_t version() const { return version_; }
  // Whether every pixel of the device copy is opaque (known once uploaded): such
  // a picture may be drawn without blending.
  bool opaque() const { return opaque_; }

  // Reads `source` (pixels of the active render texture, else of the screen, origin
  // bottom left) into this picture at (destX, destY). False when there is nothing to
  // read from.
  bool ReadPixels(const Rect& source, int destX, int destY);

  // Writes the picture as PNG; false (with a log line) on failure.
  bool SavePNG(const std::string& path) const;

  // The device's copy, created or refreshed when needed. Draw path only.
  SDL_Texture* DeviceTexture(RenderDevice& device);
  // Puts the picture on the device that renders on request, ahead of its first
  // draw (a loading screen spreads that work over its frames); false without one.
  bool Prepare();

  static uint32_t Pack(const Color& c);
  static Color Unpack(uint32_t argb);

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }
  // Versions are unique across all textures, so a version also tells one
  // texture from another (or from one made later at the same address).
  static uint64_t NextVersion() { return ++lastVersion_; }
  void Changed() { version_ = NextVersion(); }

  int width_;
  int height_;
  std::vector<uint32_t> pixels_;
  static inline uint64_t lastVersion_ = 0;
  uint64_t version_ = NextVersion();
  bool dropAfterUpload_ = false;
  std::shared_ptr<RenderTexture> renderSource_;
  // The device copy.
  SDL_Texture* deviceTexture_ = nullptr;
  uint64_t deviceId_ = 0;
  uint64_t uploadedVersion_ = 0;
  bool opaque_ = false;
  FilterMode uploadedFilter_ = FilterMode::Bilinear;
};

}  // namespace engine
