/*
 * Builds one stage, with its cameras, header, selector wheel and card table, as a tree of scene
 * objects placed by the numbers of a StageLayout. BuildStage makes the cameras first, because the
 * other builders need them to pin groups to the edges of the view. Children are placed relative to
 * their group, so a group that moves carries its parts along. The table is built complete but left
 * inactive, so a new stage shows the wheel. The table's keys find their widgets by object name, so
 * names and building order matter.
 */
#include "content/stage_builder.h"

#include "content/build_helpers.h"
#include "content/reward_content.h"
#include "content/double_up_content.h"
#include "content/fill_camera_view.h"
#include "content/fit_wheel_to_room.h"
#include "content/game_button_mould.h"
#include "content/hud_switch.h"
#include "content/hold_world_rotation.h"
#include "content/layers.h"
#include "content/paytable_content.h"
#include "content/stage_layout.h"
#include "content/stage_sprites.h"
#include "content/table_content.h"
#include "engine/input/box_collider.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/input/physics_2d_raycaster.h"
#include "engine/input/physics_raycaster.h"
#include "engine/app/resources.h"
#include "engine/scene/scene.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "menus/menu_button.h"
#include "menus/non_menu_camera.h"
#include "presentation/game_selector.h"
#include "presentation/game_selector_rotator.h"
#include "presentation/screen_manager.h"

