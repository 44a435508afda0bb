#pragma once
// The real game on the headless backend, started from the loading scene the way
// the program starts (content registered afresh, an empty in-memory store, the
// log quiet) and not drawn until a bench asks for it, and put back as it was
// when it goes: what the benches that run the game share.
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
    // Runs after the scene and the backend are gone: the next bench starts clean.
    ~Prepared() {
      engine::SettingsStore::Use(nullptr);
      engine::Screen::Reset();
      engine::Log::SetQuiet(false);
    }
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;
  } prepared_;

 public:
  engine::HeadlessBackend backend;
  engine::Scene scene;
  engine::FrameLoop loop{scene, backend};
};

}  // namespace bench_support
