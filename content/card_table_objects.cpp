/*
 * Creates the table's root objects: the card-face builder with its own camera and progress screen,
 * the card manager with an inactive container, and the bet manager. Parts that must stay hidden at
 * first are switched off here, the progress screen after its children and component are in place.
 * Manager components are added after the child objects they sit above.
 */
#include "content/card_table_objects.h"

#include <string>

#include "content/build_helpers.h"
#include "content/card_designs.h"
#include "content/stage_sprites.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/scene.h"
#include "table/bet_manager.h"
#include "table/card_manager.h"
#include "table/sprite_create_test.h"
#include "table/sprite_update_screen.h"

namespace content {
namespace {

using engine::Color;

void BuildProgressScreen(engine::Scene& scene, engine::Transform* builder) {
  engine::GameObject* screen = build::Object(scene, builder, "UpdateScreen", {0.0f, 0.0f, -30.0f});
  engine::GameObject* container = build::Object(scene, &screen->transform(), "container");
  engine::Transform* c = &container->transform();
  // Sorting orders keep the layers apart: shade 60, lights 61, title 62.
  engine::SpriteRenderer* shade = build::Sprite(scene, c, "shade", StageSprite("white"), {0.0f, 0.0f, 0.2f},
                                                Color{0.02f, 0.09f, 0.05f, 0.92f}, 60);
  shade->transform().localScale = {4000.0f, 4000.0f, 1.0f};
  build::Text(scene, c, "title", "Shuffling in the new cards\u2026", {0.0f, 1.1f, 0.0f}, 0.6f,
              Color::FromBytes(240, 200, 90), engine::TextAnchor::MiddleCenter, true, false, 62);
  engine::GameObject* counter = build::Object(scene, c, "counter", {0.0f, -0.2f, 0.0f});
  for (int i = 0; i < 10; ++i) {
    // Light "0" carries the on colour, light "1" the off colour.
    const Color colour = i == 0 ? Color::FromBytes(255, 214, 92) : Color::FromBytes(40, 70, 52);
    // Subtracting 4.5 centres the ten lights: light 0 is at x -4.725, light 9 at 4.725. Each is
    // named by its bare index, and lights 0 and 1 double as the colour samples.
    engine::SpriteRenderer* light = build::Sprite(scene, &counter->transform(), std::to_string(i), StageSprite("lamp"),
                                                  {(static_cast<float>(i) - 4.5f) * 1.05f, 0.0f, 0.0f}, colour, 61);
    light->transform().localScale = glm::vec3(1.6f);
  }
  screen->AddComponent<brassmoor::SpriteUpdateScreen>();
  screen->SetActive(false);
}

}  // namespace

void BuildCardTableObjects(engine::Scene& scene) {
  engine::GameObject* builder = scene.CreateObject("SpriteCreateTest");
  builder->layer = engine::LayerMask::Define("cardFaces");
  engine::GameObject* camObj = build::Object(scene, &builder->transform(), "Camera", {0.0f, 0.0f, 480.0f});
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->orthographic = true;
  cam->nearClipPlane = 1.0f;
  cam->farClipPlane = 60.0f;
  // One bit for the builder's layer: the camera draws cardFaces objects only, and an object on
  // another layer is left out even inside its view.
  cam->cullingMask = 1 << builder->layer;
  cam->backgroundColor = Color::Clear();
  cam->depth = -100.0f;
  camObj->SetActive(false);  // renders on request only
  BuildProgressScreen(scene, &builder->transform());
  auto* faces = builder->AddComponent<brassmoor::SpriteCreateTest>();
  faces->defaultBackside = DefaultBackside();

  engine::GameObject* table = scene.CreateObject("CardManager");
  // Hands placed under this container stay inactive in the hierarchy until it is switched on.
  build::Object(scene, &table->transform(), "cardSetContainer")->SetActive(false);
  table->AddComponent<brassmoor::CardManager>();
  scene.CreateObject("BetManager")->AddComponent<brassmoor::BetManager>();
}

}  // namespace content
