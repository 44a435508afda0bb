/*
 * Builds a popup that starts switched off: a board with a fill behind it, a title, an info text
 * left empty, and two buttons. Both buttons come from one helper, which puts the collider, the
 * picture and the label on or under one object. Sorting orders fix the layers: fill -1, board 0,
 * button pictures 8, texts 12, so a new part needs an order that fits between these.
 */
#include "content/booster_video_menu.h"

#include "content/build_helpers.h"
#include "content/double_up_content.h"
#include "content/stage_layout.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "menus/menu_button.h"
#include "menus/menus.h"
#include "presentation/enter_exit_stage.h"

namespace content {
namespace {

using engine::Color;
using engine::TextAnchor;

const Color kGold = Color::FromBytes(240, 200, 90);
const Color kSoft = Color::FromBytes(206, 232, 214);
// Small enough for the narrowest view of either orientation.
constexpr glm::vec2 kBoardSize{12.0f, 7.0f};

brassmoor::MenuButton* Button(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                              const std::string& label, glm::vec3 pos) {
  engine::GameObject* go = build::Object(scene, parent, name, pos);
  // One and a half times the layout's usual button width at the usual height. The collider and the
  // picture share this size, so the area that takes a tap matches what is seen.
  const glm::vec2 size{layout::kButtonSize.x * 1.5f, layout::kButtonSize.y};
  go->AddComponent<engine::BoxCollider2D>()->size = size;
  build::Panel(scene, &go->transform(), "UnpressedButton", "panelGold", size, glm::vec3(0.0f), Color::White(), 8);
  build::Text(scene, &go->transform(), "txt", label, {0.0f, 0.0f, -0.1f}, 0.42f, kGold, TextAnchor::MiddleCenter, true,
              false, 12);
  auto* button = go->AddComponent<brassmoor::MenuButton>();
  // Every popup's opening switches buttons off; the popup's own come back with it.
  button->enableOnInitMenu = true;
  return button;
}

}  // namespace

void BuildBoosterVideoMenu(engine::Scene& scene, engine::Transform* menuContainer) {
  engine::GameObject* popup = build::Object(scene, menuContainer, brassmoor::Menus::kBoosterVideoMenu);
  // Switched off before its component and children are added, so the whole popup is put together
  // while inactive.
  popup->SetActive(false);
  engine::Transform* p = &popup->transform();
  popup->AddComponent<brassmoor::EnterExitStage>();

  engine::SpriteRenderer* board =
      build::Panel(scene, p, "board", "panelGold", kBoardSize, {0.0f, 0.0f, 1.0f}, Color::White(), 0);
  // Opaque under the board's translucent fill: the table does not show through.
  build::Panel(scene, &board->transform(), "boardFill", "panel", kBoardSize, {0.0f, 0.0f, 0.05f},
               Color::FromBytes(8, 30, 19), -1)
      ->sprite = DoubleUpSprite("duBox");

  build::Text(scene, p, "title", "2x  BOOSTER", {0.0f, 2.5f, 0.0f}, 0.8f, kGold, TextAnchor::MiddleCenter, true,
              false, 12);
  // Two lines, centred among themselves; the manager writes the offer.
  engine::TextMesh* info = build::Text(scene, p, "txtInfoVideo", "", {0.0f, 0.7f, 0.0f}, 0.5f, kSoft,
                                       TextAnchor::MiddleCenter, false, false, 12);
  info->alignment = engine::TextAlignment::Center;

  // The helper returns the button component, and its object is switched off on its own here,
  // separately from the popup. Switching the popup on therefore still leaves this button hidden
  // until something switches it on. The two buttons stand 2.9 either side of the middle.
  Button(scene, p, "VideoButtonBooster", "\u25b6  WATCH VIDEO", {-2.9f, -2.0f, 0.0f})->gameObject().SetActive(false);
  Button(scene, p, "MenuCloseButton", "CLOSE", {2.9f, -2.0f, 0.0f});
}

}  // namespace content
