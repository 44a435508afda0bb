/*
 * Looks up pieces by texture, version, source rectangle, on-screen size and tint, and paints a
 * copy for those that qualify. Get stamps an entry with the current frame number and counts its
 * run of frames; Make renders the copy while preserving the renderer's and texture's state.
 * EndFrame uses those stamps to drop stale entries, then advances the number, so it must run once
 * after each frame's requests.
 */
#include "engine/render/prescaled_copies.h"

#include <functional>

#include <SDL2/SDL.h>

namespace engine {

size_t PrescaledCopies::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<const void*>()(k.texture);
  auto mix = [&h](uint64_t v) { h ^= std::hash<uint64_t>()(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  mix(k.version);
  // The cast through uint32_t stops a negative value from sign-extending over the other half of
  // the packed word.
  mix((static_cast<uint64_t>(static_cast<uint32_t>(k.x)) << 32) | static_cast<uint32_t>(k.y));
  mix((static_cast<uint64_t>(static_cast<uint32_t>(k.sw)) << 32) | static_cast<uint32_t>(k.sh));
  mix((static_cast<uint64_t>(static_cast<uint32_t>(k.w)) << 32) | static_cast<uint32_t>(k.h));
  mix(k.color);
  return h;
}

PrescaledCopies::PrescaledCopies(SDL_Renderer* renderer) : renderer_(renderer) { SetEnabled(true); }

// SDL frees a renderer's textures along with it, so this must run while the renderer still exists.
PrescaledCopies::~PrescaledCopies() {
  for (const auto& [key, e] : entries_)
    if (e.copy) SDL_DestroyTexture(e.copy);
}

void PrescaledCopies::SetEnabled(bool on) {
  SDL_RendererInfo info{};
  // A null renderer or a failed query also leaves copying off.
  enabled_ = on && renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Texture* PrescaledCopies::Get(SDL_Texture* texture, uint64_t version, const SDL_Rect& source, int w, int h,
                                  SDL_Color color, bool opaque) {
  if (!enabled_ || !texture || w <= 0 || h <= 0) return nullptr;
  const uint32_t rgba = (static_cast<uint32_t>(color.r) << 24) | (static_cast<uint32_t>(color.g) << 16) |
                        (static_cast<uint32_t>(color.b) << 8) | color.a;
  const Key key{texture, version, source.x, source.y, source.w, source.h, w, h, rgba};
  auto [it, added] = entries_.try_emplace(key);
  Entry& e = it->second;
  // In frame 10, an entry last asked for in frame 9 continues its run; one from frame 8 starts
  // again.
  if (added || e.frame + 1 < frame_) e.held = 0;  // new, or not drawn in the frame before
  // Several requests within one frame count once.
  if (e.frame != frame_) ++e.held;
  e.frame = frame_;
  if (e.copy) return e.copy;
  const long size = static_cast<long>(w) * h;
  // A 100 x 100 piece (10000 pixels, under 16384) waits for its fifth frame running; 128 x 128 is
  // copied at once.
  if (size < kMinPixels && e.held < kSmallHoldFrames) return nullptr;
  // The entry stays without a copy, so a later request tries again once EndFrame has freed room.
  if (pixels_ + size > kMaxPixels) return nullptr;
  e.copy = Make(texture, source, w, h, color);
  if (!e.copy) return nullptr;
  SDL_SetTextureBlendMode(e.copy, opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  pixels_ += size;
  return e.copy;
}

// The stretch SDL does for a blended copy: the piece copied (tinted, not blended)
// onto a surface of the on-screen size. The blending is left for when the copy
// is drawn.
SDL_Texture* PrescaledCopies::Make(SDL_Texture* texture, const SDL_Rect& source, int w, int h, SDL_Color color) {
  SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!copy) return nullptr;
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureBlendMode(texture, &blend);
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  // Without blending, texels and their alpha overwrite the new texture, whose initial contents are
  // undefined.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  const bool ok = SDL_SetRenderTarget(renderer_, copy) == 0 && SDL_RenderCopy(renderer_, texture, &source, nullptr) == 0;
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  // The viewport applies to the current target, so the target is restored first.
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderSetViewport(renderer_, &viewport);
  if (!ok) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  return copy;
}

// Copies not drawn this frame go; pieces asked for but not copied are kept one
// frame longer, to be copied when asked for again.
void PrescaledCopies::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = it->second;
    const bool keep = e.copy ? e.frame == frame_ : e.frame + 1 >= frame_;
    if (keep) {
      ++it;
      continue;
    }
    if (e.copy) {
      SDL_DestroyTexture(e.copy);
      // Subtracts what Get added, read from the key before the entry is erased.
      pixels_ -= static_cast<long>(it->first.w) * it->first.h;
    }
    it = entries_.erase(it);
  }
  ++frame_;
}

}  // namespace engine
