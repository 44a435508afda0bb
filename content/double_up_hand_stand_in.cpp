/*
 * Runs a gamble's five cards, where index 0 is the dealer's and 1 to 4 are the ones to pick.
 * BuildDoubleUpHandStandIn creates the objects and fills each CardParts; from then on a card's
 * look follows from its stored suit, number and faceUp, which ShowFace turns into sprite, texts
 * and ink. Deal shuffles a deck and passes five codes to SetCards, which keeps each card lying as
 * it was. A tap goes the other way, from StandInCard past the freeze flag to the manager. ShowFace
 * replaces the ink, alpha included, so SetDim must follow a turn for dimmed texts to stay dim.
 */
#include "content/double_up_hand_stand_in.h"

#include <algorithm>

#include "catalogue/raw_data.h"
#include "content/build_helpers.h"
#include "content/double_up_content.h"
#include "core/data.h"
#include "core/game.h"
#include "engine/app/random.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/text_mesh.h"
#include "table/card_codes.h"
#include "table/double_up_manager.h"

namespace content {
namespace {

using engine::Color;

constexpr float kCardWidth = 2.5f;
constexpr float kCardHeight = 3.5f;
const Color kRed = Color::FromBytes(200, 30, 40);
const Color kBlack = Color::FromBytes(25, 25, 30);
const Color kWild = Color::FromBytes(170, 110, 10);
const Color kDim{0.45f, 0.45f, 0.45f, 1.0f};

// A suit word other than these four gives an empty string, so the card shows its rank above an
// empty line.
std::string SuitGlyph(const std::string& suit) {
  if (suit == "karo") return "\u2666";
  if (suit == "herz") return "\u2665";
  if (suit == "pik") return "\u2660";
  if (suit == "kreuz") return "\u2663";
  return "";
}

// The rank as a player reads it: marks dropped, the joker spelled out.
std::string RankLabel(const std::string& number) {
  // "J." becomes "J". A starred rank loses its star here, so code that needs to know about wild
  // cards must look at the raw number instead.
  std::string r;
  for (char c : number)
    if (c != '*' && c != '.') r += c;
  return r == "JOKER" ? "JOKER" : r;
}

}  // namespace

// The freeze flag is read on release, so a card frozen between press and release is not picked.
// Without a manager the tap does nothing.
void StandInCard::OnKey(bool isDown) {
  if (isDown || freeze) return;
  if (brassmoor::DoubleUpManager* m = brassmoor::DoubleUpManager::instance.get()) m->OnTapCard(id);
}

void DoubleUpHandStandIn::SetupHand() { TurnAllFaceDown(); }

void DoubleUpHandStandIn::SetFreeze(bool freeze) {
  for (size_t i = 0; i < cards.size(); ++i) {
    StandInCard* card = cards[i].card.get();
    if (!card) continue;
    // The dealer's card never takes taps.
    card->freeze = freeze || i == 0;
    // The flag guards the key path, which does not pass through the collider; switching the
    // collider off as well keeps a frozen card from catching the pointer.
    if (auto* c = card->gameObject().GetComponent<engine::BoxCollider2D>()) c->SetEnabled(!card->freeze);
  }
}

// Redraws one card from its stored codes. The texts are filled even for a face-down card, but
// their objects are switched off so that nothing shows over the back. Ids outside 0 to 4 are
// ignored, and parts that are gone are skipped.
void DoubleUpHandStandIn::ShowFace(int cardId, bool up) {
  if (cardId < 0 || cardId > 4) return;
  CardParts& c = cards[static_cast<size_t>(cardId)];
  c.faceUp = up;
  if (engine::SpriteRenderer* face = c.face.get()) face->sprite = DoubleUpSprite(up ? "duCardFace" : "duCardBack");
  // The star outranks the suit: a starred heart gets the wild ink, not red.
  const bool wild = c.number.find('*') != std::string::npos;
  const Color ink = wild ? kWild : (c.suit == "karo" || c.suit == "herz") ? kRed : kBlack;
  const std::string glyph = RankLabel(c.number) == "JOKER" ? "\u2605" : SuitGlyph(c.suit);
  if (engine::TextMesh* rank = c.rank.get()) {
    rank->gameObject().SetActive(up);
    // A "10" of "herz" reads 10 over a heart in the middle and 10 in the corner; a joker has its
    // word in the middle and a star in the corner.
    rank->text = RankLabel(c.number) == "JOKER" ? "JOKER" : RankLabel(c.number) + "\n" + glyph;
    rank->color = ink;
  }
  if (engine::TextMesh* corner = c.corner.get()) {
    corner->gameObject().SetActive(up);
    corner->text = RankLabel(c.number) == "JOKER" ? glyph : RankLabel(c.number);
    corner->color = ink;
  }
}

// This is a full reset between rounds: besides the turn it undoes the tint of SetDim, the
// narrowing of TurnCardSlow, the win frame and the selection text. The stored codes stay, so
// CardNumber still answers.
void DoubleUpHandStandIn::TurnAllFaceDown() {
  for (int i = 0; i < 5; ++i) {
    ShowFace(i, false);
    CardParts& c = cards[static_cast<size_t>(i)];
    if (c.face) {
      c.face->color = Color::White();
      c.face->transform().localScale = glm::vec3(1.0f);
    }
    if (c.frame) c.frame->gameObject().SetActive(false);
    if (c.select) c.select->gameObject().SetActive(false);
  }
}

void DoubleUpHandStandIn::SetDim(const std::array<bool, 5>& dim) {
  for (size_t i = 0; i < cards.size(); ++i) {
    // The face darkens through its tint at full opacity, while the texts fade through alpha and so
    // keep their red, black or wild ink.
    if (engine::SpriteRenderer* face = cards[i].face.get()) face->color = dim[i] ? kDim : Color::White();
    const float a = dim[i] ? 0.55f : 1.0f;
    if (cards[i].rank) cards[i].rank->color.a = a;
    if (cards[i].corner) cards[i].corner->color.a = a;
  }
}

void DoubleUpHandStandIn::Deal(int highestCardIndex) {
  const std::string game = brassmoor::Game::instance ? brassmoor::Game::instance->gameName : std::string();
  const brassmoor::card_codes::GameDeck deck = brassmoor::card_codes::BuildDeck(brassmoor::RawData::GetCardSet(game));
  std::vector<std::string> codes = deck.cardDeck;
  // A deck too small for a hand leaves the present cards untouched. The check also keeps size() -
  // 1 below from wrapping round on an empty deck.
  if (codes.size() < 5) return;
  // Fisher-Yates shuffle from the back: slot i swaps with a slot from 0 to i. The + 1 relies on
  // Range leaving out its upper bound.
  for (size_t i = codes.size() - 1; i > 0; --i)
    std::swap(codes[i], codes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(i) + 1))]);
  auto rankIndex = [&](const std::string& code) {
    return brassmoor::card_codes::GetIndexOfCardType(deck.cardNumbers,
                                                     brassmoor::card_codes::SplitCardCode(code).rank, false);
  };
  // The dealer's card is never of the highest rank while another is left.
  if (rankIndex(codes[0]) == highestCardIndex) {
    // The search starts at 5 so that the replacement comes from the undealt rest; the four cards
    // to pick from stay as shuffled, and the rejected card leaves the hand.
    for (size_t i = 5; i < codes.size(); ++i) {
      if (rankIndex(codes[i]) == highestCardIndex) continue;
      std::swap(codes[0], codes[i]);
      break;
    }
  }
  codes.resize(5);
  SetCards(codes);
}

