// The main scene "WySm_22a": every manager, the full-screen cover on its own
// camera, and the orientation container the game starts with (the one that
// fits the window's shape, registered with Data when it starts).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/paytable_manager.h"
#include "content/build_helpers.h"
#include "content/card_designs.h"
#include "content/coin_content.h"
#include "content/double_up_content.h"
#include "content/card_table_objects.h"
#include "content/fill_camera_view.h"
#include "content/layers.h"
#include "content/popups.h"
#include "content/save_notice.h"
#include "content/reward_content.h"
#include "content/scenes.h"
#include "content/stage_sprites.h"
#include "core/audio_manager.h"
#include "core/data.h"
#include "core/game.h"
#include "core/helpers.h"
#include "core/load_screen.h"
#include "core/post_man.h"
#include "core/register_game_container.h"
#include "core/scene_load.h"
#include "core/stashbook_manager.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/app/resources.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "presentation/enter_exit_stage.h"
#include "presentation/screen_orientation_manager.h"
#include "presentation/slot_display_manager.h"
#include "presentation/window_shape_watcher.h"
#include "rewards/analytics_manager.h"
#include "table/booster_manager.h"
#include "table/card_manager.h"
#include "table/double_up_manager.h"

namespace content {
namespace {

// The cover: a quad kept as large as its camera's view, in the colour of a dark table.
brassmoor::EnterExitStage* BuildCover(engine::Scene& scene) {
  const Layers& layers = StageLayers();
  engine::GameObject* root = scene.CreateObject("Blende");
  root->layer = layers.blende;
  engine::GameObject* camObj = build::Object(scene, &root->transform(), "CameraBlende", {0.0f, 0.0f, -10.0f});
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 5.0f;
  cam->depth = 50.0f;
  cam->cullingMask = Bit(layers.blende);
  cam->clearFlags = engine::Camera::ClearFlags::Depth;

  engine::GameObject* cover = build::Object(scene, &root->transform(), "blendeAll", {0.0f, 0.0f, 0.0f});
  cover->AddComponent<engine::MeshFilter>(std::make_shared<engine::Mesh>(engine::Mesh::Quad(1.0f, 1.0f)));
  auto* renderer = cover->AddComponent<engine::MeshRenderer>();
  renderer->material().color = engine::Color::FromBytes(5, 22, 13);
  auto* fill = cover->AddComponent<FillCameraView>();
  fill->camera = cam;
  fill->keepAspect = false;
  BuildSaveNotice(scene, &root->transform(), layers.blende);
  return cover->AddComponent<brassmoor::EnterExitStage>();
}

void BuildMainScene(engine::Scene& scene) {
  scene.CreateObject("PostMan")->AddComponent<brassmoor::PostMan>();
  scene.CreateObject("Data")->AddComponent<brassmoor::Data>();
  auto* game = scene.CreateObject("Game")->AddComponent<brassmoor::Game>();
  scene.CreateObject("AudioManager")->AddComponent<brassmoor::AudioManager>();
  scene.CreateObject("ScreenOrientationManager")->AddComponent<brassmoor::ScreenOrientationManager>()->isDesktop = true;
  scene.CreateObject("WindowShapeWatcher")->AddComponent<brassmoor::WindowShapeWatcher>();
  scene.CreateObject("SlotDisplayManager")->AddComponent<brassmoor::SlotDisplayManager>();
  scene.CreateObject("AnalyticsManager")->AddComponent<brassmoor::AnalyticsManager>();
  scene.CreateObject("PaytableManager")->AddComponent<brassmoor::PaytableManager>();
  BuildCardTableObjects(scene);
  scene.CreateObject("BoosterManager")->AddComponent<brassmoor::BoosterManager>();
  BuildRewardManagers(scene);
  ConfigureDoubleUpManager(*scene.CreateObject("DoubleUpManager")->AddComponent<brassmoor::DoubleUpManager>());
  game->blendeAll = BuildCover(scene);
  BuildCoinSpawn(scene);
  BuildMenuCanvas(scene);

  const bool portrait = brassmoor::Helpers::IsPortrait();
  engine::GameObject* stage = engine::Resources::Instantiate(engine::Resources::Load(portrait ? "Moulds/portrait"
                                                                                              : "Moulds/landscape"));
  if (stage) stage->AddComponent<brassmoor::RegisterGameContainer>();
}

}  // namespace

void RegisterMainScene() {
  engine::Scene::RegisterSceneBuilder(brassmoor::LoadScreen::kMainScene, BuildMainScene);
  using brassmoor::SceneLoad;
  // Made while the loading overlay counts, a piece at a time, so neither the
  // overlay nor building the scene stalls. The landscape tiles are only painted
  // ahead when the window is wide; the portrait ones are always needed, as the
  // table's logos. The stored card design is the one the table builds first.
  auto sheet = [](std::string path) -> SceneLoad::PrepareStep {
    return [path = std::move(path)] { return engine::Resources::PrepareSpriteSheet(path); };
  };
  // The pictures the first screen draws also go onto the device ahead, a
  // picture a piece: the frame that first shows the wheel has enough to do.
  auto shown = [](std::function<std::string()> pathOf) -> SceneLoad::PrepareStep {
    auto pictures = std::make_shared<std::vector<std::shared_ptr<engine::Texture>>>();
    auto made = std::make_shared<bool>(false);
    return [pathOf = std::move(pathOf), pictures, made] {
      const std::string path = pathOf();
      if (!*made) {
        const float part = engine::Resources::PrepareSpriteSheet(path);
        if (part < 1.0f) return part * 0.5f;
        *made = true;
        if (auto done = engine::Resources::LoadSpriteSheet(path))
          for (const auto& sprite : done->sprites)
            if (sprite && sprite->texture &&
                std::find(pictures->begin(), pictures->end(), sprite->texture) == pictures->end())
              pictures->push_back(sprite->texture);
        return 0.5f;
      }
      if (pictures->empty()) return 1.0f;
      pictures->back()->Prepare();
      pictures->pop_back();
      return pictures->empty() ? 1.0f : 0.75f;
    };
  };
  auto pieces = [](std::vector<std::function<void()>> list) -> SceneLoad::PrepareStep {
    auto next = std::make_shared<size_t>(0);
    return [list = std::move(list), next] {
      if (*next < list.size()) list[(*next)++]();
      return list.empty() ? 1.0f : static_cast<float>(*next) / static_cast<float>(list.size());
    };
  };
  SceneLoad::SetPreparation(
      brassmoor::LoadScreen::kMainScene,
      {shown([] { return std::string(kStageSheet); }), sheet("SpriteSheets/gameButtonsPortrait"),
       shown([] {
         return std::string(brassmoor::Helpers::IsPortrait() ? "SpriteSheets/gameButtonsPortrait"
                                                             : "SpriteSheets/gameButtonsLandscape");
       }),
       [] { return engine::Resources::PrepareClips("Audio"); }, sheet(kDoubleUpSheet), sheet(kGuiSheet),
       [] {
         const std::string design =
             brassmoor::StashbookManager::LoadFromStashbook("Cardset", brassmoor::CardManager::kDefaultCardset);
         // A stored name that is no design is the table's to report.
         const std::string path = "SpriteSheets/cards/" + design;
         if (!engine::Resources::HasSpriteSheet(path)) return 1.0f;
         return engine::Resources::PrepareSpriteSheet(path);
       },
       pieces(CardArtPieces())});
}

}  // namespace content
