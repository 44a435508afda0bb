#include "engine/sdl/sdl_backend.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/audio/audio_recorder.h"
#include "engine/app/log.h"
#include "engine/render/render_device.h"
#include "engine/app/screen.h"
#include "engine/render/texture.h"
#include "engine/sdl/sdl_input.h"
#include "engine/sdl/sdl_mixer.h"

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The leak checker of a sanitizer build runs at exit, after the GL driver (Mesa's
// dri/*_dri.so) was unloaded with the display: what it keeps for the process's
// life would show as leaks from unnamed code that no suppression can tell from
// ours. Loaded drivers are kept to the end instead, so that memory stays
// reachable.
int PinDriDriver(dl_phdr_info* info, size_t, void*) {
  if (info->dlpi_name && std::strstr(info->dlpi_name, "/dri/"))
    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);  // one more reference, never dropped
  return 0;
}
void KeepGlDriversLoaded() { dl_iterate_phdr(&PinDriDriver, nullptr); }
#else
void KeepGlDriversLoaded() {}
#endif

}  // namespace

SdlBackend::~SdlBackend() {
  // Sound stops before the window goes; sources left over talk to the silent default.
  if (audio_ && AudioSettings::mixer() == audio_) AudioSettings::Use(nullptr);
  audio_.reset();
  device_.reset();  // before its renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (window_ || renderer_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlBackend::Open(const std::string& title, int width, int height) {
  // SDL's X11 driver drops a click that comes within moments of the window
  // taking the focus: the player's click on a tile of an inactive window would
  // only bring the window forward. The click counts.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("no display to open a window on (") + SDL_GetError() +
               "); start the game from a desktop session, or run it with --headless");
    return false;
  }
  // Without a display SDL falls back to drivers that draw nowhere; a player would
  // see nothing at all. Only a driver asked for by name (tests) may do that.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const bool blind = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0 ||
                                SDL_strcmp(driver, "evdev") == 0);
  if (blind && !(asked && SDL_strcasecmp(asked, driver) == 0)) {
    Log::Error(std::string("no display to open a window on (only SDL's \"") + driver +
               "\" video driver works); start the game from a desktop session, or run it with --headless");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    Log::Error(std::string("SDL window failed: ") + SDL_GetError());
    return false;
  }
  ApplyMinimumSize(width, height);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  renderer_ = SDL_CreateRenderer(window_, -1,
                                 SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) {
    Log::Warning("no accelerated renderer, using the software renderer");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!renderer_) {
    Log::Error(std::string("SDL renderer failed: ") + SDL_GetError());
    return false;
  }
  KeepGlDriversLoaded();
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) Log::Info(std::string("renderer: ") + info.name);
  device_ = std::make_unique<RenderDevice>(renderer_);
  RenderDevice::SetCurrent(device_.get());
  windowFullScreen_ = Screen::fullScreen();
  if (windowFullScreen_) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SyncScreen();
  startCounter_ = SDL_GetPerformanceCounter();
  OpenAudio();
  return true;
}

void SdlBackend::OpenAudio() {
  audio_ = SdlMixer::Open();
  if (!audio_) {
    // The game runs on without sound (Open said why); plays are only noted.
    audio_ = std::make_shared<AudioRecorder>([this] { return Seconds(); });
  }
  AudioSettings::Use(audio_);
}

double SdlBackend::Seconds() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

bool SdlBackend::PumpEvents() {
  SDL_Event e;
  bool keepRunning = true;
  while (SDL_PollEvent(&e)) {
    SdlInput::Feed(e, window_);
    if (e.type == SDL_QUIT) keepRunning = false;
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat)
      Screen::SetFullScreen(!Screen::fullScreen());  // applied by SyncScreen at the frame's start
    if (e.type == SDL_WINDOWEVENT) OnWindowEvent(e.window.event);
  }
  return keepRunning && !closeRequested_;
}

void SdlBackend::OnWindowEvent(Uint8 event) {
  const bool wasPaused = paused_;
  switch (event) {
    case SDL_WINDOWEVENT_CLOSE: closeRequested_ = true; break;
    // Uncovered or resized, the window's pixels may be gone: the next frame is drawn.
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (device_) device_->Invalidate();
      break;
    // A minimised or hidden window pauses the game; shown again, it resumes.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: paused_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      paused_ = false;
      if (device_) device_->Invalidate();
      break;
    default: break;
  }
  if (paused_ != wasPaused) Log::Info(paused_ ? "window minimised or hidden: paused" : "window shown: resumed");
}

double SdlBackend::BeginFrame(int /*targetFrameRate*/) {
  SyncScreen();
  frameStart_ = Seconds();
  return frameStart_;
}

void SdlBackend::Render(Scene& scene) {
  lastScene_ = &scene;
  // Nobody sees a minimised or hidden window: nothing is drawn for it.
  if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
  // A frame the same as the one on screen is not drawn again.
  if (device_->RenderFrameIfChanged(scene)) {
    SDL_RenderPresent(renderer_);
    ++presentedFrames_;
  }
}

void SdlBackend::SyncScreen() {
  if (Screen::fullScreen() != windowFullScreen_) {
    windowFullScreen_ = Screen::fullScreen();
    if (SDL_SetWindowFullscreen(window_, windowFullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
      Log::Warning(std::string("full screen: ") + SDL_GetError());
  }
  int rw = 0, rh = 0, fw = 0, fh = 0;
  if (Screen::TakeResolutionRequest(rw, rh) && !windowFullScreen_) SDL_SetWindowSize(window_, rw, rh);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (w > 0 && h > 0 && (w != Screen::width() || h != Screen::height())) Screen::SetSize(w, h);
  SDL_GetWindowSize(window_, &fw, &fh);
  ApplyMinimumSize(fw, fh);
  float ddpi = 0.0f;
  const int display = SDL_GetWindowDisplayIndex(window_);
  // High-dpi windows have more pixels than points; the dpi follows the pixels.
  const float density = fw > 0 ? static_cast<float>(w) / static_cast<float>(fw) : 1.0f;
  if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0.0f)
    Screen::SetDpi(ddpi * (density > 1.0f ? density : 1.0f));
}

void SdlBackend::ApplyMinimumSize(int windowWidth, int windowHeight) {
  const int shape = windowHeight > windowWidth ? 1 : 2;
  if (shape == minimumShape_ || windowWidth <= 0 || windowHeight <= 0) return;
  minimumShape_ = shape;
  const int w = shape == 1 ? minimum_.portraitWidth : minimum_.landscapeWidth;
  const int h = shape == 1 ? minimum_.portraitHeight : minimum_.landscapeHeight;
  // SDL grows a smaller window to the minimum.
  if (w > 0 && h > 0) SDL_SetWindowMinimumSize(window_, w, h);
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
  if (!device_ || !lastScene_) {
    Log::Error("screenshot: no frame was drawn");
    return false;
  }
  device_->RenderFrame(*lastScene_);
  Rect all{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  std::vector<uint32_t> pixels;
  if (!device_->ReadPixels(nullptr, all, pixels)) return false;
  Texture shot(static_cast<int>(all.width), static_cast<int>(all.height));
  std::copy(pixels.begin(), pixels.end(), shot.pixels());
  return shot.SavePNG(path);
}

void SdlBackend::EndFrame(int targetFrameRate) {
  const int fps = targetFrameRate > 0 ? targetFrameRate : 60;
  const double budget = 1.0 / fps;
  const double spent = Seconds() - frameStart_;
  if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
}

}  // namespace engine
