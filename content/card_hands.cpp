/*
 * Builds rows of five cards as scene objects, each row with a hidden label box for its win.
 * BuildPlayerHand makes the tappable hand with its markers and scaler at once, while
 * RegisterCardSetMould stores a builder that makes an untappable hand when the mould is used. Both
 * go through BuildHandCard and BuildMsgBox. Children are created before the component on their
 * parent is added, so that component finds a complete tree. The band and frame sprites are
 * function statics shared by every hand.
 */
#include "content/card_hands.h"

#include <string>

#include "content/build_helpers.h"
#include "content/card_art.h"
#include "content/card_designs.h"
#include "content/paint.h"
#include "engine/app/resources.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "presentation/msg_box.h"
#include "table/card.h"
#include "table/card_set.h"
#include "table/master_cardset_scaler.h"

namespace content {
namespace {

using engine::Color;

// A white rounded band for the label box, sliced so it takes any width.
std::shared_ptr<engine::Sprite> Band(bool outline) {
  auto t = std::make_shared<engine::Texture>(96, 48);
  const engine::Rect box{1.0f, 1.0f, 94.0f, 46.0f};
  if (outline)
    paint::StrokeRoundedBox(*t, box, 14.0f, 3.0f, Color::White());
  else
    paint::FillRoundedBox(*t, box, 14.0f, Color::White(), Color::FromBytes(225, 225, 225));
  t->Apply();
  // The corners take 15 pixels (1 of inset and 14 of radius), so the 18-pixel border holds them
  // whole and only the middle 60 by 12 pixels stretch. A larger radius needs a larger border.
  auto s = engine::Sprite::Create(t, engine::Rect{0, 0, 96, 48}, {0.5f, 0.5f}, 100.0f, glm::vec4(18.0f));
  s->name = outline ? "msgBandBorder" : "msgBand";
  return s;
}

engine::SpriteRenderer* BandPart(engine::Scene& scene, engine::Transform* parent, const char* name, bool outline,
                                 glm::vec2 size, float y, Color color, int order) {
  // Made on the first call and kept for the whole run; all boxes share these two sprites, so
  // per-box looks belong on the renderer.
  static const auto fill = Band(false);
  static const auto border = Band(true);
  engine::SpriteRenderer* r = build::Sprite(scene, parent, name, outline ? border : fill, {0.0f, y, 0.0f}, color, order);
  r->drawMode = engine::SpriteDrawMode::Sliced;
  r->size = size;
  return r;
}

// The label box: the win's name on a band in the win's colour, the amount below.
// An extra hand's box covers most of its (small) hand, so that name and amount
// stay readable on the many-hands grid.
void BuildMsgBox(engine::Scene& scene, engine::Transform* hand, float width, float y, bool tall) {
  engine::GameObject* box = build::Object(scene, hand, "MsgBox", {0.0f, y, -1.2f});
  engine::Transform* b = &box->transform();
  // On the hundred-hand grid a hand is a few pixels tall: the amount gets most
  // of the box, the name a thinner band above it.
  const float h = tall ? 1.05f : 0.95f, nh = tall ? 1.95f : 0.85f;
  // Tall: the name spans 0.325 to 1.375 and the amount -1.675 to 0.275, together 3.05 of a card's
  // 3.5 height with a gap of 0.05. Otherwise the name spans 0 to 0.95 and the amount about -0.82
  // to 0.03, so the two bands just overlap.
  const float typeY = tall ? 0.85f : h * 0.5f, numberY = tall ? -0.7f : -h * 0.42f;
  BandPart(scene, b, "typeBg", false, {width, h}, typeY, Color::White(), 20);
  BandPart(scene, b, "typeBorder", true, {width, h}, typeY, Color::FromBytes(255, 235, 170), 21);
  build::Text(scene, b, "typeText", "Royal Flush", {0.0f, typeY, -0.05f}, tall ? 0.8f : 0.56f, Color::White(),
              engine::TextAnchor::MiddleCenter, true, true, 22);
  const float nw = width * (tall ? 0.96f : 0.6f);
  BandPart(scene, b, "numberBg", false, {nw, nh}, numberY, Color::FromBytes(60, 60, 60), 20);
  BandPart(scene, b, "numberBorder", true, {nw, nh}, numberY, Color::FromBytes(255, 235, 170), 21);
  build::Text(scene, b, "numberText", "0", {0.0f, numberY, -0.05f}, tall ? 1.55f : 0.6f, Color::White(),
              engine::TextAnchor::MiddleCenter, true, false, 22);
  box->AddComponent<brassmoor::MsgBox>();
  box->SetActive(false);
}

}  // namespace

void BuildHandCard(engine::Scene& scene, engine::Transform* hand, int index, bool tappable) {
  static const auto frame = card_art::Frame(kCardWidth, kCardHeight, "cardFrame");
  // Index 2 sits at the hand's origin: indices 0 to 4 land at -5.5, -2.75, 0, 2.75 and 5.5,
  // leaving 0.25 between cards 2.5 wide.
  engine::GameObject* card = build::Object(scene, hand, "card" + std::to_string(index + 1),
                                           {kCardSpacing * (static_cast<float>(index) - 2.0f), 0.0f, 0.0f});
  if (tappable) card->AddComponent<engine::BoxCollider2D>()->size = {kCardWidth, kCardHeight};
  engine::GameObject* container = build::Object(scene, &card->transform(), "container");
  engine::SpriteRenderer* f = build::Sprite(scene, &container->transform(), "cardFrame", frame, {0.0f, 0.0f, -0.02f},
                                            Color::White(), 0);
  f->sharedMaterial = card_art::FrameMaterial();
  // Only the renderer is switched off; the object stays active, so enabling the renderer is enough
  // to show the frame.
  f->SetEnabled(false);
  card->AddComponent<brassmoor::Card>();
}

engine::GameObject* BuildPlayerHand(engine::Scene& scene, engine::Transform* parent, glm::vec3 position,
                                    engine::Camera* cam) {
  engine::GameObject* hand = build::Object(scene, parent, "masterCardSet", position);
  engine::Transform* h = &hand->transform();
  for (int i = 0; i < 5; ++i) BuildHandCard(scene, h, i, true);
  build::Object(scene, h, "masterCardMarker", {0.0f, kCardHeight * 0.5f + 0.15f, 0.0f});
  build::Object(scene, h, "masterCardBtmMarker", {0.0f, -kCardHeight * 0.5f, 0.0f});
  BuildMsgBox(scene, h, 7.0f, 0.2f, false);
  auto* set = hand->AddComponent<brassmoor::CardSet>();
  set->cardType = brassmoor::CardSet::CardType::MasterCard;
  auto* scaler = hand->AddComponent<brassmoor::MasterCardsetScaler>();
  // Set after AddComponent returns, so nothing that runs while the component is being added can
  // use the camera.
  scaler->cam = cam;
  return hand;
}

void RegisterCardSetMould() {
  engine::Resources::RegisterMould("Moulds/cardSet", [](engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* hand = build::Object(scene, parent, "cardSet");
    for (int i = 0; i < 5; ++i) BuildHandCard(scene, &hand->transform(), i, false);
    BuildMsgBox(scene, &hand->transform(), 7.0f, 0.0f, true);
    hand->AddComponent<brassmoor::CardSet>()->cardType = brassmoor::CardSet::CardType::MultiCard;
    return hand;
  });
}

}  // namespace content
