/*
 * Draws the reward icons in code, registers the moulds that show them, and builds the reward
 * managers and the header's countdown. AddRewardSprites paints pictures into textures and adds
 * them to a sprite sheet by name; the moulds look those names up in "SpriteSheets/gui" later, so
 * the strings on both sides must match. The countdown's text is left to a RewardDisplay component.
 * When it belongs to the selector only, SelectorOnly hides and shows it on the messages
 * "GameReady" and "MenuReady".
 */
#include "content/reward_content.h"

#include <cmath>
#include <memory>

#include "content/build_helpers.h"
#include "core/msg_receiver.h"
#include "core/post_man.h"
#include "content/paint.h"
#include "content/stage_sprites.h"
#include "content/test_video_screen.h"
#include "engine/app/resources.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "menus/menu_button.h"
#include "rewards/ad_manager.h"
#include "rewards/ad_mob_adapter.h"
#include "rewards/internet_manager.h"
#include "rewards/korvo_ads_adapter.h"
#include "rewards/reward_display.h"
#include "rewards/reward_manager.h"
#include "rewards/vungle_adapter.h"

namespace content {
namespace {

using engine::Color;
using engine::Rect;
using engine::TextAnchor;

// Same bytes as popup::colors::kGold; change both to keep the sprites and the popups alike.
const Color kGold = Color::FromBytes(240, 200, 90);
const Color kGoldDark = Color::FromBytes(150, 104, 28);
const Color kSoft = Color::FromBytes(206, 232, 214);

// Runs the painter at once, so a lambda passed here need not outlive the call. The sprite covers
// the whole texture and has its pivot in the middle.
std::shared_ptr<engine::Sprite> Make(const std::string& name, int w, int h,
                                     const std::function<void(engine::Texture&)>& painter) {
  auto t = std::make_shared<engine::Texture>(w, h);
  t->name = name;
  painter(*t);
  // Must follow the painter, whose pixels it commits.
  t->Apply();
  auto s = engine::Sprite::Create(t, Rect{0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f},
                                  100.0f);
  s->name = name;
  return s;
}

// One gold coin with a rim, centred at c.
void PaintCoin(engine::Texture& t, glm::vec2 c, float r) {
  // Later discs cover earlier ones, so they go from largest to smallest. With r = 44 they reach
  // 44, 37.84 and 27.28 pixels, which leaves a dark rim about 6 pixels wide.
  paint::FillDisc(t, c, r, kGoldDark);
  paint::FillDisc(t, c, r * 0.86f, kGold);
  paint::FillDisc(t, c, r * 0.62f, paint::Shade(kGold, 0.9f));
  paint::DrawTextCentered(t, "$", c.x, c.y, static_cast<int>(r), engine::FontStyle::Bold, kGoldDark);
}

// A stack of coins: the timed reward's value icon.
void PaintStack(engine::Texture& t) {
  const float w = static_cast<float>(t.width());
  // Each coin is painted over the one before. At w = 128 the centres run from (43.5, 46.1) to
  // (84.5, 71.7) with a radius of 33.3, so neighbours overlap. Both coordinates come from the
  // width, which suits a square texture.
  for (int i = 0; i < 3; ++i) PaintCoin(t, {w * (0.34f + 0.16f * i), w * (0.36f + 0.1f * i)}, w * 0.26f);
}

// A multiplier badge ("2x", "5x").
void PaintBadge(engine::Texture& t, const std::string& text, const Color& color) {
  const float w = static_cast<float>(t.width()), h = static_cast<float>(t.height());
  // The outline uses the same inset box and is drawn second so that it stays on top. For 128 x 96
  // that is a 120 x 88 box with corners of about 21 pixels.
  paint::FillRoundedBox(t, {4.0f, 4.0f, w - 8.0f, h - 8.0f}, h * 0.22f, paint::Shade(color, 1.25f), color);
  paint::StrokeRoundedBox(t, {4.0f, 4.0f, w - 8.0f, h - 8.0f}, h * 0.22f, 4.0f, kGold);
  paint::DrawTextCentered(t, text, w * 0.5f, h * 0.5f, paint::FitTextSize(text, w * 0.7f, 72, engine::FontStyle::Bold),
                          engine::FontStyle::Bold, Color::White());
}

}  // namespace

void AddRewardSprites(engine::SpriteSheet& sheet) {
  sheet.sprites.push_back(Make("rewardValue2500x", 128, 128, PaintStack));
  sheet.sprites.push_back(Make("rewardValue2x", 128, 96, [](engine::Texture& t) {
    PaintBadge(t, "2x", Color::FromBytes(28, 150, 110));
  }));
  sheet.sprites.push_back(Make("rewardValue5x", 128, 96, [](engine::Texture& t) {
    PaintBadge(t, "5x", Color::FromBytes(180, 70, 150));
  }));
  // Radius 44 around the middle of 96 pixels leaves a margin of 4 on each side.
  sheet.sprites.push_back(Make("rewardCoin", 96, 96, [](engine::Texture& t) { PaintCoin(t, {48.0f, 48.0f}, 44.0f); }));
}

namespace {

// Null when the sheet cannot be loaded. The lookup happens on each call, so the reward sprites
// must be in the sheet before an icon is built.
std::shared_ptr<engine::Sprite> GuiSprite(const std::string& name) {
  const auto sheet = engine::Resources::LoadSpriteSheet("SpriteSheets/gui");
  return sheet ? sheet->Find(name) : nullptr;
}

// An icon of the reward message: the picture and, over it, the amount ("txt").
engine::GameObject* BuildIcon(engine::Scene& scene, engine::Transform* parent, const std::string& sprite,
                              glm::vec2 textOffset, float fontSize) {
  // A mould may be built without a parent; null is then passed on instead of being dereferenced.
  engine::GameObject* icon = engine::canvas::Element(scene, parent ? &parent->gameObject() : nullptr, "icon", {150, 150});
  auto* image = icon->AddComponent<engine::Image>();
  image->sprite = GuiSprite(sprite);
  // Keeps the picture from catching pointer events meant for what lies under it.
  image->raycastTarget = false;
  engine::GameObject* txt = engine::canvas::Element(scene, icon, "txt", {150, 60});
  engine::RectTransform::Of(*txt)->anchoredPosition = textOffset;
  auto* label = txt->AddComponent<engine::Text>();
  label->fontSize = fontSize;
  label->alignment = TextAnchor::MiddleCenter;
  label->color = Color::White();
  label->fontStyle = engine::FontStyle::Bold;
  return icon;
}

}  // namespace

void BuildRewardManagers(engine::Scene& scene) {
  engine::GameObject* ads = scene.CreateObject("AdManager");
  ads->AddComponent<brassmoor::AdManager>();
  ads->AddComponent<brassmoor::AdMobAdapter>();
  ads->AddComponent<brassmoor::VungleAdapter>();
  ads->AddComponent<brassmoor::KorvoAdsAdapter>();
  scene.CreateObject("InternetManager")->AddComponent<brassmoor::InternetManager>();
  scene.CreateObject("RewardManager")->AddComponent<brassmoor::RewardManager>();
  BuildTestVideoScreen(scene);
}

// Shows its object on the selector and hides it at the table.
class SelectorOnly : public brassmoor::MsgReceiver {
 public:
  // Registers once. If there is no PostMan by then, the parts stay as they were built.
  void Start() override {
    if (brassmoor::PostMan::instance) brassmoor::PostMan::instance->Register(this);
  }
  bool OnMessage(const brassmoor::Msg& msg) override {
    // A part can be gone by the time a message comes, so empty refs are skipped. Other message
    // types leave the parts in their last state.
    for (const auto& part : parts)
      if (engine::GameObject* go = part.get()) {
        if (msg.type == "GameReady") go->SetActive(false);
        if (msg.type == "MenuReady") go->SetActive(true);
      }
    return false;
  }
  std::vector<engine::Ref<engine::GameObject>> parts;
};

// The label sits 0.3 above the object's origin and the countdown 0.25 below it, so `counterPos`
// moves both.
void BuildRewardCorner(engine::Scene& scene, engine::Transform* header, glm::vec2 counterPos, TextAnchor anchor,
                       glm::vec2 /*buttonPos*/, bool selectorOnly) {
  engine::GameObject* reward = build::Object(scene, header, "rewardCounter", {counterPos.x, counterPos.y, 0.0f});
  build::Text(scene, &reward->transform(), "label", "COIN REWARD", {0.0f, 0.3f, 0.0f}, 0.28f, kSoft, anchor, true);
  engine::TextMesh* counter =
      build::Text(scene, &reward->transform(), "counter", "", {0.0f, -0.25f, 0.0f}, 0.5f, kGold, anchor, true, false);
  counter->gameObject().AddComponent<brassmoor::RewardDisplay>()->rewardDisplayType =
      brassmoor::RewardManager::RewardDisplayType::RewardCounterSimple;

  if (selectorOnly) {
    // On the header's own object, which stays active on both screens.
    auto* only = header->gameObject().AddComponent<SelectorOnly>();
    // Hiding the parent object hides label and countdown together.
    only->parts = {reward};
  }
}

// Only stores the builders; BuildIcon, and with it the sprite lookup, runs when a mould is built.
void RegisterRewardContent() {
  engine::Resources::RegisterMould("Moulds/menus/shop/gamble_coins", [](engine::Scene& scene, engine::Transform* parent) {
    return BuildIcon(scene, parent, "rewardValue2500x", {0.0f, -92.0f}, 30.0f);
  });
  engine::Resources::RegisterMould("Moulds/menus/shop/2xBooster", [](engine::Scene& scene, engine::Transform* parent) {
    return BuildIcon(scene, parent, "rewardValue2x", {0.0f, -92.0f}, 30.0f);
  });
}

}  // namespace content
