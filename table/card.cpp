/*
 * Shows one playing card as a stack of sprites and handles its turning, holding, win marking and
 * taps. Setup builds the images according to the kind of the parent CardSet, SetCard picks the
 * face, and TurnCard or TurnCardSlow opens the card. Closing runs through Reset, which brings back
 * the neutral look. Only cards of a MasterCard set get the held marks; a tap on one flips its hold
 * and reports the face to CardManager. Depth changes are counted from startLocalPos, so repeated
 * calls do not add up.
 */
#include "table/card.h"

#include "catalogue/paytable_manager.h"
#include "core/audio_manager.h"
#include "core/data.h"
#include "engine/app/log.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/renderer.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/scene.h"
#include "engine/text/text_mesh.h"
#include "table/card_manager.h"
#include "table/card_set.h"
#include "table/sprite_create_test.h"

namespace brassmoor {
namespace {

// How far each image lies above the card (towards the viewer).
constexpr float kHeldLift = 0.05f, kDimLift = 0.1f, kBackLift = -0.01f, kFaceLift = 0.0f;
// A held card lifts by this much.
constexpr float kHoldLift = 0.1f;

void PlayClip(const char* clip) {
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(clip, -1.0f);
}

// Without a CardManager the speed is 3, and the turning sounds stay silent, since they play only
// at speeds 0 and 1.
int DrawSpeed() {
  const CardManager* m = CardManager::instance.get();
  return m ? m->drawSpeed() : 3;
}

engine::Color Grey(float v, float a = 1.0f) { return {v, v, v, a}; }

void Show(engine::Renderer* r, bool on) {
  if (r) r->SetEnabled(on);
}

}  // namespace

bool Card::IsMaster() const { return HandKind() == static_cast<int>(CardSet::CardType::MasterCard); }

// A card without a parent set reports kind 0.
int Card::HandKind() const {
  const CardSet* set = parentCardSet.get();
  return set ? static_cast<int>(set->cardType) : 0;
}

engine::SpriteRenderer* Card::MakeImage(const std::string& imageName, float lift) {
  engine::GameObject* go = gameObject().scene().CreateObject(imageName, &transform());
  // The table's hands draw on "overlay", the popups' hands (the double-up's
  // row, the help pages' examples) on "menu", which only the popups' camera sees.
  const int kind = HandKind();
  const bool onTable = kind == static_cast<int>(CardSet::CardType::MultiCard) || IsMaster();
  go->layer = engine::LayerMask::Define(onTable ? "overlay" : "menu");
  // Smaller z is nearer to the viewer: the dim image lands at -0.1, above the held mark at -0.05,
  // while the back's negative lift puts it at 0.01, behind the face.
  go->transform().localPosition = {0.0f, 0.0f, -lift};
  auto* sr = go->AddComponent<engine::SpriteRenderer>();
  if (IsMaster()) sr->sortingOrder -= 1;
  // The move keeps the world position, so the lift set above survives. The back stays directly
  // under the card because TurnCard switches the container off when the card is face down, and the
  // back has to show just then.
  if (engine::GameObject* c = container.get(); c && imageName != "back") go->transform().SetParent(&c->transform(), true);
  return sr;
}

void Card::Setup(CardSet* parent) {
  // Has to come first: MakeImage and IsMaster below read the kind of hand from the parent.
  parentCardSet = parent;
  const std::string& n = gameObject().name;
  // The last character of the name gives a position counted from zero: a name ending in 3 gives id
  // 2. Only one digit is read.
  id = n.empty() ? 0 : (n.back() - '0') - 1;
  startLocalPos = transform().localPosition;
  if (engine::Transform* c = transform().Find("container")) {
    // Stored before the images are made, since MakeImage puts them under the container.
    container = &c->gameObject();
    if (engine::Transform* f = c->Find("cardFrame")) cardFrame = f->gameObject().GetComponent<engine::Renderer>();
  } else {
    engine::Log::Warning(n + " no container");
    for (engine::Transform* child : transform().children()) engine::Log::Warning("child... " + child->name());
    engine::Log::Warning(n + " ...............");
  }
  if (engine::Transform* t = transform().Find("txtSelect")) txtSelect = t->gameObject().GetComponent<engine::TextMesh>();
  cardSprite = MakeImage("cardSprite", kFaceLift);
  backside = MakeImage("back", kBackLift);
  cardDim = MakeImage("dim", kDimLift);
  if (IsMaster()) {
    holdTxt = MakeImage("held", kHeldLift);
    wasHold = MakeImage("wasHeld", kHeldLift);
    holdTxt->SetEnabled(false);
  }
  cardDim->SetEnabled(true);
  backside->SetEnabled(true);
  // Cards of an InfoCard set start open, the others face down; closing also runs Reset, which
  // hides the dim image enabled above.
  TurnCard(HandKind() == static_cast<int>(CardSet::CardType::InfoCard), true, false, false);
}

std::shared_ptr<engine::Sprite> Card::FaceSprite() const {
  SpriteCreateTest* faces = SpriteCreateTest::instance.get();
  if (!faces || number.empty()) return nullptr;
  // Jokers are looked up without a suit. Otherwise a starred two uses the wild face of its suit:
  // suit and "2*" ask for "WILD", while a plain "2" asks for "2".
  if (number.rfind("JOKER", 0) == 0) return faces->GetSpriteByCardValue("", number);
  if (number[0] == '2' && wild) return faces->GetSpriteByCardValue(cardType, "WILD");
  return faces->GetSpriteByCardValue(cardType, number);
}

void Card::SetCard(const std::string& suit, const std::string& rank) {
  // A star anywhere in the rank marks the card as wild; the star stays in number.
  wild = rank.find('*') != std::string::npos;
  cardType = suit;
  number = rank;
  if (engine::SpriteRenderer* face = cardSprite.get()) face->sprite = FaceSprite();
}

void Card::TurnCard(bool on, bool resetHold, bool textSelectOn, bool playSoundFx) {
  isOpen = on;
  const int speed = DrawSpeed();
  if ((speed == 0 || speed == 1) && playSoundFx && !hold) PlayClip("THUD_Bright_01_mono");
  // Half turns about x and y together equal a half turn about z, so a closed card lies as
  // TurnCardSlow has it at factor 0.
  transform().SetLocalEulerAngles(on ? glm::vec3(0.0f) : glm::vec3(180.0f, 180.0f, 0.0f));
  if (engine::SpriteRenderer* b = backside.get()) b->gameObject().SetActive(!on);
  if (engine::GameObject* c = container.get()) c->SetActive(on);
  EnableTextSelect(textSelectOn);
  // Only closing resets the card; opening leaves hold, tint and marks as they are, and resetHold
  // has no effect then.
  if (!on) Reset(resetHold);
}

void Card::Reset(bool resetHold) {
  Show(cardFrame.get(), false);
  Show(cardDim.get(), false);
  if (engine::SpriteRenderer* f = cardSprite.get()) f->color = engine::Color::White();
  if (engine::SpriteRenderer* b = backside.get()) b->color = engine::Color::White();
  if (IsMaster()) {
    // With resetHold false the hold flag survives, though the card is still put back to its
    // resting depth below.
    if (resetHold) HoldCard(false);
    if (engine::SpriteRenderer* h = holdTxt.get()) h->color = engine::Color::White();
    if (engine::SpriteRenderer* w = wasHold.get()) {
      w->color = Grey(1.0f, 0.0f);
      w->SetEnabled(false);
    }
    SetZ(startLocalPos.z);
  }
}

// Called repeatedly with cardFactor going from 0 to 1. The first call needs isStart, which opens
// the card and switches on the container with the face in it.
void Card::TurnCardSlow(float cardFactor, bool isStart, bool isDraw) {
  const int speed = DrawSpeed();
  if (isStart) {
    isOpen = true;
    if (engine::GameObject* c = container.get()) c->SetActive(true);
    Show(cardFrame.get(), false);
    EnableTextSelect(false);
    if (speed == 0 || speed == 1) PlayClip(hold ? "UI_Click_Cut_mono" : "0028_card_foley_04");
  }
  // Fast at first, slow at the end: factor 0.5 gives a = 0.75, so the card stands at 45 degrees
  // with the face at 0.75 brightness and the back at 0.25.
  const float a = 1.0f - (1.0f - cardFactor) * (1.0f - cardFactor);
  // A held card does not turn during the draw. Instead its "held" mark fades out, "wasHeld" fades
  // in and the card sinks back.
  if (!(isDraw && hold)) {
    transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f - 180.0f * a});
    if (engine::SpriteRenderer* f = cardSprite.get()) f->color = Grey(a);
    if (engine::SpriteRenderer* b = backside.get()) {
      b->color = Grey(1.0f - a);
      // Turned all the way the face covers the back: it need not be drawn.
      if (cardFactor >= 1.0f) b->gameObject().SetActive(false);
    }
  } else if (IsMaster()) {
    if (engine::SpriteRenderer* w = wasHold.get()) {
      w->SetEnabled(true);
      w->color = Grey(1.0f, a);
    }
    if (engine::SpriteRenderer* h = holdTxt.get()) h->color = Grey(1.0f, 1.0f - a);
    if (engine::SpriteRenderer* d = cardDim.get()) {
      const CardManager* m = CardManager::instance.get();
      engine::Color c = m ? m->holdColor : engine::Color::Clear();
      c.a *= cardFactor;
      d->color = c;
    }
    // Starts at the full lift of 0.1 and ends at rest: at a = 0.75 the card is still 0.025 above
    // its start.
    SetZ(startLocalPos.z - kHoldLift + kHoldLift * a);
  }
}