namespace content {
namespace {

using engine::Color;
using engine::TextAnchor;

const Color kGold = Color::FromBytes(240, 200, 90);
const Color kSoft = Color::FromBytes(206, 232, 214);
// Both cameras look along +z from here, so a smaller z is nearer to the viewer. With the clip
// planes at 0.3 and 200 they see z from -39.7 to 160, which must hold everything from the wheel's
// front pointers to the felt at 60.
constexpr float kCameraZ = -40.0f;

engine::Camera* AddCamera(engine::Scene& scene, engine::Transform* root, const char* name, const StageLayout& l,
                          float depth, int cullingMask, bool clearsScreen) {
  engine::GameObject* go = build::Object(scene, root, name, {0.0f, 0.0f, kCameraZ});
  auto* cam = go->AddComponent<engine::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = l.orthoSize;
  cam->nearClipPlane = 0.3f;
  cam->farClipPlane = 200.0f;
  cam->depth = depth;
  cam->cullingMask = cullingMask;
  cam->backgroundColor = Color::FromBytes(9, 52, 31);
  // The stage camera paints the background colour. The menu camera clears depth only, so the
  // stage's picture stays visible behind the popups.
  cam->clearFlags = clearsScreen ? engine::Camera::ClearFlags::SolidColor : engine::Camera::ClearFlags::Depth;
  return cam;
}

// Both cameras get the same fit, so a popup and the stage below it keep one scale when the window
// changes shape.
void FitCamera(engine::Camera* cam, const StageLayout& l) {
  auto* fit = cam->gameObject().AddComponent<brassmoor::ScreenManager>();
  fit->minAspect = l.minAspect;
  fit->maxAspect = l.maxAspect;
  // With the default numbers the half-height grows from 10 at aspect 0.75 to 13.4 at 0.56. Half
  // the width is then 7.5 in both cases, so the 15 authored units stay in view.
  fit->maxOffset = l.maxOffset;
  fit->originalWidth = l.originalWidth;
  fit->originalHeight = l.originalHeight;
}

void BuildHeader(engine::Scene& scene, engine::Transform* root, engine::Camera* cam, const StageLayout& l) {
  engine::GameObject* header = build::Object(scene, root, "header", {0.0f, l.headerY, -15.0f});
  // The flags name the edges to follow: top, bottom, left, right. The header follows the top edge
  // alone, so it stays centred.
  build::FitToEdges(header, cam, true, false, false, false);
  engine::Transform* h = &header->transform();
  // The bar is 12 units wider than the view, so wider windows show no bare ends. Its extra unit of
  // height goes upward through the 0.5 offset: at height 2.2 the lower edge stays at 0.5 - 1.6 =
  // -1.1, right where the gold line runs.
  build::Panel(scene, h, "headerBar", "panel", {l.viewWidth + 12.0f, l.headerHeight + 1.0f}, {0.0f, 0.5f, 0.2f},
               Color::White(), 4);
  engine::SpriteRenderer* line = build::Sprite(scene, h, "headerLine", StageSprite("white"),
                                               {0.0f, -l.headerHeight * 0.5f, 0.1f}, kGold, 4);
  line->transform().localScale = {(l.viewWidth + 12.0f) * 16.0f, 0.6f, 1.0f};
  build::Text(scene, h, "title", "BRASSMOOR", {l.titleX, 0.2f, 0.0f}, l.titleEm, kGold, TextAnchor::MiddleLeft, true);
  build::Text(scene, h, "subtitle", "VIDEO  POKER", {l.titleX + 0.04f, -0.55f, 0.0f}, 0.34f, kSoft,
              TextAnchor::MiddleLeft);
  build::NumberDisplay(scene, h, "scoreDisplay", "BANK", {l.bankX, 0.0f, 0.0f});
  BuildRewardCorner(scene, h, l.rewardPos, l.rewardRightAligned ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft,
                    l.coinsButtonPos, l.tableRewardCorner);
  if (l.hudBarSize.y > 0.0f) {
    // An empty object: its scale carries the band's size to the canvas (content/hud_switch.h).
    engine::GameObject* band = build::Object(scene, h, kHudBarBand, {l.hudBarPos.x, l.hudBarPos.y, 0.0f});
    band->transform().localScale = {l.hudBarSize.x, l.hudBarSize.y, 1.0f};
  }
}

void BuildSelector(engine::Scene& scene, engine::Transform* root, engine::Camera* cam, const StageLayout& l) {
  const Layers& layers = StageLayers();
  engine::GameObject* selector = build::Object(scene, root, "GameSelector", l.selectorPos);
  auto* wheel = selector->AddComponent<brassmoor::GameSelector>();
  wheel->buttonMould = engine::Resources::Load(kGameButtonMould);
  engine::Transform* s = &selector->transform();
  build::Object(scene, s, "selectorLookAt", {0.0f, 0.0f, 80.0f});
  // The wheel's nearest and farthest points on the z axis, one radius before and behind its
  // centre. They must follow wheelRadius.
  build::Object(scene, s, "selectorMinDistance", {0.0f, 0.0f, -l.wheelRadius});
  build::Object(scene, s, "selectorMaxDistance", {0.0f, 0.0f, l.wheelRadius});

  engine::GameObject* rotator = build::Object(scene, s, "rotator");
  rotator->transform().SetLocalEulerAngles(l.rotatorEuler);
  // The cylinder stands square to the camera whatever the rotator's start turn.
  engine::GameObject* cylinder = build::Object(scene, &rotator->transform(), "cylinder");
  cylinder->layer = layers.cylinder;
  // The rotator's turn times its own inverse is no turn at all, which leaves the cylinder aligned
  // with the selector. The rotator's angles must be set before this line, or the inverse would be
  // taken of the wrong rotation.
  cylinder->transform().localRotation = glm::inverse(rotator->transform().localRotation);
  auto* reel = cylinder->AddComponent<engine::SpriteRenderer>(StageSprite(l.reelSprite));
  reel->sortingOrder = -5;
  cylinder->AddComponent<engine::BoxCollider>()->size = l.cylinderBox;
  cylinder->AddComponent<brassmoor::GameSelectorRotator>();
  cylinder->AddComponent<HoldWorldRotation>();

  build::Sprite(scene, s, "buttonSelectFrame", nullptr, glm::vec3(0.0f));
  // One unit nearer than the wheel's front, so that no tile covers the pointers: a radius of 8
  // gives -9. The pointers are already wheel-relative and need no shift by the selector's
  // position.
  const float front = -l.wheelRadius - 1.0f;
  build::Text(scene, s, "pointerA", l.glyphA, {l.pointerA.x, l.pointerA.y, front}, 0.62f, kGold,
              TextAnchor::MiddleCenter, false, true, 10);
  build::Text(scene, s, "pointerB", l.glyphB, {l.pointerB.x, l.pointerB.y, front}, 0.62f, kGold,
              TextAnchor::MiddleCenter, false, true, 10);
  // The title, hint and touch markers are laid out in stage coordinates but hang on the wheel, so
  // its position is subtracted. A hint at -9.35 on a wheel at -0.8 gets the local height -8.55.
  const glm::vec3 at = l.selectorPos;
  build::Text(scene, s, "chooseTitle", "CHOOSE YOUR GAME", {l.chooseTitlePos.x - at.x, l.chooseTitlePos.y - at.y, -12.0f},
              0.5f, kSoft, TextAnchor::MiddleCenter, true);
  engine::TextMesh* hint = build::Text(scene, s, "hint", l.hintText, {-at.x, l.hintY - at.y, -12.0f}, l.hintEm,
                                       Color{kSoft.r, kSoft.g, kSoft.b, 0.8f});
  build::FitToEdges(&hint->gameObject(), cam, false, true, false, false);

  // On the wheel, so the touch area moves and shrinks with it.
  build::Object(scene, s, "marker_GameSelectorTop", {l.markerTop.x - at.x, l.markerTop.y - at.y, 0.0f});
  build::Object(scene, s, "marker_GameSelectorBtm", {l.markerBtm.x - at.x, l.markerBtm.y - at.y, 0.0f});

  if (l.wheelRoomTop > 0.0f) {
    auto* fit = selector->AddComponent<FitWheelToRoom>();
    fit->camera = cam;
    fit->hint = &hint->gameObject();
    // Both rooms are distances inward from the view's edges. By default the hint's centre is 10 -
    // 9.35 = 0.65 above the bottom, and 0.24 for its letters and 0.1 of gap make a bottom room of
    // 0.99.
    fit->roomTop = l.wheelRoomTop;
    // Clear of the hint line, which stands at the bottom edge.
    fit->roomBottom = l.orthoSize + l.hintY + l.hintEm * 0.6f + 0.1f;
    // The half-height of the tallest view the camera fit is laid out for, 10 + 3.4 = 13.4 by
    // default.
    fit->maxHalfHeight = l.orthoSize + l.maxOffset;
    fit->authoredY = at.y;
    // The span is measured from the wheel's centre and must cover all that has to fit in the room.
    // The defaults give 7.15 + 0.8 + 0.3 = 8.25 above and 8.05 below.
    fit->spanTop = l.chooseTitlePos.y - at.y + 0.3f;  // the title's top
    fit->spanBottom = -l.wheelRadius - 0.05f;         // the reel's bottom rim
  }
}

void BuildTable(engine::Scene& scene, engine::Transform* root, engine::Camera* cam, const StageLayout& l) {
  engine::GameObject* table = build::Object(scene, root, "cardGameContainer");
  engine::Transform* t = &table->transform();
  // The name row (booster, logo, multipliers) and the pay table's top marker.
  // In portrait they keep their distance from the top edge like the header and
  // the bar above them, so a taller window gives its height to the pay table and
  // the hands instead of an empty band under the bar.
  engine::GameObject* top = build::Object(scene, t, "tableTop");
  if (l.portrait) build::FitToEdges(top, cam, true, false, false, false);
  engine::Transform* tt = &top->transform();
  engine::SpriteRenderer* glow =
      build::Sprite(scene, tt, "tableBackground", StageSprite("glow"), {l.logoPos.x, l.logoPos.y, 30.0f},
                    Color::White(), -50);
  glow->transform().localScale = {l.portrait ? 1.4f : 2.2f, l.portrait ? 0.9f : 0.8f, 1.0f};
  build::Object(scene, tt, "headerMarker", {l.headerMarker.x, l.headerMarker.y, 0.0f});
  build::Object(scene, t, "leftBorderMarker", {l.leftBorderMarker.x, l.leftBorderMarker.y, 0.0f});
  build::Object(scene, t, "marker_paytableSmall", {l.paytableMarker.x, l.paytableMarker.y, 0.0f});
  build::Sprite(scene, tt, "gameLogo", nullptr, {l.logoPos.x, l.logoPos.y, -16.0f}, Color::White(), 6)
      ->transform()
      .localScale = glm::vec3(l.portrait ? 0.55f : 0.45f);
  BuildBetToggles(scene, tt, l);  // beside the logo
  BuildPaytables(scene, t, l, cam);

  // The footer takes its height from winPos, and its children stand at height 0 on it. The menu
  // button therefore uses only the x of menuPos.
  engine::GameObject* footer = build::Object(scene, t, "footer", {0.0f, l.winPos.y, -15.0f});
  build::FitToEdges(footer, cam, false, true, false, false);
  engine::Transform* f = &footer->transform();
  build::NumberDisplay(scene, f, "winDisplay", "WIN", {l.winPos.x, 0.0f, 0.0f});
  engine::SpriteRenderer* menu = build::Sprite(scene, f, "MenuButton", StageSprite("buttonBox"),
                                               {l.menuPos.x, 0.0f, 0.0f}, Color::White(), 5);
  menu->gameObject().AddComponent<engine::BoxCollider2D>()->size = layout::kButtonSize;
  menu->gameObject().AddComponent<brassmoor::MenuButton>()->changesPhase = true;  // leaves the table
  build::Text(scene, &menu->transform(), "txt", "\u25c0  MENU", {0.0f, 0.0f, -0.1f}, 0.46f, kGold,
              TextAnchor::MiddleCenter, true);
  // Must come after the footer: it binds Escape by searching the table for "MenuButton", and a
  // name that isn't found is skipped without an error.
  BuildTableControls(scene, t, cam, l.portrait);
  if (l.tableRewardCorner) {
    // Below the header at the left edge, clear of the pay tables.
    const float top = l.headerY + l.headerHeight * 0.5f, left = -l.viewWidth * 0.5f;
    // The group sits on the view's corner, so the offsets below count from there. With the default
    // numbers the corner is (-7.5, 10), and the countdown lands at (-5.75, 6.95).
    engine::GameObject* corner = build::Object(scene, t, "rewardCorner", {left, top, -15.0f});
    build::FitToEdges(corner, cam, true, false, true, false);
    BuildRewardCorner(scene, &corner->transform(), {1.75f, -3.05f}, TextAnchor::MiddleLeft, {0.85f, -3.05f}, false);
  }
  table->SetActive(false);
}

}  // namespace

// Returns the stage's root, which hangs under the given parent. The layout is only read while
// building, so changing it later has no effect on a finished stage.
engine::GameObject* BuildStage(engine::Scene& scene, engine::Transform* parent, const StageLayout& l) {
  const Layers& layers = StageLayers();
  engine::GameObject* root = build::Object(scene, parent, l.name);
  engine::Transform* r = &root->transform();

  // The stage camera draws every layer except these three, so a new layer shows on the stage
  // unless it is excluded here. Without the menu bit the popups would be drawn by both cameras.
  const int stageMask = ~(Bit(layers.blende) | Bit(layers.loading) | Bit(layers.menu));
  engine::Camera* gui = AddCamera(scene, r, "CameraGUI", l, 0.0f, stageMask, true);
  FitCamera(gui, l);
  // Presses reach the wheel's cylinder (3D) and the buttons (2D), never the
  // tiles' own boxes, which would hide the cylinder from the finger.
  gui->gameObject().AddComponent<engine::PhysicsRaycaster>()->eventMask = Bit(layers.cylinder);
  gui->gameObject().AddComponent<engine::Physics2DRaycaster>()->eventMask = Bit(0);
  gui->gameObject().AddComponent<brassmoor::NonMenuCamera>();
  engine::Camera* menuCam = AddCamera(scene, r, "Camera_menu", l, 10.0f, Bit(layers.menu), false);
  // Limited to the menu layer, so this camera's presses go to popup buttons and not to the stage
  // behind them.
  menuCam->gameObject().AddComponent<engine::Physics2DRaycaster>()->eventMask = Bit(layers.menu);
  FitCamera(menuCam, l);  // the popups keep the stage's scale

  engine::SpriteRenderer* felt =
      build::Sprite(scene, r, "background", StageSprite("felt"), {0.0f, 0.0f, 60.0f}, Color::White(), -100);
  auto* fill = felt->gameObject().AddComponent<FillCameraView>();
  fill->camera = gui;
  // The felt may have no sprite, as StageSprite returns none for an unknown name. A size of 1 x 1
  // then stands in, which avoids reading through a null pointer.
  fill->baseSize = felt->sprite ? felt->sprite->size() : glm::vec2(1.0f);

  BuildHeader(scene, r, gui, l);
  BuildSelector(scene, r, gui, l);
  BuildTable(scene, r, gui, l);
  BuildWorldPopups(scene, r, menuCam, l.portrait);
  return root;
}

}  // namespace content
