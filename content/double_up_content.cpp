/*
 * Draws the double-up's pictures, builds its popup with the dimmed background behind it, and feeds
 * the keyboard to an open gamble. RegisterDoubleUpContent must come first, because the builders
 * fetch their pictures by name from the registered sheet. BuildWorldPopups then assembles one
 * stage's tree from a table of positions per orientation and puts it all on the menu layer at the
 * end. At run time DoubleUpKeys reads the shared DoubleUpManager each frame, finds the hint and
 * the cards by the names given while building, and passes key presses on to the same widgets that
 * take taps.
 */
#include "content/double_up_content.h"

#include <functional>

#include "content/booster_video_menu.h"
#include "content/build_helpers.h"
#include "content/card_designs.h"
#include "content/card_hands.h"
#include "content/fill_camera_view.h"
#include "content/layers.h"
#include "content/paint.h"
#include "content/stage_layout.h"
#include "content/stage_sprites.h"
#include "core/helpers.h"
#include "engine/app/resources.h"
#include "engine/canvas/event_system.h"
#include "engine/input/box_collider_2d.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/text_mesh.h"
#include "menus/menu_button.h"
#include "menus/menus.h"
#include "presentation/enter_exit_stage.h"
#include "menus/on_key.h"
#include "table/card.h"
#include "table/card_set.h"
#include "table/double_up_card_set.h"
#include "table/double_up_manager.h"
#include "table/double_up_menu.h"
#include "table/double_up_win_field.h"