// Held cards stay open and show "wasHeld" at full strength; the others close and lose any hold
// state.
void Card::TurnNonHoldCards() {
  if (hold) {
    if (engine::SpriteRenderer* w = wasHold.get()) {
      w->SetEnabled(true);
      w->color = engine::Color::White();
    }
  } else {
    TurnCard(false, true, false, false);
  }
}

// The flag is kept for every kind of card, but only master cards show the hold and tell
// CardManager.
void Card::HoldCard(bool holdThis) {
  hold = holdThis;
  if (IsMaster()) SetHold(holdThis);
}

void Card::SetHold(bool holdThis) {
  if (IsMaster())
    if (CardManager* m = CardManager::instance.get()) m->SetHold(holdThis);
  if (engine::SpriteRenderer* h = holdTxt.get()) h->SetEnabled(holdThis);
  if (engine::SpriteRenderer* d = cardDim.get()) {
    d->SetEnabled(holdThis);
    if (holdThis)
      if (const CardManager* m = CardManager::instance.get()) d->color = m->holdColor;
  }
  SetZ(holdThis ? startLocalPos.z - kHoldLift : startLocalPos.z);
}

void Card::ShowWin(bool isWin, const std::string& winType) {
  // A losing or winning card must be visible to be marked, so a closed one is opened first.
  if (!isOpen) TurnCard(true, false, false, false);
  if (isWin) {
    Show(cardDim.get(), false);
    Show(cardFrame.get(), true);
    const PaytableManager* pay = PaytableManager::instance.get();
    // The colour goes into the shared material, so every frame using that material changes with
    // it.
    if (!winType.empty() && pay && pay->rawData)
      if (engine::Renderer* frame = cardFrame.get(); frame && frame->sharedMaterial)
        frame->sharedMaterial->color = pay->rawData->GetWinColor(winType);
  } else {
    SetDim(true);
  }
  if (IsMaster()) {
    SetZ(startLocalPos.z);
    Show(holdTxt.get(), false);
    if (engine::SpriteRenderer* w = wasHold.get()) {
      w->color = engine::Color::White();
      // After the round the mark shows which cards the player had kept.
      w->SetEnabled(hold);
    }
  }
}

