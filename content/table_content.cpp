#include "content/table_content.h"

#include <map>
#include <string>
#include <vector>

#include "content/blink_off.h"
#include "content/build_helpers.h"
#include "content/card_hands.h"
#include "content/paint.h"
#include "core/helpers.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/text/text_mesh.h"
#include "menus/on_key.h"
#include "menus/slot_button.h"
#include "table/bet_display.h"
#include "table/draw_speed_button.h"
#include "table/hold_all_button.h"
#include "table/max_button.h"
#include "table/start_button.h"
#include "table/toggle_objects.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::TextAnchor;

const Color kGold = Color::FromBytes(240, 200, 90);
const Color kSoft = Color::FromBytes(206, 232, 214);

// A button face of exactly `size` world units: a vertical gradient in a rounded
// box with a rim. Painted per size (no slicing seams), and kept.
std::shared_ptr<engine::Sprite> ButtonFace(Color top, Color bottom, Color rim, const std::string& name, glm::vec2 size) {
  static std::map<std::string, std::shared_ptr<engine::Sprite>> made;
  // Faces of one name and size in other colours (the gold double button in
  // the dark hold button's place) are pictures of their own.
  auto packed = [](Color c) { return std::to_string(engine::Texture::Pack(c)); };
  const std::string key = name + std::to_string(size.x) + "x" + std::to_string(size.y) + "/" + packed(top) + "/" +
                          packed(bottom) + "/" + packed(rim);
  if (auto it = made.find(key); it != made.end()) return it->second;
  constexpr float kPpu = 64.0f;
  const int w = static_cast<int>(size.x * kPpu), h = static_cast<int>(size.y * kPpu);
  auto t = std::make_shared<engine::Texture>(w, h);
  const engine::Rect box{1.0f, 1.0f, w - 2.0f, h - 2.0f};
  paint::FillRoundedBox(*t, box, 14.0f, top, bottom);
  paint::StrokeRoundedBox(*t, box, 14.0f, 2.5f, rim);
  t->Apply();
  auto s = engine::Sprite::Create(t, kPpu);
  s->name = name;
  made[key] = s;
  return s;
}

// The colours of a button's released and pressed faces and of its label.
struct Look {
  Color top, bottom, downTop, downBottom, rim, text;
};

const Look kDark{Color::FromBytes(34, 70, 50),  Color::FromBytes(14, 40, 27), Color::FromBytes(14, 40, 27),
                 Color::FromBytes(8, 26, 17),   kGold,                        kGold};
const Look kDeal{Color::FromBytes(255, 214, 96), Color::FromBytes(214, 148, 28), Color::FromBytes(214, 148, 28),
                 Color::FromBytes(170, 110, 20), Color::FromBytes(120, 70, 10), Color::FromBytes(48, 24, 4)};

engine::SpriteRenderer* Face(engine::Scene& scene, engine::Transform* b, const char* name,
                             const std::shared_ptr<engine::Sprite>& sprite, int order) {
  return build::Sprite(scene, b, name, sprite, {0.0f, 0.0f, 0.05f}, Color::White(), order);
}

// A button: its released and pressed faces, its label ("txt", which is also its
// key when it switches labels) or a caption, and a small key hint.
brassmoor::SlotButton* Button(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                              const std::string& label, const std::string& switchText, glm::vec2 pos, glm::vec2 size,
                              const Look& look, const std::string& keyHint, float em = 0.44f) {
  engine::Scene::BuildScope scope(scene);
  engine::GameObject* go = build::Object(scene, parent, name, {pos.x, pos.y, -1.0f});
  go->AddComponent<engine::BoxCollider2D>()->size = size;
  engine::Transform* b = &go->transform();
  Face(scene, b, "bgButtonUnpressed", ButtonFace(look.top, look.bottom, look.rim, "btn", size), 6);
  Face(scene, b, "bgButtonPressed", ButtonFace(look.downTop, look.downBottom, look.rim, "btnDown", size), 6)
      ->SetEnabled(false);
  const float labelY = keyHint.empty() ? 0.0f : 0.1f;
  if (!switchText.empty())
    build::Text(scene, b, "txt", label, {0.0f, labelY, -0.1f}, em, look.text, TextAnchor::MiddleCenter, true, false, 12);
  else if (!label.empty())
    build::Text(scene, b, "caption", label, {0.0f, labelY, -0.1f}, em, look.text, TextAnchor::MiddleCenter, true, false, 12);
  if (!keyHint.empty())
    build::Text(scene, b, "keyHint", keyHint, {0.0f, -size.y * 0.5f + 0.2f, -0.1f}, 0.27f,
                Color{look.text.r, look.text.g, look.text.b, 0.7f}, TextAnchor::MiddleCenter, false, false, 12);
  auto* button = go->AddComponent<brassmoor::SlotButton>();
  button->switchText = switchText;
  button->enableFreezeCatch = true;
  return button;
}

