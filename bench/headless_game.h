#pragma once
// The real game on the headless backend, started from the loading scene the way
// the program starts (content registered afresh, an empty in-memory store, the
// log quiet) and not drawn until a bench asks for it: what the benches that
// run the game share.
#include <memory>

#include "content/content.h"
#include "content/scenes.h"
#include "engine/app/log.h"
#include "engine/app/screen.h"
#include "engine/app/time.h"
#include "engine/headless/headless_backend.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings_store.h"

namespace bench_support {

class HeadlessGame {
 public:
  HeadlessGame(int width, int height) : prepared_(width, height) {
    backend.SetRenderEveryFrame(false);
    scene.LoadScene(content::kLoadingScene);
  }

 private:
  // Runs before the backend and the scene exist.
  struct Prepared {
    Prepared(int width, int height) {
      engine::Log::SetQuiet(true);
      engine::Time::Reset();
      engine::Screen::SetSize(width, height);
      engine::SettingsStore::Use(std::make_shared<engine::MemorySettingsStore>());
      content::RegisterAll();
    }
  } prepared_;

 public:
  engine::HeadlessBackend backend;
  engine::Scene scene;
  engine::FrameLoop loop{scene, backend};
};

}  // namespace bench_support
