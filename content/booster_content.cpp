/*
 * Builds the booster's and the coin multiplier's controls from code, as trees of boxes, texts and
 * colliders. RegisterBoosterMoulds only files recipes under a name, to be run when a mould is
 * used, while the two Build functions create their objects at once and return the root. Looks that
 * depend on a switch are left to ToggleColor and ToggleOnOff components on the parts, with a
 * ToggleButton on the object that owns them.
 */
#include "content/booster_content.h"

#include <array>
#include <string>

#include "content/build_helpers.h"
#include "content/paytable_sprites.h"
#include "content/stage_layout.h"
#include "content/stage_sprites.h"
#include "engine/app/resources.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "menus/multi_toggle_coin_multiplier.h"
#include "menus/on_key.h"
#include "menus/toggle_button.h"
#include "menus/toggle_color.h"
#include "menus/toggle_on_off.h"
#include "table/booster_fx.h"

namespace content {
namespace {

using engine::Color;
using engine::TextAnchor;

const Color kGold = Color::FromBytes(240, 200, 90);
const Color kIdle = Color::FromBytes(70, 84, 76);
const Color kDark = Color::FromBytes(14, 30, 22);

// The value makes the mould's name and the colour its background. The first entry also supplies
// the booster button's starting look.
struct Booster {
  int value;
  Color color;
};
// Colours that read apart on the green table and under white text.
const std::array<Booster, 4> kBoosters = {{{2, Color::FromBytes(28, 150, 110)},
                                           {3, Color::FromBytes(40, 110, 210)},
                                           {5, Color::FromBytes(150, 70, 200)},
                                           {10, Color::FromBytes(220, 90, 30)}}};

constexpr glm::vec2 kToggleSize{1.9f, 1.3f};

engine::SpriteRenderer* RoundBox(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                 glm::vec2 size, glm::vec3 position, Color color, int order) {
  return SlicedSprite(scene, parent, name, "roundBox", size, position, color, order);
}
engine::SpriteRenderer* RoundFrame(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                   glm::vec2 size, glm::vec3 position, Color color, int order) {
  return SlicedSprite(scene, parent, name, "roundFrame", size, position, color, order);
}

}  // namespace

// Registers one mould per booster, named by its value: 2 gives "Moulds/2xbooster" and 10 gives
// "Moulds/10xbooster". Code that asks for a mould must build the same name.
void RegisterBoosterMoulds() {
  // The colour is copied into each lambda, because the lambda runs long after this loop has ended.
  for (const Booster& b : kBoosters)
    engine::Resources::RegisterMould("Moulds/" + std::to_string(b.value) + "xbooster",
                                     [color = b.color](engine::Scene& scene, engine::Transform* parent) {
                                       engine::GameObject* root = build::Object(scene, parent, "booster");
                                       build::Sprite(scene, &root->transform(), "background", nullptr,
                                                     glm::vec3(0.0f), color);
                                       return root;
                                     });
}

// The draw orders stack the parts: background 5, effect 6, frame 7, texts 12 and the "OFF" mark
// 13. A new part needs an order that fits between them. The collider and the box share
// layout::kButtonSize, so the area that takes a press matches what is seen.
engine::GameObject* BuildBoosterButton(engine::Scene& scene, engine::Transform* parent, glm::vec3 position) {
  engine::GameObject* button = build::Object(scene, parent, "BoosterToggleButton", position);
  engine::Transform* t = &button->transform();
  button->AddComponent<engine::BoxCollider2D>()->size = layout::kButtonSize;

  engine::SpriteRenderer* bg = RoundBox(scene, t, "background", layout::kButtonSize, {0.0f, 0.0f, 0.1f},
                                        kBoosters[0].color, 5);
  // The on colour belongs to the 2x booster, in step with the "2x" that the number text starts
  // with.
  auto* bgColor = bg->gameObject().AddComponent<brassmoor::ToggleColor>();
  bgColor->onColor = kBoosters[0].color;
  bgColor->offColor = kIdle;
  engine::GameObject* fx = build::Object(scene, t, "boosterFX", {0.0f, 0.0f, 0.05f});
  // The glow is 0.3 larger than the button, so it stands out by 0.15 on each side. It starts fully
  // clear, and BoosterFX gets 0.8 as its highest alpha.
  RoundBox(scene, &fx->transform(), "fxBg", layout::kButtonSize + glm::vec2(0.3f), glm::vec3(0.0f), Color::Clear(), 6);
  fx->AddComponent<brassmoor::BoosterFX>()->maxAlpha = 0.8f;
  RoundFrame(scene, t, "frame", layout::kButtonSize, {0.0f, 0.0f, 0.08f}, Color{1.0f, 1.0f, 1.0f, 0.55f}, 7);

  build::Text(scene, t, "label", "BOOST", {-0.72f, 0.0f, 0.0f}, 0.34f, kGold, TextAnchor::MiddleCenter, true, true, 12);
  build::Text(scene, t, "boosterNumber", "2x", {0.55f, 0.0f, 0.0f}, 0.62f, Color::White(), TextAnchor::MiddleCenter,
              true, false, 12);
  build::Text(scene, t, "txt_counter", "U", {1.45f, 0.42f, 0.0f}, 0.24f, Color{1.0f, 1.0f, 1.0f, 0.75f},
              TextAnchor::MiddleCenter, true, false, 12);
  // "OFF" stands over the number while the booster is off.
  engine::TextMesh* off = build::Text(scene, t, "offMark", "OFF", {0.55f, -0.42f, -0.05f}, 0.22f,
                                      Color{1.0f, 1.0f, 1.0f, 0.8f}, TextAnchor::MiddleCenter, true, false, 13);
  // With isOff set, this mark follows the switch the other way round from an ordinary ToggleOnOff.
  off->gameObject().AddComponent<brassmoor::ToggleOnOff>()->isOff = true;

  auto* toggle = button->AddComponent<brassmoor::ToggleButton>();
  toggle->playButtonClickSound = false;  // the booster manager sounds the switch
  brassmoor::OnKey::Bind(button, button, {engine::KeyCode::B});
  return button;
}

// Builds three toggles in a row, centred on the given position: with a spacing of 2 they stand at
// -2, 0 and 2. The spacing should exceed the toggle width of 1.9, or neighbouring boxes and their
// colliders overlap.
engine::GameObject* BuildCoinMultiplier(engine::Scene& scene, engine::Transform* parent, glm::vec3 position,
                                        float spacing) {
  engine::GameObject* group = build::Object(scene, parent, "coinMultiplier", position);
  const char* labels[] = {"x1", "x10", "x100"};
  for (int i = 0; i < 3; ++i) {
    // The names count from 1 while the loop counts from 0, so "x1" sits on "1_coinMultiplyButton"
    // and "x100" on "3_coinMultiplyButton".
    engine::GameObject* member = build::Object(scene, &group->transform(),
                                               std::to_string(i + 1) + "_coinMultiplyButton",
                                               {(static_cast<float>(i) - 1.0f) * spacing, 0.0f, 0.0f});
    engine::Transform* m = &member->transform();
    member->AddComponent<engine::BoxCollider2D>()->size = kToggleSize;
    engine::SpriteRenderer* bg = RoundBox(scene, m, "background", kToggleSize, {0.0f, 0.0f, 0.1f}, Color::White(), 5);
    auto* bgColor = bg->gameObject().AddComponent<brassmoor::ToggleColor>();
    bgColor->onColor = kGold;
    bgColor->offColor = kIdle;
    engine::TextMesh* txt =
        build::Text(scene, m, "txt", labels[i], glm::vec3(0.0f), 0.62f, Color::White(), TextAnchor::MiddleCenter, true,
                    false, 12);
    // The text changes against its box: dark on gold when on, pale on the idle green when off.
    auto* txtColor = txt->gameObject().AddComponent<brassmoor::ToggleColor>();
    txtColor->onColor = kDark;
    txtColor->offColor = Color{1.0f, 1.0f, 1.0f, 0.7f};
    // Only the first toggle starts on, so the group begins at x1 with a single choice made.
    member->AddComponent<brassmoor::ToggleButton>()->isOn = i == 0;
  }
  group->AddComponent<brassmoor::MultiToggleCoinMultiplier>();
  // The key is bound to the group and not to a member, so X addresses the multiplier as a whole.
  brassmoor::OnKey::Bind(group, group, {engine::KeyCode::X});
  return group;
}

}  // namespace content