// A bet value: a dark box with a caption and the value ("txt").
void Display(engine::Scene& scene, engine::Transform* parent, const std::string& name, const std::string& caption,
             glm::vec2 pos, float width) {
  engine::GameObject* go = build::Object(scene, parent, name, {pos.x, pos.y, -1.0f});
  engine::Transform* d = &go->transform();
  Face(scene, d, "box",
       ButtonFace(Color::FromBytes(6, 26, 16), Color::FromBytes(4, 18, 11), Color::FromBytes(120, 100, 50), "betBox",
                  {width, 1.0f}),
       5);
  build::Text(scene, d, "caption", caption, {0.0f, 0.27f, -0.1f}, 0.24f, kSoft, TextAnchor::MiddleCenter, true, false, 12);
  engine::TextMesh* value =
      build::Text(scene, d, "txt", "1", {0.0f, -0.12f, -0.1f}, 0.46f, Color::White(), TextAnchor::MiddleCenter, true, false, 12);
  go->AddComponent<brassmoor::BetDisplay>()->txt = value;
}

// The draw-speed button and its four labels, siblings in one group.
engine::GameObject* SpeedGroup(engine::Scene& scene, engine::Transform* parent, glm::vec2 pos, glm::vec2 size) {
  engine::GameObject* group = build::Object(scene, parent, "speedGroup", {pos.x, pos.y, 0.0f});
  brassmoor::SlotButton* button =
      Button(scene, &group->transform(), "SpeedButton", "", "", {0.0f, 0.0f}, size, kDark, "");
  button->disableForSpin = false;  // the speed can change during a round
  build::Text(scene, &button->transform(), "caption", "SPEED  S", {0.0f, 0.25f, -0.1f}, 0.22f,
              Color{kGold.r, kGold.g, kGold.b, 0.75f}, TextAnchor::MiddleCenter, true, false, 12);
  const char* names[] = {"SLOW", "MID", "FAST"};
  for (int i = 0; i < 3; ++i)
    build::Text(scene, &group->transform(), "speed_" + std::to_string(i), names[i],
                {(static_cast<float>(i) - 1.0f) * size.x * 0.33f, -0.12f, -1.2f}, 0.2f,
                i == 0 ? Color::White() : Color{kSoft.r, kSoft.g, kSoft.b, 0.45f}, TextAnchor::MiddleCenter, true,
                false, 13);
  build::Text(scene, &group->transform(), "speed_3", "INSTANT", {0.0f, -0.12f, -1.2f}, 0.3f, Color::White(),
              TextAnchor::MiddleCenter, true, false, 13);
  button->gameObject().AddComponent<brassmoor::DrawSpeedButton>();
  return group;
}

engine::GameObject* Find(engine::Transform* root, const char* name) {
  engine::Transform* t = brassmoor::Helpers::GetTransformByName(root, name, true, true);
  return t ? &t->gameObject() : nullptr;
}

}  // namespace