void DoubleUpHandStandIn::SetCards(const std::vector<std::string>& codes) {
  // A list shorter than five changes the first cards and leaves the others as they are.
  for (size_t i = 0; i < cards.size() && i < codes.size(); ++i) {
    const auto parts = brassmoor::card_codes::SplitCardCode(codes[i]);
    cards[i].suit = std::string(parts.suit);
    cards[i].number = std::string(parts.rank);
    // Passing the card's own faceUp redraws it with the new code without revealing a card that
    // lies on its back.
    ShowFace(static_cast<int>(i), cards[i].faceUp);
  }
}

std::string DoubleUpHandStandIn::CardNumber(int cardId) const {
  if (cardId < 0 || cardId > 4) return {};
  return cards[static_cast<size_t>(cardId)].number;
}

void DoubleUpHandStandIn::TurnCard(int cardId) { ShowFace(cardId, true); }

void DoubleUpHandStandIn::TurnCardSlow(int cardId, float progress, bool start) {
  if (cardId < 0 || cardId > 4) return;
  CardParts& c = cards[static_cast<size_t>(cardId)];
  engine::SpriteRenderer* face = c.face.get();
  if (!face) return;
  // A card left open by an earlier round has to begin its turn from the back.
  if (start) ShowFace(cardId, false);
  // The card narrows to an edge and opens again showing its face.
  const float p = std::clamp(progress, 0.0f, 1.0f);
  // The face is swapped in at the narrowest point. Testing for "at least half" catches a frame
  // that jumps past 0.5, and faceUp keeps the swap from repeating.
  if (p >= 0.5f && !c.faceUp) ShowFace(cardId, true);
  // Progress 0.25 gives half width, 0.5 gives the floor of 0.02, 0.75 half width again and 1 the
  // full card. The floor keeps the scale from reaching zero.
  face->transform().localScale = {std::max(std::abs(1.0f - 2.0f * p), 0.02f), 1.0f, 1.0f};
}