// Uses the same image as the hold, but with loseColor; whichever of SetHold and SetDim ran last
// decides the colour.
void Card::SetDim(bool dim) {
  engine::SpriteRenderer* d = cardDim.get();
  if (!d) return;
  d->SetEnabled(dim);
  if (dim)
    if (const CardManager* m = CardManager::instance.get()) d->color = m->loseColor;
}

void Card::SetWinColor(const engine::Color& color) {
  if (engine::Renderer* frame = cardFrame.get()) frame->material().color = color;
}

engine::Color Card::GetSelectTextColor() const {
  const engine::TextMesh* t = txtSelect.get();
  return t ? t->color : engine::Color::White();
}

void Card::EnableTextSelect(bool on) {
  if (engine::TextMesh* t = txtSelect.get()) t->gameObject().SetActive(on);
}

// A null sprite means face down, and closing this way also clears the hold.
void Card::SetCardSprite(std::shared_ptr<engine::Sprite> sprite) {
  if (sprite) {
    if (!isOpen) TurnCard(true, true, false, false);
    if (engine::SpriteRenderer* f = cardSprite.get()) f->sprite = std::move(sprite);
  } else if (isOpen) {
    TurnCard(false, true, false, false);
  }
}

void Card::UpdateCardSetDesign() {
  SpriteCreateTest* faces = SpriteCreateTest::instance.get();
  if (!faces) return;
  // A card with no number yet keeps its face image as it is, while the other images still take the
  // new design.
  if (!number.empty())
    if (engine::SpriteRenderer* f = cardSprite.get()) f->sprite = FaceSprite();
  if (engine::SpriteRenderer* b = backside.get()) b->sprite = faces->GetSpriteByCardValue("", "back");
  if (engine::SpriteRenderer* d = cardDim.get()) d->sprite = faces->GetSpriteByCardValue("", "dim");
  if (engine::SpriteRenderer* h = holdTxt.get()) h->sprite = faces->GetSpriteByCardValue("", "held");
  if (engine::SpriteRenderer* w = wasHold.get()) w->sprite = faces->GetSpriteByCardValue("", "wasHeld");
}

