/*
 * Registers two card designs, each as a sprite sheet painted piece by piece and a folder of moulds
 * for its faces. The moulds mostly hold empty renderers, named for their place on the card, while
 * the sheet holds the rank, suit and back pictures that differ by card or design. Pictures common
 * to both designs are kept in function statics, painted on first use and shared by the moulds.
 * Registration only stores callables; CardArtPieces lets a caller paint the shared pictures ahead
 * of the first mould.
 */
#include "content/card_designs.h"

#include <array>
#include <string>

#include "content/build_helpers.h"
#include "content/card_art.h"
#include "engine/app/resources.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"

namespace content {
namespace {

using engine::Color;

// These strings become part of the sprite names, such as "symbolBig_karo" or "number_10", so
// changing one renames its pictures.
const std::array<const char*, 4> kSuits{"karo", "herz", "pik", "kreuz"};
const std::array<const char*, 13> kRanks{"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};

// Sizes in world units of the pictures a design's sheet holds.
constexpr float kBigSymbol = 1.4f;
constexpr float kSmallSymbol = 0.5f;
constexpr float kRankW = 0.56f, kRankH = 0.74f;

// The name goes into both the sheet's path and the mould folder, so the two stay paired. The
// colours only affect the painted back, and the flag picks the layout in every mould that has two.
struct Design {
  const char* name;
  Color back, backAccent;
  bool large;  // the huge-index face
};
const std::array<Design, 2> kDesigns{{
    {"Basic", Color::FromBytes(140, 22, 34), Color::FromBytes(255, 220, 140), false},
    {"Large", Color::FromBytes(20, 52, 130), Color::FromBytes(170, 210, 255), true},
}};

// The design's sheet in pieces, one picture each.
std::vector<engine::Resources::SheetPiece> PlanSheet(const Design& d) {
  using Piece = engine::Resources::SheetPiece;
  using MakeSprite = std::function<std::shared_ptr<engine::Sprite>()>;
  // Four suits in two sizes, two extra small symbols, thirteen ranks and one back make 24 pieces
  // for a design.
  std::vector<Piece> pieces;
  // Wraps a painter as a piece that appends one sprite to the sheet; nothing is painted until the
  // piece runs. The piece owns its painter, so it can outlive this function, and the captured suit
  // and rank pointers refer to string literals, which live as long as the program.
  auto add = [&pieces](MakeSprite make) {
    pieces.push_back([make = std::move(make)](engine::SpriteSheet& sheet) { sheet.sprites.push_back(make()); });
  };
  for (const char* suit : kSuits) {
    add([suit] { return card_art::Suit(suit, 256, kBigSymbol, std::string("symbolBig_") + suit); });
    add([suit] { return card_art::Suit(suit, 128, kSmallSymbol, std::string("symbolSmall_") + suit); });
  }
  add([] { return card_art::Suit("wild", 128, kSmallSymbol, "symbolSmall_wild"); });
  add([] { return card_art::Suit("joker", 128, kSmallSymbol, "symbolSmall_joker"); });
  for (const char* rank : kRanks)
    add([rank] { return card_art::Rank(rank, kRankW, kRankH, std::string("number_") + rank, true); });
  // Captures a copy of the design, not the reference, because the piece runs after this function
  // has returned.
  add([d] { return card_art::Back(kCardWidth, kCardHeight, d.back, d.backAccent, "backside"); });
  return pieces;
}

// The pictures every design's moulds share, painted once on first use.
const std::shared_ptr<engine::Sprite>& FaceArt() {
  // Painted at the first call only; later calls return the same sprite, so all the moulds share
  // one picture.
  static const auto face = card_art::Face(kCardWidth, kCardHeight, "cardFace");
  return face;
}
const std::shared_ptr<engine::Sprite>& CourtPanelArt() {
  static const auto panel = card_art::CourtPanel(1.55f, 2.45f, "courtPanel");
  return panel;
}
const std::shared_ptr<engine::Sprite>& WildArt() {
  static const auto wild = card_art::WildBanner(2.1f, 0.62f, "wildBanner");
  return wild;
}
const std::shared_ptr<engine::Sprite>& JokerArt(bool large) {
  // Two separate statics, so asking for one joker does not paint the other.
  if (large) {
    static const auto jokerLarge = card_art::Joker(kCardWidth, kCardHeight, true, "jokerFaceLarge");
    return jokerLarge;
  }
  static const auto joker = card_art::Joker(kCardWidth, kCardHeight, false, "jokerFace");
  return joker;
}
const std::shared_ptr<engine::Sprite>& HeldArt() {
  static const auto held = card_art::Held(kCardWidth, kCardHeight, "held");
  return held;
}
const std::shared_ptr<engine::Sprite>& WasHeldArt() {
  static const auto wasHeld = card_art::WasHeld(kCardWidth, kCardHeight, "wasHeld");
  return wasHeld;
}
const std::shared_ptr<engine::Sprite>& DimArt() {
  static const auto dim = card_art::Dim(kCardWidth, kCardHeight, "dim");
  return dim;
}

// Makes a placeholder without a sprite: only name, place, scale, order and turn are set. The scale
// multiplies the size of the picture shown, so a 1.4 unit suit at 0.5 appears 0.7 high.
engine::SpriteRenderer* Part(engine::Scene& scene, engine::Transform* parent, const std::string& name, glm::vec2 at,
                             float scale, int order, float turn = 0.0f) {
  engine::SpriteRenderer* r = build::Sprite(scene, parent, name, nullptr, {at.x, at.y, 0.0f}, Color::White(), order);
  r->transform().localScale = glm::vec3(scale);
  if (turn != 0.0f) r->transform().SetLocalEulerAngles({0.0f, 0.0f, turn});
  return r;
}

// The root takes the mould's name and the face lies at order 0, so parts at orders 1 to 3 draw
// over it.
engine::GameObject* Background(engine::Scene& scene, engine::Transform* parent, const std::string& rootName) {
  engine::GameObject* root = build::Object(scene, parent, rootName);
  build::Sprite(scene, &root->transform(), "card_background", FaceArt(), glm::vec3(0.0f), Color::White(), 0);
  return root;
}

// The corner indices: rank over suit at the top left, and turned at the bottom
// right in the classic face. They sit in the strip an overlapped card shows.
void Indices(engine::Scene& scene, engine::Transform* t, bool large) {
  if (large) {
    Part(scene, t, "number_tl", {-0.84f, 1.08f}, 1.45f, 2);
    Part(scene, t, "symbolSmall_tl", {-0.84f, 0.16f}, 1.15f, 2);
    return;
  }
  // The offsets keep rank and suit just apart: a rank up to 0.74 high centred on 1.25 ends at
  // 0.88, and a 0.5 suit centred on 0.62 starts at 0.87.
  Part(scene, t, "number_tl", {-0.9f, 1.25f}, 1.0f, 2);
  Part(scene, t, "symbolSmall_tl", {-0.9f, 0.62f}, 1.0f, 2);
  // The same offsets negated and turned by 180 degrees, so the card reads the same upside down.
  Part(scene, t, "number_br", {0.9f, -1.25f}, 1.0f, 2, 180.0f);
  Part(scene, t, "symbolSmall_br", {0.9f, -0.62f}, 1.0f, 2, 180.0f);
}

void RegisterMoulds(const Design& d) {
  const std::string folder = std::string("Moulds/CardSets/") + d.name + "/";
  const bool large = d.large;
  // Registers one face under the design's folder, for example "Moulds/CardSets/Basic/DEFAULT_K".
  // The inner lambda copies the name and the fill function because it is called after this
  // function's locals are gone; a reference there would dangle.
  auto reg = [&](const std::string& mouldName, std::function<void(engine::Scene&, engine::Transform*)> fill) {
    engine::Resources::RegisterMould(folder + mouldName, [mouldName, fill](engine::Scene& scene, engine::Transform* parent) {
      engine::GameObject* root = Background(scene, parent, mouldName);
      fill(scene, &root->transform());
      return root;
    });
  };
  reg("DEFAULT", [large](engine::Scene& scene, engine::Transform* t) {
    Indices(scene, t, large);
    if (large)
      Part(scene, t, "symbolBig", {0.32f, -0.75f}, 0.95f, 1);
    else
      Part(scene, t, "symbolBig", {0.12f, -0.05f}, 1.0f, 1);
  });
  reg("DEFAULT_A", [large](engine::Scene& scene, engine::Transform* t) {
    Indices(scene, t, large);
    Part(scene, t, "symbolBig", large ? glm::vec2(0.32f, -0.75f) : glm::vec2(0.12f, -0.05f), large ? 1.05f : 1.3f, 1);
  });
  for (const char* court : {"J", "Q", "K"})
    reg(std::string("DEFAULT_") + court, [large](engine::Scene& scene, engine::Transform* t) {
      Indices(scene, t, large);
      // The large face has no room for a court panel beside its big index, so J, Q and K look like
      // a plain card there.
      if (large) {
        Part(scene, t, "symbolBig", {0.32f, -0.75f}, 0.95f, 1);
        return;
      }
      // The panel lies at order 1 with rank and suit above it at 2. It reaches 1.225 down from the
      // centre, and the suit, 0.7 high at -0.8, ends at -1.15, inside the frame.
      build::Sprite(scene, t, "panel", CourtPanelArt(), {0.12f, 0.0f, 0.0f}, Color::White(), 1);
      Part(scene, t, "number_big", {0.12f, 0.38f}, 1.6f, 2);
      Part(scene, t, "symbolBig", {0.12f, -0.8f}, 0.5f, 2);
    });
  reg("DEFAULT_WILD", [large](engine::Scene& scene, engine::Transform* t) {
    Indices(scene, t, large);
    Part(scene, t, "symbolBig", large ? glm::vec2(0.32f, -0.55f) : glm::vec2(0.12f, 0.3f), large ? 0.8f : 0.85f, 1);
    // Order 3 puts the banner on top. This matters in the large face, where the suit reaches down
    // to -1.11 and the banner up to -0.94, so they overlap.
    build::Sprite(scene, t, "wild", WildArt(), {large ? 0.25f : 0.12f, large ? -1.25f : -0.85f, 0.0f}, Color::White(), 3);
  });
  // Registered without the helper, since the joker picture covers the whole card and replaces the
  // white face and the indices.
  engine::Resources::RegisterMould(folder + "JOKER", [large](engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* root = build::Object(scene, parent, "JOKER");
    build::Sprite(scene, &root->transform(), "card_background", JokerArt(large), glm::vec3(0.0f),
                  Color::White(), 0);
    return root;
  });
  engine::Resources::RegisterMould(folder + "cardTemplate", [](engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* root = build::Object(scene, parent, "cardTemplate");
    engine::Transform* t = &root->transform();
    build::Sprite(scene, t, "held", HeldArt(), glm::vec3(0.0f));
    build::Sprite(scene, t, "wasHeld", WasHeldArt(), glm::vec3(0.0f));
    build::Sprite(scene, t, "dim", DimArt(), glm::vec3(0.0f));
    // Left without a sprite because the back depends on the design; its picture is the sheet's
    // "backside".
    build::Sprite(scene, t, "back", nullptr, glm::vec3(0.0f));
    return root;
  });
}

}  // namespace

// Uses the first design's colours, so reordering kDesigns changes it. This is a separate sprite
// from the "backside" in that design's sheet, though both have the same name.
std::shared_ptr<engine::Sprite> DefaultBackside() {
  static const auto back = card_art::Back(kCardWidth, kCardHeight, kDesigns[0].back, kDesigns[0].backAccent, "backside");
  return back;
}

void RegisterCardDesigns() {
  for (const Design& d : kDesigns) {
    engine::Resources::RegisterSpriteSheetPieces(std::string("SpriteSheets/cards/") + d.name, [d] { return PlanSheet(d); });
    RegisterMoulds(d);
  }
}

// Each entry calls one getter just to fill its static, so the work can be spread out and run in
// any order. A picture skipped here is still painted when first asked for.
std::vector<std::function<void()>> CardArtPieces() {
  return {[] { FaceArt(); },        [] { CourtPanelArt(); }, [] { WildArt(); },    [] { JokerArt(false); },
          [] { JokerArt(true); },   [] { HeldArt(); },       [] { WasHeldArt(); }, [] { DimArt(); },
          [] { DefaultBackside(); }};
}

}  // namespace content
