// A table-like scene on the headless backend at 1280 x 720: 100 hands of five
// card sprites (cut from one sheet) with a win label each, one of them counting
// up every frame. One iteration is one whole frame; the "fps" counter is frames
// per second of the software renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/frame_loop.h"
#include "engine/headless/headless_backend.h"
#include "engine/app/log.h"
#include "engine/scene/scene.h"
#include "engine/app/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "engine/render/texture.h"

namespace {

// A sheet of 61 faces of 100 x 140 pixels: a white card with a coloured corner.
std::shared_ptr<engine::Texture> MakeSheet(std::vector<std::shared_ptr<engine::Sprite>>& faces) {
  auto sheet = std::make_shared<engine::Texture>(1024, 1024);
  for (int i = 0; i < 61; ++i) {
    const int x = (i % 9) * 110 + 5, y = (i / 9) * 145 + 3;
    sheet->FillRect(x, y, 100, 140, engine::Color::White());
    sheet->FillRect(x + 8, y + 100, 30, 30, engine::Color::HSVToRGB(static_cast<float>(i) / 61.0f, 0.8f, 0.8f));
    faces.push_back(engine::Sprite::Create(sheet, {static_cast<float>(x), static_cast<float>(y), 100, 140}, {0.5f, 0.5f}, 100.0f));
  }
  return sheet;
}

struct Table {
  explicit Table(float tilt) {
    engine::Log::SetQuiet(true);
    engine::Screen::SetSize(1280, 720);
    engine::GameObject* camObject = scene.CreateObject("CameraGUI");
    camObject->transform().localPosition = {0, 0, -10};
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographicSize = 3.6f;  // 100 pixels per unit
    cam->backgroundColor = engine::Color::FromBytes(12, 60, 36);
    MakeSheet(faces);

    // Ten by ten hands of 1.28 x 0.72 units; cards 0.22 wide.
    for (int h = 0; h < 100; ++h) {
      engine::GameObject* hand = scene.CreateObject("cardSet_" + std::to_string(h));
      hand->transform().localPosition = {-5.76f + static_cast<float>(h % 10) * 1.28f, 3.24f - static_cast<float>(h / 10) * 0.72f, 0};
      for (int c = 0; c < 5; ++c) {
        engine::GameObject* card = scene.CreateObject("card" + std::to_string(c + 1), &hand->transform());
        card->transform().localPosition = {-0.48f + static_cast<float>(c) * 0.24f, 0.05f, 0};
        card->transform().localScale = {0.22f, 0.22f, 1};
        card->transform().SetLocalEulerAngles({0, 0, tilt * static_cast<float>(c - 2)});
        card->AddComponent<engine::SpriteRenderer>(faces[static_cast<size_t>((h * 5 + c) % 61)]);
      }
      engine::GameObject* label = scene.CreateObject("numberText", &hand->transform());
      label->transform().localPosition = {0, -0.27f, -0.1f};
      auto* text = label->AddComponent<engine::RichTextMesh>();
      text->fontSize = 1;  // 0.1 units = 10 pixels per em
      text->characterSize = 1.2f;
      text->anchor = engine::TextAnchor::MiddleCenter;
      text->alignment = engine::TextAlignment::Center;
      text->text = "<color=#FFD700>Two Pair</color> " + std::to_string(25 * (h + 1));
      labels.push_back(text);
    }
    loop = std::make_unique<engine::FrameLoop>(scene, backend);
    loop->RunFrame();  // warms the glyph atlases and uploads the sheet
  }

  void Frame(int n) {
    labels[0]->text = "Win " + std::to_string(1000 + n);  // a counting display
    loop->RunFrame();
  }

  engine::HeadlessBackend backend;
  engine::Scene scene;
  std::vector<std::shared_ptr<engine::Sprite>> faces;
  std::vector<engine::RichTextMesh*> labels;
  std::unique_ptr<engine::FrameLoop> loop;
};

void RunTable(benchmark::State& state, float tilt) {
  Table table(tilt);
  int n = 0;
  for (auto _ : state) table.Frame(n++);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_TableFrame(benchmark::State& state) { RunTable(state, 0.0f); }
// The same hands fanned out by a few degrees: no card is an axis-aligned rectangle.
void BM_TableFrameTurnedCards(benchmark::State& state) { RunTable(state, 4.0f); }

BENCHMARK(BM_TableFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableFrameTurnedCards)->Unit(benchmark::kMillisecond);

}  // namespace