// Suit, number and wild stay, so UpdateCardSetDesign can look the face up again afterwards.
void Card::ClearCardSetDesign() {
  for (engine::SpriteRenderer* r : {cardSprite.get(), backside.get(), cardDim.get(), holdTxt.get(), wasHold.get()})
    if (r) r->sprite = nullptr;
}

// Width and height are measured on the back image and are 0 before Setup has made it.
float Card::GetCardWidth() const {
  const engine::SpriteRenderer* b = backside.get();
  return b ? b->bounds().size().x : 0.0f;
}

float Card::GetCardHeight() const {
  const engine::SpriteRenderer* b = backside.get();
  return b ? b->bounds().size().y : 0.0f;
}

void Card::SetFreeze(bool frozen) {
  freeze = frozen;
  EnableCollider(!frozen);
}

void Card::EnableCollider(bool on) {
  if (auto* c = gameObject().GetComponent<engine::BoxCollider2D>()) c->SetEnabled(on);
}

void Card::OnPointerDown() { Tap(); }

// Keys act on release, the pointer on press.
void Card::OnKey(bool isDown) {
  // A frozen card takes no tap (its collider is off); a key must not get round that.
  if (!isDown && !freeze) Tap();
}

void Card::Tap() {
  if (Data::isDebug) engine::Log::Info(gameObject().name + " mouse down ");
  const int kind = HandKind();
  if (kind == static_cast<int>(CardSet::CardType::DoubleUpCard)) {
    PlayClip("UI_Click_Aftertap_mono");
    return;  // the double-up takes its picks itself
  }
  CardManager* m = CardManager::instance.get();
  // Holding is possible only on a master card while the game waits for the draw; other taps end
  // here without a sound.
  if (kind != static_cast<int>(CardSet::CardType::MasterCard) || !m ||
      m->gameState != CardManager::GameState::WAIT_FOR_DRAW)
    return;
  PlayClip("UI_Click_Aftertap_mono");
  HoldCard(!hold);
  // hold has already been flipped: a newly held card passes its face, a released one passes null.
  m->SetMultiHold(id, hold ? FaceSprite() : nullptr);
}

}  // namespace brassmoor
