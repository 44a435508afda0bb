// The loading scene: only the loading overlay, on its own camera above the
// stage, so it can also cover the stage while the orientation changes.
#include "content/build_helpers.h"
#include "content/fill_camera_view.h"
#include "content/keep_view_width.h"
#include "content/layers.h"
#include "content/scenes.h"
#include "content/stage_sprites.h"
#include "core/load_screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace content {
namespace {

using engine::Color;

void BuildLoadingScene(engine::Scene& scene) {
  const Layers& layers = StageLayers();
  engine::GameObject* root = scene.CreateObject("LoadScreen");
  root->layer = layers.loading;
  engine::Transform* r = &root->transform();

  // This camera draws the loading layer alone. Its depth of 100 puts it above the cover's camera,
  // which has 50, and it clears only depth, so whatever was drawn before stays visible where the
  // overlay paints nothing.
  engine::GameObject* camObj = build::Object(scene, r, "CameraLoading", {0.0f, 0.0f, -10.0f});
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 5.0f;
  cam->depth = 100.0f;
  cam->cullingMask = Bit(layers.loading);
  cam->clearFlags = engine::Camera::ClearFlags::Depth;
  // Takes over the size of 5 set above. The view must be 9 units wide, so below an aspect of 0.9
  // the half height grows: at 0.5 it becomes 4.5 / 0.5 = 9.
  camObj->AddComponent<KeepViewWidth>();

  engine::GameObject* container = build::Object(scene, r, "container");
  engine::Transform* c = &container->transform();
  // At z 5 the backdrop lies farther from the camera, which stands at z -10, than the texts and
  // lamps at z 0.
  engine::SpriteRenderer* backdrop =
      build::Sprite(scene, c, "backdrop", StageSprite("felt"), {0.0f, 0.0f, 5.0f}, Color::White(), 0);
  auto* fill = backdrop->gameObject().AddComponent<FillCameraView>();
  fill->camera = cam;
  // Without a sprite the size falls back to 1 by 1, so the fill still has a usable base.
  fill->baseSize = backdrop->sprite ? backdrop->sprite->size() : glm::vec2(1.0f);
  const Color gold = Color::FromBytes(240, 200, 90);
  build::Text(scene, c, "brand", "BRASSMOOR", {0.0f, 1.9f, 0.0f}, 1.05f, gold, engine::TextAnchor::MiddleCenter, true);
  build::Text(scene, c, "txt_header", "Welcome!", {0.0f, 0.75f, 0.0f}, 0.55f, Color::White(),
              engine::TextAnchor::MiddleCenter, true);
  build::Text(scene, c, "txt_info", "Loading Game...", {0.0f, -1.45f, 0.0f}, 0.34f, Color::FromBytes(206, 232, 214));

  // Ten lamps named by their number; lamp 0 carries the lit colour, lamp 1 the dark one.
  engine::GameObject* counter = build::Object(scene, c, "counter", {0.0f, -0.4f, 0.0f});
  const Color lit = Color::FromBytes(255, 210, 74);
  const Color dark = Color::FromBytes(20, 70, 44);
  // Subtracting 4.5 centres the row: lamp 0 stands at x = -2.07, lamp 9 at 2.07, with 0.46 between
  // neighbours.
  for (int i = 0; i < 10; ++i)
    build::Sprite(scene, &counter->transform(), std::to_string(i), StageSprite("lamp"),
                  {(static_cast<float>(i) - 4.5f) * 0.46f, 0.0f, 0.0f}, i == 0 ? lit : dark, 2);

  // Added last, when the texts and the lamps named "0" to "9" are already in place beneath it.
  root->AddComponent<brassmoor::LoadScreen>();
}

}  // namespace

void RegisterLoadingScene() { engine::Scene::RegisterSceneBuilder(kLoadingScene, BuildLoadingScene); }

}  // namespace content
