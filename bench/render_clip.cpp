// One backdrop on the headless backend at 1280 x 720, drawn the size of the
// screen, then fifty times the screen's width and height (a cover scaled up far
// past the view): as a plain sprite, turned a little (no longer an axis-aligned
// rectangle), and as a mesh with a tiled material. One iteration is one whole
// frame; the "fps" counter is frames per second of the software renderer.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/render/camera.h"
#include "engine/scene/frame_loop.h"
#include "engine/headless/headless_backend.h"
#include "engine/app/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/app/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace {

enum class Kind { Sprite, TurnedSprite, TiledMesh };

struct Backdrop {
  Backdrop(Kind kind, float screens) {
    engine::Log::SetQuiet(true);
    engine::Screen::SetSize(1280, 720);
    engine::GameObject* camObject = scene.CreateObject("CameraGUI");
    camObject->transform().localPosition = {0, 0, -10};
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographicSize = 3.6f;  // 100 pixels per unit: the screen is 12.8 x 7.2 units

    // A 256 x 256 picture with a checker, so every pixel samples the texture.
    auto picture = std::make_shared<engine::Texture>(256, 256, engine::Color::FromBytes(30, 90, 60));
    for (int y = 0; y < 256; y += 32)
      for (int x = (y / 32 % 2) * 32; x < 256; x += 64) picture->FillRect(x, y, 32, 32, engine::Color::FromBytes(200, 170, 90));

    engine::GameObject* go = scene.CreateObject("background");
    if (kind == Kind::TiledMesh) {
      picture->wrapMode = engine::TextureWrapMode::Repeat;
      go->AddComponent<engine::MeshFilter>(std::make_shared<engine::Mesh>(engine::Mesh::Quad(12.8f * screens, 7.2f * screens)));
      auto* mr = go->AddComponent<engine::MeshRenderer>();
      mr->material().SetTexture("_MainTex", picture);
      // A repeat about every two screens, whatever the scale.
      mr->material().SetTextureScale("_MainTex", {screens / 2.0f, screens / 2.0f});
    } else {
      // 2.56 units at 100 pixels per unit, scaled to the wanted size.
      go->AddComponent<engine::SpriteRenderer>(engine::Sprite::Create(picture, 100.0f));
      go->transform().localScale = {12.8f * screens / 2.56f, 7.2f * screens / 2.56f, 1.0f};
      if (kind == Kind::TurnedSprite) go->transform().SetLocalEulerAngles({0, 0, 3.0f});
    }
    loop = std::make_unique<engine::FrameLoop>(scene, backend);
    loop->RunFrame();  // uploads the picture
  }

  engine::HeadlessBackend backend;
  engine::Scene scene;
  std::unique_ptr<engine::FrameLoop> loop;
};

void RunBackdrop(benchmark::State& state, Kind kind) {
  Backdrop backdrop(kind, static_cast<float>(state.range(0)));
  for (auto _ : state) backdrop.loop->RunFrame();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The argument is the backdrop's size in screens (1: it just covers the view).
void BM_Backdrop(benchmark::State& state) { RunBackdrop(state, Kind::Sprite); }
void BM_BackdropTurned(benchmark::State& state) { RunBackdrop(state, Kind::TurnedSprite); }
void BM_BackdropTiled(benchmark::State& state) { RunBackdrop(state, Kind::TiledMesh); }

BENCHMARK(BM_Backdrop)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackdropTurned)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackdropTiled)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