namespace content {
namespace {

using engine::Color;
using engine::Rect;
using engine::TextAnchor;

const Color kGold = Color::FromBytes(240, 200, 90);
const Color kSoft = Color::FromBytes(206, 232, 214);
constexpr float kPpu = layout::kPixelsPerUnit;

// Runs the painter at once on a fresh texture and calls Apply only after it, so the finished
// pixels are what gets handed over. The sprite covers the whole texture with its pivot in the
// middle. A zero border means a picture that is not sliced; a border is given in pixels.
std::shared_ptr<engine::Sprite> Make(const std::string& spriteName, int w, int h,
                                     const std::function<void(engine::Texture&)>& painter,
                                     glm::vec4 border = glm::vec4(0.0f)) {
  auto t = std::make_shared<engine::Texture>(w, h);
  t->name = spriteName;
  painter(*t);
  t->Apply();
  auto s = engine::Sprite::Create(t, Rect{0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f},
                                  kPpu, border);
  s->name = spriteName;
  return s;
}

// The box and the frames are painted white or light grey so that a renderer's colour can tint
// them, as the dark board fill and the ladder fields do. The 18 pixel border holds the whole
// rounded corner (1 pixel inset + 14 radius = 15) and leaves 48 - 2 × 18 = 12 pixels in the middle
// to stretch.
engine::SpriteSheet MakeSheet() {
  engine::SpriteSheet sheet;
  const glm::vec4 border(18.0f);
  sheet.sprites.push_back(Make("duBox", 48, 48, [](engine::Texture& t) {
    paint::FillRoundedBox(t, {1.0f, 1.0f, 46.0f, 46.0f}, 14.0f, Color::White(), Color{0.86f, 0.86f, 0.86f, 1.0f});
  }, border));
  sheet.sprites.push_back(Make("duFrame", 48, 48, [](engine::Texture& t) {
    paint::StrokeRoundedBox(t, {1.0f, 1.0f, 46.0f, 46.0f}, 14.0f, 3.0f, Color::White());
  }, border));
  // Same proportions as kCardWidth and kCardHeight, so a face at scale 1 covers one card; a change
  // of the card size has to be made here too. The casts drop any fraction of a pixel.
  const int w = static_cast<int>(2.5f * kPpu), h = static_cast<int>(3.5f * kPpu);
  const Rect card{2.0f, 2.0f, w - 4.0f, h - 4.0f};
  sheet.sprites.push_back(Make("duCardFace", w, h, [card](engine::Texture& t) {
    paint::FillRoundedBox(t, card, 14.0f, Color::White(), Color::FromBytes(236, 236, 230));
    paint::StrokeRoundedBox(t, card, 14.0f, 2.0f, Color::FromBytes(150, 150, 150));
  }));
  sheet.sprites.push_back(Make("duCardBack", w, h, [card](engine::Texture& t) {
    paint::FillRoundedBox(t, card, 14.0f, Color::FromBytes(150, 30, 40), Color::FromBytes(95, 15, 25));
    paint::StrokeRoundedBox(t, card, 14.0f, 5.0f, Color::White());
    const Rect inner{card.x + 14.0f, card.y + 14.0f, card.width - 28.0f, card.height - 28.0f};
    paint::StrokeRoundedBox(t, inner, 8.0f, 2.0f, Color{1.0f, 0.85f, 0.5f, 0.8f});
    paint::DrawTextCentered(t, "\u2660", card.x + card.width * 0.5f, card.y + card.height * 0.5f, 48,
                            engine::FontStyle::Normal, Color{1.0f, 0.85f, 0.5f, 0.85f});
  }));
  // Ten pixels larger than the card on each side. Both sprites have their pivot in the centre, so
  // the box, 3 pixels in from the texture's edge, runs 7 pixels outside the card's own texture and
  // surrounds the card without covering its face.
  sheet.sprites.push_back(Make("duCardFrame", w + 20, h + 20, [w, h](engine::Texture& t) {
    const Rect box{3.0f, 3.0f, static_cast<float>(w) + 14.0f, static_cast<float>(h) + 14.0f};
    paint::GlowRoundedBox(t, box, 18.0f, 6.0f, Color{1.0f, 1.0f, 1.0f, 0.5f});
    paint::StrokeRoundedBox(t, box, 18.0f, 5.0f, Color::White());
  }));
  return sheet;
}

// The numbers of one orientation's popup, in world units around the view's centre.
struct PopupLayout {
  glm::vec2 sizeRef;  // the board's size before the window decides
  float titleY, lowHighY, infoY, infoWidth;
  // Origin of the hand, not the middle of a card; the cards are laid out around it in
  // BuildDoubleUpHand.
  glm::vec2 cards;
  // Scales the whole hand, so the gaps between the cards shrink along with the cards.
  float cardScale;
  glm::vec2 stake, doubled;
  glm::vec2 ladder;  // the bottom field's centre
  float buttonsY;
  float doubleX, collectX, videoX;
  float hintY;
};

// The values are matched to the fields by position alone, so a field added to or moved within
// PopupLayout needs the same change in both lists. Heights have to stay within half the board: in
// portrait 17.6 / 2 = 8.8 leaves room for the title at 7.75 and the hint at -8.4. Portrait stacks
// the two amounts beside the ladder, landscape sets them side by side.
PopupLayout LayoutFor(bool portrait) {
  if (portrait)
    return {{14.6f, 17.6f}, 7.75f, 6.95f, 5.9f, 13.4f, {0.0f, 2.7f}, 0.72f, {3.75f, -1.3f}, {3.75f, -3.75f},
            {-3.6f, -5.55f}, -7.25f, -4.85f, 0.0f, 4.85f, -8.4f};
  return {{25.0f, 13.4f}, 5.95f, 5.2f, 4.3f, 23.0f, {-3.8f, 1.05f}, 0.95f, {-8.2f, -2.95f}, {-0.9f, -2.95f},
          {8.3f, -3.35f}, -5.05f, -9.3f, -4.5f, 0.3f, -6.1f};
}

// Fixes the last two arguments of build::Text for the popup's labels. BuildDoubleUpHand calls
// build::Text directly because its texts pass a different last value.
engine::TextMesh* Label(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                        const std::string& text, glm::vec3 pos, float em, Color color, bool bold = true,
                        TextAnchor anchor = TextAnchor::MiddleCenter) {
  return build::Text(scene, parent, name, text, pos, em, color, anchor, bold, false, 12);
}

brassmoor::MenuButton* Button(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                              const std::string& label, glm::vec3 pos) {
  engine::GameObject* go = build::Object(scene, parent, name, pos);
  // A third wider than the table's buttons, for the key in the label.
  const glm::vec2 size{layout::kButtonSize.x * 1.35f, layout::kButtonSize.y};
  // The tap box and the panel below take the same size, so the area that reacts is the area that
  // is drawn.
  go->AddComponent<engine::BoxCollider2D>()->size = size;
  build::Panel(scene, &go->transform(), "UnpressedButton", "panelGold", size, glm::vec3(0.0f), Color::White(), 8);
  Label(scene, &go->transform(), "txt", label, {0.0f, 0.0f, -0.1f}, 0.42f, kGold);
  return go->AddComponent<brassmoor::MenuButton>();
}

// A box with a caption above an amount.
engine::GameObject* AmountBox(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                              const std::string& caption, glm::vec3 pos) {
  engine::GameObject* box = build::Object(scene, parent, name, pos);
  engine::SpriteRenderer* bg = build::Sprite(scene, &box->transform(), "amountBg", StageSprite("displayFill"),
                                             {0.0f, 0.0f, 0.1f}, Color::White(), 5);
  // The stretch is put on the two background sprites and not on the box itself; otherwise the
  // caption and the amounts that callers add to the box would be distorted as well.
  bg->transform().localScale = {0.95f, 1.45f, 1.0f};
  build::Sprite(scene, &box->transform(), "amountBorder", StageSprite("displayBorder"), {0.0f, 0.0f, 0.05f},
                Color::White(), 6)
      ->transform()
      .localScale = {0.95f, 1.45f, 1.0f};
  Label(scene, &box->transform(), "caption", caption, {0.0f, 0.5f, 0.0f}, 0.36f, kGold);
  return box;
}

// Serves both the field built into the popup and the registered mould, so fields made either way
// have the same children under the same names.
engine::GameObject* BuildWinField(engine::Scene& scene, engine::Transform* parent) {
  engine::GameObject* field = build::Object(scene, parent, "winField");
  engine::Transform* f = &field->transform();
  engine::SpriteRenderer* bg = build::Panel(scene, f, "fieldBg", "panel", {3.0f, 0.8f}, glm::vec3(0.0f));
  // Replaces the panel's picture with the white box, which takes on whatever colour the renderer
  // is given.
  bg->sprite = DoubleUpSprite("duBox");
  bg->sortingOrder = 6;
  engine::SpriteRenderer* frame = build::Panel(scene, &bg->transform(), "border", "panel", {3.0f, 0.8f},
                                               {0.0f, 0.0f, -0.01f}, Color::FromBytes(90, 130, 105), 7);
  frame->sprite = DoubleUpSprite("duFrame");
  // The border is a child of the background, so this one call hides both; the number stays visible
  // because it hangs on the field itself.
  bg->gameObject().SetActive(false);
  engine::SpriteRenderer* ref = build::Sprite(scene, f, "fieldSizeRef", StageSprite("white"), glm::vec3(0.0f));
  // Scale is the wanted size divided by the sprite's own size: a sprite 0.5 units wide would get
  // 3.0 / 0.5 = 6. The clear colour below keeps this measuring sprite unseen while its object
  // stays active.
  ref->transform().localScale = {3.0f / ref->sprite->size().x, 0.8f / ref->sprite->size().y, 1.0f};
  ref->color = Color::Clear();
  Label(scene, f, "number", "0", {0.0f, 0.0f, -0.05f}, 0.42f, Color::White());
  field->AddComponent<brassmoor::DoubleUpWinField>();
  return field;
}

// The hand "doubleCardSet": the table's cards, the dealer's card set apart on
// the left, each with the selection text the gamble shows under it.
engine::GameObject* BuildDoubleUpHand(engine::Scene& scene, engine::Transform* parent, glm::vec3 position) {
  engine::GameObject* hand = build::Object(scene, parent, "doubleCardSet", position);
  engine::Transform* h = &hand->transform();
  for (int i = 0; i < 5; ++i) {
    BuildHandCard(scene, h, i, true);
    // Relies on BuildHandCard naming its cards from 1: index 0 gives "card1", the dealer's card.
    engine::Transform* card = h->Find("card" + std::to_string(i + 1));
    // Puts the dealer at -6.0 and the player's cards at -2.2, 0.6, 3.4 and 6.2. With cards 2.5
    // wide that leaves 0.3 between the player's cards and 1.3 next to the dealer's, and the row
    // stays nearly centred on the hand's origin.
    card->localPosition.x = i == 0 ? -6.0f : (static_cast<float>(i) - 1.0f) * 2.8f - 2.2f;
    // The hand puts the text's origin on the card's edge; it hangs below it.
    build::Text(scene, card, "txtSelect", i == 0 ? "DEALER" : "PLAYER", {0.0f, -kCardHeight * 0.5f, -0.1f}, 0.42f,
                i == 0 ? Color::FromBytes(150, 190, 255) : kGold, TextAnchor::UpperCenter, true, false, 22)
        ->gameObject()
        .SetActive(false);
  }
  hand->AddComponent<brassmoor::CardSet>()->cardType = brassmoor::CardSet::CardType::DoubleUpCard;
  hand->AddComponent<brassmoor::DoubleUpCardSet>();
  return hand;
}

// Builds one popup from the table of its orientation and leaves it switched off. The object names
// are part of the contract: DoubleUpKeys searches this tree for "hint" and for "card2" to "card5",
// so renaming one of them silently disconnects its key or its hint.
void BuildPopup(engine::Scene& scene, engine::Transform* container, bool portrait) {
  const PopupLayout l = LayoutFor(portrait);
  engine::GameObject* popup = build::Object(scene, container, "doubleUpMenu");
  // Its content opens a gamble whenever it is enabled: built switched off.
  popup->SetActive(false);
  engine::Transform* p = &popup->transform();
  popup->AddComponent<brassmoor::EnterExitStage>();

  engine::SpriteRenderer* board =
      build::Panel(scene, p, "board", "panelGold", l.sizeRef, {0.0f, 0.0f, 1.0f}, Color::White(), 0);
  // An opaque fill under the board's own (translucent) one: the table does not show through.
  build::Panel(scene, &board->transform(), "boardFill", "panel", l.sizeRef, {0.0f, 0.0f, 0.05f},
               Color::FromBytes(8, 30, 19), -1)
      ->sprite = DoubleUpSprite("duBox");
  // Carries the board's size in its scale, worked out as for the ladder field. Only the renderer
  // is disabled further down, so the object and its scale can still be read.
  engine::SpriteRenderer* sizeRef = build::Sprite(scene, p, "sizeRef", StageSprite("white"), {0.0f, 0.0f, 1.0f});
  sizeRef->transform().localScale = {l.sizeRef.x / sizeRef->sprite->size().x, l.sizeRef.y / sizeRef->sprite->size().y,
                                     1.0f};
  sizeRef->SetEnabled(false);

  engine::GameObject* header = build::Object(scene, p, "header");
  Label(scene, &header->transform(), "title", "DOUBLE  UP", {0.0f, l.titleY, 0.0f}, 0.8f, kGold);
  Label(scene, &header->transform(), "txt_lowHigh", "", {0.0f, l.lowHighY, 0.0f}, 0.36f, kSoft, false);

  engine::GameObject* container2 = build::Object(scene, p, "container");
  engine::Transform* c = &container2->transform();
  // A plain bar behind the info line, sized here for the board; the popup has
  // no gradient bars for the layout to stretch.
  engine::GameObject* infoBar = build::Object(scene, c, "infoBar", {0.0f, l.infoY, 0.5f});
  engine::SpriteRenderer* bar = build::Sprite(scene, &infoBar->transform(), "infoBarBg", StageSprite("white"),
                                              glm::vec3(0.0f), Color{0.0f, 0.0f, 0.0f, 0.35f}, 2);
  // The bar is a little narrower than the board: in portrait 13.4 against 14.6, which leaves 0.6
  // free on each side.
  bar->transform().localScale = {l.infoWidth / bar->sprite->size().x, 0.9f / bar->sprite->size().y, 1.0f};
  Label(scene, c, "txt_infoMaster", "Select a Card", {0.0f, l.infoY, 0.0f}, 0.5f, Color::White());

  // The scale acts on the offsets within the hand too. In landscape the dealer's card ends up at
  // -3.8 - 6.0 × 0.95 = -9.5 and the last player card at -3.8 + 6.2 × 0.95 = 2.09.
  BuildDoubleUpHand(scene, c, {l.cards.x, l.cards.y, 0.0f})->transform().localScale = glm::vec3(l.cardScale);

  engine::GameObject* stake = AmountBox(scene, c, "newWinDisplay", "AT STAKE", {l.stake.x, l.stake.y, 0.0f});
  Label(scene, &stake->transform(), "newWinText", "0", {0.0f, -0.2f, 0.0f}, 0.7f, Color::White());
  // Stands in exactly the same place as the stake's number, so it starts hidden to keep the two
  // from overlapping.
  Label(scene, &stake->transform(), "txt_noWin", "NO WIN", {0.0f, -0.2f, 0.0f}, 0.7f, Color::FromBytes(150, 190, 255))
      ->gameObject()
      .SetActive(false);
  // The box's own caption is left empty because the visible one hangs on the amount. There it sits
  // at -0.2 + 0.7 = 0.5, the height at which AmountBox puts its caption.
  engine::GameObject* doubled = AmountBox(scene, c, "doubleUpDisplay", "", {l.doubled.x, l.doubled.y, 0.0f});
  engine::TextMesh* twice = Label(scene, &doubled->transform(), "doubleWinText", "0", {0.0f, -0.2f, 0.0f}, 0.7f,
                                  Color::White());
  // The caption is the amount's first child, so it fades with it.
  Label(scene, &twice->transform(), "caption2", "NEXT WIN", {0.0f, 0.7f, 0.0f}, 0.36f, kGold);

  engine::GameObject* ladder = build::Object(scene, c, "ladder", {l.ladder.x, l.ladder.y, 0.0f});
  // Only one field is built here; the manager receives the mould for further ones in
  // ConfigureDoubleUpManager.
  BuildWinField(scene, &ladder->transform());

  // The buttons are the popup's own children: their keys carry its name.
  engine::GameObject* footer = build::Object(scene, p, "footer");
  engine::Transform* f = &footer->transform();
  // Double, collect and close each end a step of the gamble: of several pressed
  // in one frame only the first acts.
  Button(scene, p, "DoubleAgainButton", "DOUBLE  [Space]", {l.doubleX, l.buttonsY, 0.0f})->changesPhase = true;
  Button(scene, p, "CollectDoubleButton", "COLLECT  [C]", {l.collectX, l.buttonsY, 0.0f})->changesPhase = true;
  // Shares its position with the collect button and therefore starts hidden; showing both would
  // stack them.
  brassmoor::MenuButton* close = Button(scene, p, "MenuCloseButton", "CLOSE  [Esc]", {l.collectX, l.buttonsY, 0.0f});
  close->changesPhase = true;
  close->gameObject().SetActive(false);
  // Starts hidden, and while it is hidden the V key does nothing, since DoubleUpKeys skips buttons
  // that are not active.
  Button(scene, p, "VideoButtonDouble", "\u25b6  SURE WIN  [V]", {l.videoX, l.buttonsY, 0.0f})
      ->gameObject()
      .SetActive(false);
  Label(scene, f, "hint", "Click a card or press 1 \u2013 4 to pick", {0.0f, l.hintY, 0.0f}, 0.34f,
        Color{kSoft.r, kSoft.g, kSoft.b, 0.75f}, false);

  popup->AddComponent<brassmoor::DoubleUpMenu>();
}

}  // namespace

void RegisterDoubleUpContent() {
  engine::Resources::RegisterSpriteSheet(kDoubleUpSheet, MakeSheet);
  engine::Resources::RegisterMould(kWinFieldMould, [](engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* field = BuildWinField(scene, parent);
    // A field made from the mould is created apart from BuildWorldPopups and misses the layer pass
    // made there, so it gets the menu layer here.
    brassmoor::Helpers::SetLayerInChildren(field, StageLayers().menu, true);
    return field;
  });
}

// Returns null when the sheet itself cannot be loaded, as well as for a name it lacks. The
// builders above assign the result without a check.
std::shared_ptr<engine::Sprite> DoubleUpSprite(const std::string& spriteName) {
  auto sheet = engine::Resources::LoadSpriteSheet(kDoubleUpSheet);
  return sheet ? sheet->Find(spriteName) : nullptr;
}

// Builds the background first, then the popups inside their container, and only then the Menus
// component, which is given both. The returned root is the stage's "Menus" object.
engine::GameObject* BuildWorldPopups(engine::Scene& scene, engine::Transform* stageRoot, engine::Camera* menuCamera,
                                     bool portrait) {
  engine::GameObject* root = build::Object(scene, stageRoot, "Menus");
  engine::Transform* r = &root->transform();

  engine::SpriteRenderer* dim = build::Sprite(scene, r, "dimBackground", StageSprite("white"), {0.0f, 0.0f, 20.0f},
                                              Color{0.0f, 0.02f, 0.01f, 0.6f}, -20);
  auto* fill = dim->gameObject().AddComponent<FillCameraView>();
  fill->camera = menuCamera;
  // The sprite may be stretched differently in width and height, so it can cover a view of any
  // shape.
  fill->keepAspect = false;
  // Falls back to 1 by 1 when the white sprite is missing, so the base size is never zero here.
  fill->baseSize = dim->sprite ? dim->sprite->size() : glm::vec2(1.0f);
  auto* dimTween = dim->gameObject().AddComponent<brassmoor::EnterExitStage>();
  const engine::Transform& d = dim->transform();
  // Start and end share position, rotation and scale and differ only in alpha, 0 against 0.6, so
  // the background fades without moving. In the two flag calls that follow, only the fourth flag
  // is true, the place the colour has among these arguments.
  dimTween->SetStartConditions(d.position(), d.rotation(), d.localScale, Color{0.0f, 0.02f, 0.01f, 0.0f});
  dimTween->SetEndConditions(d.position(), d.rotation(), d.localScale, Color{0.0f, 0.02f, 0.01f, 0.6f});
  dimTween->SetBooleanConditionsForShow(false, false, false, true);
  dimTween->SetBooleanConditionsForHide(false, false, false, true, false);
  dimTween->SetMaxBlendTime(0.0f, 0.3f, -1.0f, 0.3f);

  engine::GameObject* container = build::Object(scene, r, "menuContainer");
  BuildPopup(scene, &container->transform(), portrait);
  BuildBoosterVideoMenu(scene, &container->transform());

  auto* menus = root->AddComponent<brassmoor::Menus>();
  menus->dimBackground = dimTween;
  menus->menuContainer = container;
  // Sits on the root and not on the popup, so that its Update is not tied to the popup being
  // switched on. That is what lets it drop a remembered Escape press after the popup has closed.
  root->AddComponent<DoubleUpKeys>();
  // Has to stay after the builders, because it reaches only what already hangs under the root.
  // Anything added later must set its layer itself, as the ladder field's mould does.
  brassmoor::Helpers::SetLayerInChildren(root, StageLayers().menu, true);
  return root;
}

// Gives the ladder three looks: a plain field, the field just won and the next one to reach. No
// border colour is set here for the plain look, so the manager keeps its own.
void ConfigureDoubleUpManager(brassmoor::DoubleUpManager& m) {
  m.wfcBg_unselected = Color::FromBytes(16, 44, 29);
  m.wfcNumber_unselected = Color::FromBytes(120, 150, 132);
  m.wfcBg_win = Color::FromBytes(196, 132, 16);
  m.wfcBorder_win = Color::FromBytes(255, 222, 120);
  m.wfcNumber_win = Color::White();
  m.wfcBg_nextDoubleUp = Color::FromBytes(30, 110, 70);
  m.wfcBorder_nextDoubleUp = Color::FromBytes(150, 240, 180);
  m.wfcNumber_nextDoubleUp = Color::White();
  // Looks the mould up by name, so RegisterDoubleUpContent must have run by now.
  m.winFieldMould = engine::Resources::Load(kWinFieldMould);
}

// ---------------------------------------------------------------- keys

void DoubleUpKeys::Update() {
  using engine::Input;
  using engine::KeyCode;
  brassmoor::DoubleUpManager* manager = brassmoor::DoubleUpManager::instance.get();
  // A canvas popup over the gamble (help, options) has the keys meanwhile.
  const engine::EventSystem* canvas = engine::EventSystem::instance.get();
  // The order of the tests matters: each pointer is checked before the next test reads through it.
  if (!manager || !manager->isOpen() || !manager->menu || !manager->menu->activeInHierarchy() ||
      (canvas && canvas->navigationRoot)) {
    // Forgets a press whose release has not come yet. If Escape closes the popup while the key is
    // still held, letting go of it later must not reach a button of the next gamble.
    escapeTarget_.reset();
    return;
  }
  // The search through the popup's tree runs only while no hint is held; after that the reference
  // is reused every frame.
  if (!hint_) {
    engine::Transform* hint = brassmoor::Helpers::GetTransformByName(&manager->menu->transform(), "hint", true, true);
    hint_ = hint ? &hint->gameObject() : nullptr;
  }
  if (engine::GameObject* hint = hint_.get()) {
    const bool picking = manager->gameState == brassmoor::DoubleUpManager::GameState::Draw;
    // Switches the hint only when its state really changes, not on every frame of the gamble.
    if (hint->activeSelf() != picking) hint->SetActive(picking);
  }
  // Used for Escape alone, which has to know beforehand whether a button will respond so that it
  // can choose another. The other keys leave the on/off question to the button's OnKey.
  auto usable = [](const engine::Ref<brassmoor::MenuButton>& b) {
    return b && b->gameObject().activeInHierarchy() && b->on;
  };
  // Forwards press and release separately, as a tap has both. A button with a single key passes
  // that key twice.
  auto key = [](const engine::Ref<brassmoor::MenuButton>& b, KeyCode k1, KeyCode k2) {
    brassmoor::MenuButton* button = b.get();
    if (!button || !button->gameObject().activeInHierarchy()) return;
    if (Input::GetKeyDown(k1) || Input::GetKeyDown(k2)) button->OnKey(true);
    if (Input::GetKeyUp(k1) || Input::GetKeyUp(k2)) button->OnKey(false);
  };
  // The order of these calls counts when several keys fall in one frame: double is reached before
  // collect, and collect before the video and Escape.
  key(manager->doubleButton, KeyCode::Space, KeyCode::Return);
  key(manager->collectButton, KeyCode::C, KeyCode::C);
  key(manager->videoButton, KeyCode::V, KeyCode::V);  // the video's sure win
  if (Input::GetKeyDown(KeyCode::Escape)) {
    // The target is chosen once, at the press. If collect is usable then, the release also goes to
    // collect, even if close has meanwhile appeared in its place. With neither usable the
    // reference is empty and Escape does nothing.
    escapeTarget_ = usable(manager->collectButton) ? manager->collectButton
                    : usable(manager->closeButton) ? manager->closeButton
                                                   : engine::Ref<brassmoor::MenuButton>();
    if (escapeTarget_) escapeTarget_->OnKey(true);
  }
  if (Input::GetKeyUp(KeyCode::Escape) && escapeTarget_) {
    escapeTarget_->OnKey(false);
    escapeTarget_.reset();
  }
  static constexpr KeyCode kPick[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4};
  // Acts on the release only, without sending a press first. Key 3 has i = 2 and so reaches
  // "card4", the player's third card.
  for (int i = 0; i < 4; ++i) {
    if (!Input::GetKeyUp(kPick[i])) continue;
    // The card takes the key as it takes a tap (its click, the pick), not while frozen.
    // Key n is the player's n-th card, card id n; the dealer's card is "card1".
    engine::Transform* card = brassmoor::Helpers::GetTransformByName(&manager->menu->transform(),
                                                                     "card" + std::to_string(i + 2), true, true);
    if (!card) break;
    // The card is not asked for one particular type: every component that implements KeyTarget
    // receives the release.
    for (const auto& component : card->gameObject().components())
      if (auto* target = dynamic_cast<brassmoor::KeyTarget*>(component.get())) target->OnKey(false);
    // At most one card is picked per frame; when two number keys are released together, the lower
    // one wins.
    break;
  }
}

}  // namespace content
