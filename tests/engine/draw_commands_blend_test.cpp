// Translucent colour geometry after a camera's fill blends over what lies below
// on every path the window uses: a whole frame, and a frame drawn only where it
// changed onto the kept picture of the screen. (A fill leaves SDL's draw blend
// mode at "none"; a popup's dim drawn so would blot the stage out in black.)
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/render/render_device.h"

namespace {

using Command = engine::DrawCommands::Command;

constexpr int kSize = 32;

// The screen filled grey by a camera, then a black triangle at 60 % over its left
// half (a triangle: SDL's software renderer draws axis-aligned quads as blended
// rectangles of its own, as no window renderer does).
engine::DrawCommands DimmedScreen() {
  engine::DrawCommands out;
  out.commands.push_back({.kind = Command::Kind::Target});
  out.commands.push_back({.kind = Command::Kind::Viewport});
  out.commands.push_back({.kind = Command::Kind::Clear, .r = 12, .g = 60, .b = 36, .a = 255});
  out.commands.push_back({.kind = Command::Kind::Fill, .r = 200, .g = 200, .b = 200, .a = 255});
  const SDL_Color dim{0, 0, 0, 153};
  const float half = kSize / 2.0f, full = kSize;
  out.vertices = {{{0, 0}, dim, {0, 0}}, {{half, 0}, dim, {0, 0}}, {{0, full}, dim, {0, 0}}};
  out.indices = {0, 1, 2};
  out.commands.push_back({.kind = Command::Kind::Geometry, .vertexCount = 3, .indexCount = 3});
  return out;
}

TEST(DrawCommandsBlend, ADimQuadAfterAFillLetsTheStageThroughOnEveryPath) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  SDL_Texture* kept =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kSize, kSize);
  ASSERT_NE(kept, nullptr);
  SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_NONE);

  auto pixel = [&](int x, int y) {
    SDL_SetRenderTarget(renderer, nullptr);
    uint32_t p = 0;
    const SDL_Rect one{x, y, 1, 1};
    EXPECT_EQ(SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &p, 4), 0);
    return static_cast<int>(p & 0xFF);  // blue; the picture is grey
  };
  const SDL_Rect changed{0, 0, kSize / 2 + 2, kSize};
  const struct {
    const char* path;
    SDL_Texture* screen;
    const SDL_Rect* clip;
  } paths[] = {{"whole frame", nullptr, nullptr}, {"kept picture", kept, nullptr}, {"changed part", kept, &changed}};
  for (const auto& p : paths) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    DimmedScreen().Execute(renderer, p.screen, p.clip);
    if (p.screen) {
      SDL_SetRenderTarget(renderer, nullptr);
      SDL_RenderSetClipRect(renderer, nullptr);
      SDL_RenderCopy(renderer, p.screen, nullptr, nullptr);
    }
    EXPECT_NEAR(pixel(3, 8), 80, 3) << p.path << ": the dim does not blend";  // 200 x 0.4
    EXPECT_EQ(pixel(28, 16), 200) << p.path;
  }
  SDL_DestroyTexture(kept);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