void BuildTableControls(engine::Scene& scene, engine::Transform* table, engine::Camera* cam, bool portrait) {
  // Hand and buttons keep their distance from the bottom edge, so a taller
  // window gives the many-hands grid the room.
  engine::GameObject* bottom = build::Object(scene, table, "tableBottom");
  build::FitToEdges(bottom, cam, false, true, false, false);
  engine::Transform* t = &bottom->transform();

  // In landscape the hand sits low, so the one-hand board above it has the room
  // for the longest tables (13 wins).
  const float handY = portrait ? -3.0f : -2.5f;
  BuildPlayerHand(scene, t, {0.0f, handY, 0.0f}, cam);
  build::Object(scene, table, "singleMasterSetMarker", {portrait ? 7.1f : 6.75f, handY, 0.0f});

  // Bet row: coins, hands, bet, max. Round row: speed, hold all, deal / draw.
  const float row1 = portrait ? -6.35f : -5.5f, row2 = portrait ? -7.65f : -6.6f;
  const glm::vec2 small{1.0f, 1.0f};
  const float coinsX = portrait ? -5.0f : -7.0f, handsX = portrait ? -0.1f : -2.2f;
  const float betX = portrait ? 3.55f : 2.05f, maxX = portrait ? 6.2f : 4.75f;
  Button(scene, t, "CoinSubButton", "\u2212", "", {coinsX - 1.85f, row1}, small, kDark, "\u2193", 0.6f);
  Display(scene, t, "CoinDisplay", "COINS", {coinsX, row1}, 2.5f);
  Button(scene, t, "CoinAddButton", "+", "", {coinsX + 1.85f, row1}, small, kDark, "\u2191", 0.6f);
  Button(scene, t, "LineSubButton", "\u2212", "", {handsX - 1.85f, row1}, small, kDark, "\u2190", 0.6f);
  Display(scene, t, "LineDisplay", "HANDS", {handsX, row1}, 2.5f);
  Button(scene, t, "LineAddButton", "+", "", {handsX + 1.85f, row1}, small, kDark, "\u2192", 0.6f);
  Display(scene, t, "BetDisplay", "BET", {betX, row1}, 2.4f);
  brassmoor::SlotButton* max = Button(scene, t, "maxButton", "max", "min", {maxX, row1}, {2.3f, 1.0f}, kDark, "BET  M");
  max->gameObject().AddComponent<brassmoor::MaxButton>();

  SpeedGroup(scene, t, {portrait ? -6.0f : -7.9f, row2}, {2.7f, 1.05f});
  engine::GameObject* toggle = build::Object(scene, t, "holdToggle");
  brassmoor::SlotButton* hold = Button(scene, &toggle->transform(), "HoldButton", "Hold All", "Hold None",
                                       {portrait ? -2.55f : -4.3f, row2}, {3.8f, 1.05f}, kDark, "H");
  hold->disableForWait = true;  // off between rounds: nothing to hold
  hold->gameObject().AddComponent<brassmoor::HoldAllButton>();
  // After a won round the double-up takes the hold button's place.
  Button(scene, &toggle->transform(), "DoubleButton", "DOUBLE UP", "", {portrait ? -2.55f : -4.3f, row2},
         {3.8f, 1.05f}, kDeal, "D")
      ->changesPhase = true;
  toggle->AddComponent<brassmoor::ToggleObjects>();
  brassmoor::SlotButton* deal = Button(scene, t, "DealButton", "Deal", "Draw", {portrait ? 3.3f : 1.3f, row2},
                                       {portrait ? 7.4f : 6.6f, 1.05f}, kDeal, "Space / Return", 0.58f);
  deal->disableForSpin = false;  // it turns into the draw button instead
  deal->changesPhase = true;
  engine::SpriteRenderer* fx = build::Sprite(scene, &deal->transform(), "borderFX", nullptr, {0.0f, 0.0f, 0.02f},
                                             Color{1.0f, 0.9f, 0.4f, 0.9f}, 5);
  fx->sprite = ButtonFace(Color{1, 1, 1, 0.0f}, Color{1, 1, 1, 0.0f}, Color::White(), "borderFX",
                         {(portrait ? 7.4f : 6.6f) + 0.3f, 1.35f});
  fx->gameObject().AddComponent<BlinkOff>();
  fx->gameObject().SetActive(false);
  deal->gameObject().AddComponent<brassmoor::StartButton>();

  // Keys, each through the widget it stands for.
  engine::GameObject* keys = build::Object(scene, table, "tableKeys");
  auto bind = [&](const char* target, std::vector<KeyCode> codes) {
    if (engine::GameObject* go = Find(table, target)) brassmoor::OnKey::Bind(keys, go, std::move(codes));
  };
  bind("DealButton", {KeyCode::Space, KeyCode::Return, KeyCode::KeypadEnter});
  const KeyCode digits[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4, KeyCode::Alpha5};
  for (int i = 0; i < 5; ++i) bind(("card" + std::to_string(i + 1)).c_str(), {digits[i]});
  bind("HoldButton", {KeyCode::H});
  bind("DoubleButton", {KeyCode::D});
  bind("CoinAddButton", {KeyCode::UpArrow});
  bind("CoinSubButton", {KeyCode::DownArrow});
  bind("LineAddButton", {KeyCode::RightArrow});
  bind("LineSubButton", {KeyCode::LeftArrow});
  bind("maxButton", {KeyCode::M});
  bind("SpeedButton", {KeyCode::S});
  bind("MenuButton", {KeyCode::Escape});

  build::Text(scene, t, "keyHints", "Keys 1 to 5 hold a card,  Esc: back to the games",
              {0.0f, portrait ? -5.25f : -4.82f, -1.0f}, 0.3f, Color{kSoft.r, kSoft.g, kSoft.b, 0.7f},
              TextAnchor::MiddleCenter, false, false, 12);
}

}  // namespace content