void DoubleUpHandStandIn::ShowSelectText(int cardId) {
  if (cardId < 0 || cardId > 4) return;
  if (engine::TextMesh* select = cards[static_cast<size_t>(cardId)].select.get()) select->gameObject().SetActive(true);
}

void DoubleUpHandStandIn::ShowWin(int cardId) {
  if (cardId < 0 || cardId > 4) return;
  if (engine::SpriteRenderer* frame = cards[static_cast<size_t>(cardId)].frame.get())
    frame->gameObject().SetActive(true);
}

int DoubleUpHandStandIn::DrawSpeed() const {
  const brassmoor::Data* data = brassmoor::Data::instance.get();
  const int speed = data ? const_cast<brassmoor::Data*>(data)->LoadFromStashbook("drawSpeed", 3) : 3;
  // The clamp also protects RoundTurnTime, which uses the result as an array index.
  return std::clamp(speed, 0, 3);
}

float DoubleUpHandStandIn::RoundTurnTime() const {
  // One entry for each speed from 0 to 3. The fallback speed 3 takes no turning time at all.
  static constexpr float kTimes[] = {2.0f, 1.35f, 0.35f, 0.0f};
  return kTimes[DrawSpeed()];
}

engine::GameObject* BuildDoubleUpHandStandIn(engine::Scene& scene, engine::Transform* parent, glm::vec3 position) {
  engine::GameObject* root = build::Object(scene, parent, "doubleCardSet", position);
  auto* hand = root->AddComponent<DoubleUpHandStandIn>();
  // The picks stand at -2.2, 0.6, 3.4 and 6.2; the dealer's card at -6 is 3.8 from its neighbour
  // instead of 2.8.
  const float spacing = 2.8f;
  for (int i = 0; i < 5; ++i) {
    // The dealer's card stands a little apart from the four to pick from.
    const float x = i == 0 ? -6.0f : (static_cast<float>(i) - 1.0f) * spacing - 2.2f;
    engine::GameObject* card = build::Object(scene, &root->transform(), "card" + std::to_string(i), {x, 0.0f, 0.0f});
    auto& parts = hand->cards[static_cast<size_t>(i)];
    card->AddComponent<engine::BoxCollider2D>()->size = {kCardWidth, kCardHeight};
    parts.card = card->AddComponent<StandInCard>();
    parts.card->id = i;
    engine::Transform* c = &card->transform();
    parts.face = build::Sprite(scene, c, "face", DoubleUpSprite("duCardBack"), {0.0f, 0.0f, 0.0f}, Color::White(), 20);
    // Rank and corner hang under the face, so they narrow with it in TurnCardSlow; the win frame
    // and selection text hang under the card and keep their width.
    engine::Transform* f = &parts.face->transform();
    parts.rank = build::Text(scene, f, "rank", "", {0.0f, -0.15f, -0.01f}, 1.05f, kBlack,
                             engine::TextAnchor::MiddleCenter, true, false, 22);
    parts.corner = build::Text(scene, f, "corner", "", {-kCardWidth * 0.5f + 0.22f, kCardHeight * 0.5f - 0.35f, -0.01f},
                               0.48f, kBlack, engine::TextAnchor::MiddleLeft, true, false, 22);
    parts.frame = build::Sprite(scene, c, "winFrame", DoubleUpSprite("duCardFrame"), {0.0f, 0.0f, -0.02f},
                                Color::FromBytes(255, 205, 70), 23);
    parts.select = build::Text(scene, c, "txt_select", i == 0 ? "DEALER" : "PLAYER",
                               {0.0f, -kCardHeight * 0.5f - 0.45f, 0.0f}, 0.42f,
                               i == 0 ? Color::FromBytes(150, 190, 255) : Color::FromBytes(240, 200, 90),
                               engine::TextAnchor::MiddleCenter, true, false, 22);
  }
  // This also hides the win frames and selection texts just built. The hand then stays frozen
  // until SetFreeze(false).
  hand->TurnAllFaceDown();
  hand->SetFreeze(true);
  return root;
}

}  // namespace content
