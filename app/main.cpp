// Brassmoor: command line, backend choice, the frame loop.
#include <filesystem>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "content/content.h"
#include "content/scenes.h"
#include "core/scene_load.h"
#include "core/stored_value.h"
#include "engine/app/application.h"
#include "engine/app/data_folder_lock.h"
#include "engine/scene/frame_loop.h"
#include "engine/headless/headless_backend.h"
#include "engine/app/log.h"
#include "engine/text/font.h"
#include "engine/scene/scene.h"
#include "engine/app/screen.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/storage/settings_store.h"
#include "engine/storage/sqlite_settings_store.h"
#include "platform/reachability.h"
#include "platform/test_ad_network.h"
#include "presentation/screen_orientation_manager.h"

namespace {

using app::Options;

// The stored orientation setting of the stage.
const std::string& kOrientationKey = brassmoor::ScreenOrientationManager::kSettingKey;
// The full-screen state at the last quit (stored by the orientation manager).
const char* const kFullScreenKey = "fullscreen";

// The window's size. A desktop window does not turn, so its shape decides the
// stage's orientation: a shape asked for on the command line replaces the
// stored setting (the game then starts in the window's orientation); without
// one the window opens in the shape of the stored setting.
void ChooseWindow(Options& o, engine::SettingsStore& store) {
  const bool sized = o.width > 0 && o.height > 0;
  if (sized || o.portrait || o.landscape) {
    store.DeleteKey(kOrientationKey);
  } else if (store.HasKey(kOrientationKey)) {
    const int stored = brassmoor::stored_value::ToInt(store.GetString(kOrientationKey), 3, kOrientationKey);
    o.portrait = stored == 1 || stored == 2;  // Portrait, PortraitUpsideDown
  }
  if (sized) return;
  o.width = o.portrait ? 540 : 1280;
  o.height = o.portrait ? 900 : 720;
}

// The durable store in the data folder, or one in memory when no file works,
// so the game always starts.
std::shared_ptr<engine::SettingsStore> OpenSettings(const std::string& dataDir) {
  const std::string path = (std::filesystem::path(dataDir) / engine::DataFolderLock::kStoreFileName).string();
  return engine::OpenSettingsStore(path);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (const int status = app::ParseCommandLine(argc, argv, options); status >= 0) return status;
  engine::Log::SetLevel(options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
  engine::Application::persistentDataPath =
      options.dataDir.empty() ? engine::Application::DefaultDataPath() : options.dataDir;
  engine::Application::isHeadless = options.headless;
  const std::string& dataDir = engine::Application::persistentDataPath;
  if (!engine::Application::EnsureFolder(dataDir)) engine::Log::Warning("cannot create the data folder " + dataDir);
  // Two copies on one folder would overwrite each other's bank.
  engine::DataFolderLock lock;
  switch (lock.Acquire(dataDir)) {
    case engine::DataFolderLock::Result::Acquired: break;
    case engine::DataFolderLock::Result::Busy:
      engine::Log::Error("Brassmoor is already running on the data folder " + dataDir +
                         "; close that game first, or start this one with another --data-dir");
      return 1;
    case engine::DataFolderLock::Result::Unavailable:
      engine::Log::Warning("cannot lock the data folder " + dataDir + "; another copy of the game could share it");
      break;
  }
  engine::Application::InstallQuitSignals();
  platform::Reachability::SetOnline(!options.offline);
  platform::TestAdNetwork::Current().Configure(options.ads);  // checked with the command line
  engine::SettingsStore::Use(OpenSettings(engine::Application::persistentDataPath));
  // The store is closed before the lock is released, however main is left: its
  // writer finishes what was saved, the scene's own teardown included, before
  // a second copy may open the folder.
  struct CloseStore {
    ~CloseStore() { engine::SettingsStore::Use(nullptr); }
  } closeStore;
  const bool sizeAsked = options.width > 0;
  ChooseWindow(options, engine::SettingsStore::Current());

  // Without a font the game would run with no text at all (Font::Default says why).
  if (!engine::Font::Default()) return 1;
  content::RegisterAll();
  engine::Scene scene;
  std::unique_ptr<engine::Backend> backend;
  if (options.headless) {
    engine::Screen::SetSize(options.width, options.height);  // the headless canvas takes the screen's size
    auto headless = std::make_unique<engine::HeadlessBackend>();
    // Without a display nobody sees the frames: only a screenshot is drawn.
    headless->SetRenderEveryFrame(false);
    // Nor the loading screen: it loads a step a frame, so --frames counts the
    // same frames on a quick machine and a slow one.
    brassmoor::SceneLoad::SetClock([] { return 0.0; });
    backend = std::move(headless);
  } else {
    // A game left in full screen comes back in full screen, unless a size was asked for.
    if (!sizeAsked && engine::SettingsStore::Current().GetString(kFullScreenKey, "") == "True")
      engine::Screen::SetFullScreen(true);
    auto window = std::make_unique<engine::SdlBackend>();
    // Below these the stage's smallest texts can no longer be read at a glance.
    window->SetMinimumSize({.landscapeWidth = 800, .landscapeHeight = 500, .portraitWidth = 480, .portraitHeight = 640});
    if (!window->Open("Brassmoor", options.width, options.height)) return 1;
    backend = std::move(window);
  }
  if (!scene.LoadScene(content::kLoadingScene)) return 1;
  engine::FrameLoop loop(scene, *backend);
  loop.Run(options.frames);
  int status = 0;
  if (!options.screenshot.empty() && !backend->SaveScreenshot(options.screenshot)) status = 1;
  // Every way out of the loop ends here: the window closed, the quit question
  // answered Yes, SIGTERM, SIGINT or SIGHUP, the end of --frames. What the
  // game saved is on disk when the process ends (a failure logs its own line).
  engine::SettingsStore::Current().Flush();
  return status;
}
