#include "engine/sdl/sdl_backend.h"

#include <SDL2/SDL.h>

#include "engine/log.h"

namespace engine {

SdlBackend::~SdlBackend() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (window_ || renderer_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlBackend::Open(const std::string& title, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("SDL video init failed: ") + SDL_GetError());
    return false;
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    Log::Error(std::string("SDL window failed: ") + SDL_GetError());
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) {
    Log::Warning("no accelerated renderer, using the software renderer");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    Log::Error(std::string("SDL renderer failed: ") + SDL_GetError());
    return false;
  }
  startCounter_ = SDL_GetPerformanceCounter();
  return true;
}

double SdlBackend::Seconds() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

bool SdlBackend::PumpEvents() {
  SDL_Event e;
  bool keepRunning = true;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) keepRunning = false;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) keepRunning = false;
  }
  return keepRunning;
}

double SdlBackend::BeginFrame(int /*targetFrameRate*/) {
  frameStart_ = Seconds();
  return frameStart_;
}

void SdlBackend::Render(Scene& /*scene*/) {
  SDL_SetRenderDrawColor(renderer_, 12, 60, 36, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);
}

void SdlBackend::EndFrame(int targetFrameRate) {
  const int fps = targetFrameRate > 0 ? targetFrameRate : 60;
  const double budget = 1.0 / fps;
  const double spent = Seconds() - frameStart_;
  if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
}

}  // namespace engine
