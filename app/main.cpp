// Brassmoor: command line, backend choice, the frame loop.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/frame_loop.h"
#include "engine/headless/headless_backend.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/settings_store.h"
#include "engine/sqlite_settings_store.h"

namespace {

struct Options {
  bool headless = false;
  int frames = -1;
  std::string screenshot;
  std::string dataDir;
  int width = 1280;
  int height = 720;
  bool portrait = false;
  bool landscape = false;
};

// The durable store in the data folder, or one in memory when no file works,
// so the game always starts.
std::shared_ptr<engine::SettingsStore> OpenSettings(const std::string& dataDir) {
  const std::string path = (std::filesystem::path(dataDir) / "settings.db").string();
  if (auto store = engine::SqliteSettingsStore::Open(path)) return store;
  engine::Log::Warning("settings are kept in memory only for this run");
  return std::make_shared<engine::MemorySettingsStore>();
}

void Usage() {
  std::fprintf(stderr,
               "usage: brassmoor [--data-dir DIR] [--portrait|--landscape] [--size WxH]\n"
               "                 [--headless] [--frames N] [--screenshot FILE]\n");
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--frames" && next(v)) {
      o.frames = std::atoi(v.c_str());
    } else if (a == "--screenshot" && next(v)) {
      o.screenshot = v;
    } else if (a == "--data-dir" && next(v)) {
      o.dataDir = v;
    } else if (a == "--size" && next(v)) {
      int w = 0, h = 0;
      if (std::sscanf(v.c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) return false;
      o.width = w;
      o.height = h;
    } else if (a == "--portrait") {
      o.portrait = true;
    } else if (a == "--landscape") {
      o.landscape = true;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    Usage();
    return 2;
  }
  engine::Application::persistentDataPath =
      options.dataDir.empty() ? engine::Application::DefaultDataPath() : options.dataDir;
  engine::Application::isHeadless = options.headless;
  if (!engine::Application::EnsureFolder(engine::Application::persistentDataPath))
    engine::Log::Warning("cannot create the data folder " + engine::Application::persistentDataPath);
  engine::SettingsStore::Use(OpenSettings(engine::Application::persistentDataPath));

  engine::Scene scene;
  std::unique_ptr<engine::Backend> backend;
  if (options.headless) {
    engine::Screen::SetSize(options.width, options.height);  // the headless canvas takes the screen's size
    backend = std::make_unique<engine::HeadlessBackend>();
  } else {
    auto window = std::make_unique<engine::SdlBackend>();
    if (!window->Open("Brassmoor", options.width, options.height)) return 1;
    backend = std::move(window);
  }
  engine::FrameLoop loop(scene, *backend);
  loop.Run(options.frames);
  int status = 0;
  if (!options.screenshot.empty() && !backend->SaveScreenshot(options.screenshot)) status = 1;
  engine::SettingsStore::Current().Save();  // logs its own failure
  return status;
}
