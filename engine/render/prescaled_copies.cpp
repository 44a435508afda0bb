#include "engine/render/prescaled_copies.h"

#include <SDL2/SDL.h>

namespace engine {

PrescaledCopies::PrescaledCopies(SDL_Renderer* renderer) : renderer_(renderer) { SetEnabled(true); }

PrescaledCopies::~PrescaledCopies() {
  for (const Entry& e : entries_) SDL_DestroyTexture(e.copy);
}

void PrescaledCopies::SetEnabled(bool on) {
  SDL_RendererInfo info{};
  enabled_ = on && renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Texture* PrescaledCopies::Get(SDL_Texture* texture, uint64_t version, const SDL_Rect& source, int w, int h,
                                  SDL_Color color, bool opaque) {
  if (!enabled_ || !texture || w <= 0 || h <= 0 || static_cast<long>(w) * h < kMinPixels) return nullptr;
  for (Entry& e : entries_) {
    if (e.texture == texture && e.version == version && e.w == w && e.h == h && e.source.x == source.x &&
        e.source.y == source.y && e.source.w == source.w && e.source.h == source.h && e.color.r == color.r &&
        e.color.g == color.g && e.color.b == color.b && e.color.a == color.a) {
      e.used = true;
      return e.copy;
    }
  }
  if (pixels_ + static_cast<long>(w) * h > kMaxPixels) return nullptr;
  SDL_Texture* copy = Make(texture, source, w, h, color);
  if (!copy) return nullptr;
  SDL_SetTextureBlendMode(copy, opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  entries_.push_back({texture, version, source, w, h, color, copy, true});
  pixels_ += static_cast<long>(w) * h;
  return copy;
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
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  const bool ok = SDL_SetRenderTarget(renderer_, copy) == 0 && SDL_RenderCopy(renderer_, texture, &source, nullptr) == 0;
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderSetViewport(renderer_, &viewport);
  if (!ok) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  return copy;
}

void PrescaledCopies::EndFrame() {
  size_t kept = 0;
  for (Entry& e : entries_) {
    if (e.used) {
      e.used = false;
      entries_[kept++] = e;
    } else {
      SDL_DestroyTexture(e.copy);
      pixels_ -= static_cast<long>(e.w) * e.h;
    }
  }
  entries_.resize(kept);
}

}  // namespace engine
