/*
 * Builds a hand from its child objects, deals it from a private deck and reports its cards as text
 * codes for the evaluation. Setup finds the cards and the label box; Init then places the cards,
 * but does nothing until CardManager reports the card design ready. Mischen refills spielCardDeck,
 * and Geben and the double-up deal draw from what is left there, so a draw relies on an earlier
 * shuffle. SetWin stores the evaluation in the fields from which the win presentation runs.
 * cardType decides which hands register with the manager and which get their cards spread out.
 */
#include "table/card_set.h"

#include <algorithm>

#include "core/data.h"
#include "core/helpers.h"
#include "core/post_man.h"
#include "engine/app/log.h"
#include "engine/app/random.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/text/text_mesh.h"
#include "presentation/msg_box.h"
#include "table/card.h"
#include "table/card_codes.h"
#include "table/card_manager.h"
#include "table/master_cardset_scaler.h"

namespace brassmoor {

// Only a master hand announces itself to the manager here; the other types have to be set up by
// their owner. Setup runs even when the registration is turned down, Init only when it succeeds,
// with the default card distance and faces off.
void CardSet::OnEnable() {
  if (cardType != CardType::MasterCard) return;
  CardManager* manager = CardManager::instance.get();
  if (!manager) return;
  const bool registered = manager->RegisterMasterCardSet(this);
  if (!setupDone) Setup(1);
  if (registered) Init(-1.0f, true, 0, -1.0f);
}

void CardSet::OnDestroy() {
  if (cardType != CardType::MasterCard) return;
  if (CardManager* manager = CardManager::instance.get()) manager->RemoveMasterCardSet(this);
}

void CardSet::Setup(int newId) {
  id = newId;
  if (!hasCardList) CreateCardList();
  if (MsgBox* box = msgBox.get()) {
    box->fixedSize = true;
    box->Setup();
  }
  setupDone = true;
}

void CardSet::CreateCardList() {
  // Set before the search and whatever it finds, so a hand without cards is not searched again by
  // the guards on this flag.
  hasCardList = true;
  for (engine::Transform* child : transform().children()) {
    if (Card* card = child->gameObject().GetComponent<Card>()) {
      card->Setup(this);
      // The slot in cardList is the card's own id, not its place among the children. A card with
      // an id outside 0 to 4 is set up but stays out of the list, and an empty slot is why the
      // loops below test for null.
      if (card->id >= 0 && card->id < 5) cardList[static_cast<size_t>(card->id)] = card;
    } else if (child->name() == "MsgBox") {
      msgBox = child->gameObject().GetComponent<MsgBox>();
    }
  }
  // Taken from the layout before Init moves any card. Init uses it for a negative distance and as
  // the measure for isBoxed.
  if (cardList[0] && cardList[1])
    defaultCardDistance = cardList[1]->transform().position().x - cardList[0]->transform().position().x;
  // Tests the id that Setup stored just before; Setup must therefore assign the id ahead of this
  // search.
  if (id == 100 && PostMan::instance) PostMan::instance->SendMessage("LastCardSetReady");
}

void CardSet::Init(float newCardDistance, bool turnCard, int hands, float /*setDistance*/) {
  if (!CardManager::instance || !CardManager::instance->isCardsetDesignReady) return;
  // Any negative distance asks for the default one; zero is taken as given and stacks the cards at
  // the same x.
  cardDistance = newCardDistance < 0.0f ? defaultCardDistance : newCardDistance;
  if (!setupDone) Setup(0);
  if (!hasCardSetDesign) UpdateCardSetDesign();
  // Boxed means pushed together to under 90 percent of the default distance: with a default of
  // 2.0, a distance of 1.7 is boxed and 1.9 is not.
  isBoxed = cardDistance < 0.9f * defaultCardDistance;
  for (size_t i = 0; i < 5; ++i) {
    Card* card = cardList[i].get();
    if (!card) continue;
    // Index 2 is the centre. A distance of 1.5 gives x of -3, -1.5, 0, 1.5 and 3, while y climbs
    // from 0 to 0.6. Hands of other types keep the positions of their layout.
    if (cardType == CardType::MultiCard) {
      // Each card stands a little higher than the one before it.
      card->transform().localPosition = {cardDistance * (static_cast<float>(i) - 2.0f), 0.15f * static_cast<float>(i),
                                         0.0f};
      card->startLocalPos = card->transform().localPosition;
    }
    if (turnCard) card->SetOn(false);
  }
  if (cardType == CardType::MasterCard) {
    if (auto* scaler = gameObject().GetComponent<MasterCardsetScaler>())
      scaler->SetScaling(hands == 0 ? "single" : "multi", false, false);
    InitMsgBox(hands, -1.0f);
  }
}

// Sizes the label box for a hand of the grid and leaves it hidden for all types, so a new set-up
// never starts with an old label showing. The width comes from the cards' current bounds, so they
// must be in place before this call.
void CardSet::InitMsgBox(int hands, float setDistance) {
  MsgBox* box = msgBox.get();
  if (!box) return;
  if (cardType == CardType::MultiCard) {
    const bool portrait = Helpers::IsPortrait();
    float f = 1.0f;
    // Zero has to be tested before the range up to 2, which would include it: in portrait it gets
    // 0.45 instead of 0.6. Counts not named here, such as 3, keep the factor 1.
    if (hands == 0) f = portrait ? 0.45f : 0.8f;
    else if (hands <= 2) f = portrait ? 0.6f : 0.8f;
    else if (hands == 4) f = portrait ? 0.85f : 0.6f;
    else if (hands == 9) f = portrait ? 0.9f : 0.6f;
    box->Init(f, GetCardSetWidth(), setDistance);
  }
  box->gameObject().SetActive(false);
}

float CardSet::GetCardWidth() const { return cardList[0] ? cardList[0]->GetCardWidth() : 0.0f; }
float CardSet::GetCardHeight() const { return cardList[0] ? cardList[0]->GetCardHeight() : 0.0f; }

// Runs from the left edge of the first back to the right edge of the last, so overlap and spacing
// are both counted. Without either back the width is 0.
float CardSet::GetCardSetWidth() const {
  const engine::SpriteRenderer* first = cardList[0] ? cardList[0]->backside.get() : nullptr;
  const engine::SpriteRenderer* last = cardList[4] ? cardList[4]->backside.get() : nullptr;
  if (!first || !last) return 0.0f;
  return last->bounds().max().x - first->bounds().min().x;
}

// Fits the cards to their colliders while the colliders keep their size. The first card with both
// a collider and a back gives one factor for the whole hand: a collider 3 wide over a back 2 wide
// gives 1.5, the card grows by 1.5 and its collider size is divided by 1.5 to cancel that out.
void CardSet::ScaleCardsInMasterCardSetIntoBoxCollSize() {
  float factor = 1.0f;
  for (engine::Transform* child : transform().children()) {
    if (child->name().rfind("card", 0) != 0) continue;
    auto* collider = child->gameObject().GetComponent<engine::BoxCollider2D>();
    engine::Transform* back = child->Find("back");
    const auto* backRenderer = back ? back->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!collider || !backRenderer) continue;
    const float backWidth = backRenderer->bounds().size().x;
    if (backWidth > 0.0f) factor = collider->bounds().size().x / backWidth;
    break;
  }
  // Keeps the divisions below away from zero and the cards from shrinking to almost nothing.
  if (factor < 0.1f) return;
  for (engine::Transform* child : transform().children()) {
    if (child->name().rfind("card", 0) != 0) continue;
    engine::Transform* select = child->Find("txtSelect");
    // The label leaves the card before the scaling, so the factor does not reach it. Afterwards it
    // returns to the card's origin and is lifted to the top edge of the already scaled back.
    if (select) select->SetParent(&transform(), true);
    child->localScale *= factor;
    if (select) {
      select->SetParent(child, true);
      select->localPosition = glm::vec3(0.0f);
      if (engine::Transform* back = child->Find("back"))
        if (const auto* r = back->gameObject().GetComponent<engine::SpriteRenderer>()) {
          glm::vec3 p = select->position();
          p.y = r->bounds().max().y;
          select->SetPosition(p);
        }
    }
    if (auto* collider = child->gameObject().GetComponent<engine::BoxCollider2D>()) collider->size /= factor;
    // The frame sits inside the scaled card, so it is divided by the same factor to stay the size
    // it was.
    if (engine::Transform* container = child->Find("container"))
      if (engine::Transform* frame = container->Find("cardFrame")) frame->localScale /= factor;
  }
}

void CardSet::UpdateCardSetDesign() {
  if (!CardManager::instance || !CardManager::instance->isCardsetDesignReady) {
    engine::Log::Info(gameObject().name + " updateCardsetDesign... no cardset design ready...!!!!");
    return;
  }
  if (!hasCardList) CreateCardList();
  for (auto& card : cardList)
    if (card) card->UpdateCardSetDesign();
  hasCardSetDesign = true;
}

// hasCardSetDesign stays set, so a later Init does not fetch the new faces by itself; they arrive
// through UpdateCardSetDesign, which the manager calls on its hands once the design is ready.
void CardSet::ClearCardSetDesign() {
  if (!hasCardList) return;
  for (auto& card : cardList)
    if (card) card->ClearCardSetDesign();
}

// ---------------------------------------------------------------- deck

void CardSet::Mischen(std::span<const std::string> cardDeck) {
  // The old deck is emptied first, so cardDeck must not be a view of spielCardDeck.
  spielCardDeck.clear();
  indexList.clear();
  const int n = static_cast<int>(cardDeck.size());
  for (int i = 0; i < n; ++i) indexList.push_back(i);
  for (int i = 0; i < n; ++i) {
    // k is a place in indexList, not in the deck. With three cards, k = 1 takes card 1 and leaves
    // the indices 0 and 2; k = 1 again then takes card 2. No index can come up twice, so the
    // result holds each entry of cardDeck once.
    const int k = engine::Random::Range(0, static_cast<int>(indexList.size()));
    spielCardDeck.push_back(cardDeck[static_cast<size_t>(indexList[static_cast<size_t>(k)])]);
    indexList.erase(indexList.begin() + k);
  }
}

void CardSet::DrawOne(Card* card) {
  if (!card) return;
  if (spielCardDeck.empty()) {
    // A hand that was never shuffled (or ran dry) keeps its card rather than
    // reading past the end of its deck.
    engine::Log::Warning(gameObject().name + " draw from an empty deck");
    return;
  }
  const int p = engine::Random::Range(0, static_cast<int>(spielCardDeck.size()));
  SetCard(card, spielCardDeck[static_cast<size_t>(p)]);
  // Removing the drawn code is what keeps a card from being dealt to this hand twice.
  spielCardDeck.erase(spielCardDeck.begin() + p);
}

// A deal reshuffles from cardDeck and replaces all cards; a draw ignores cardDeck and goes on with
// the remaining deck, replacing only cards marked for discard. For the player's hand the hold
// flags are those already on the cards.
void CardSet::Geben(bool waitForDraw, std::span<const std::string> cardDeck, const std::array<bool, 5>* holdList,
                    const std::array<std::string, 5>* masterHand) {
  if (!hasCardList) CreateCardList();
  if (!waitForDraw) {
    Mischen(cardDeck);
    for (auto& card : cardList) DrawOne(card.get());
    return;
  }
  if (holdList && masterHand) {
    // All five codes are copied and taken out of this hand's deck before the first draw, discards
    // included, so a draw cannot bring back a card the player threw away. The codes must be
    // written as in the deck, or the search misses them and they stay drawable.
    for (size_t i = 0; i < 5; ++i) {
      Card* card = cardList[i].get();
      if (!card) continue;
      const std::string& code = (*masterHand)[i];
      SetCard(card, code);
      card->HoldCard((*holdList)[i]);
      if (auto it = std::find(spielCardDeck.begin(), spielCardDeck.end(), code); it != spielCardDeck.end())
        spielCardDeck.erase(it);
    }
  }
  for (auto& card : cardList)
    if (card && card->IsForDiscard()) DrawOne(card.get());
}

// Deals a full row, then swaps the card in slot 0 if it has the rank highestIndex, so that the
// dealer does not show that rank. If the rest of the deck holds nothing else, the dealer keeps the
// card.
void CardSet::DoubleUpGeben(std::span<const std::string> cardDeck, int highestIndex) {
  Geben(false, cardDeck, nullptr, nullptr);
  const CardManager* manager = CardManager::instance.get();
  Card* dealer = cardList[0].get();
  if (!manager || !dealer) return;
  if (manager->GetIndexOfCardType(dealer->number, false) != highestIndex) return;
  const std::string other = GetIndexExeptThisOne(highestIndex);
  if (!other.empty()) SetCard(dealer, other);
}

std::string CardSet::GetIndexExeptThisOne(int excludeIndex) {
  const CardManager* manager = CardManager::instance.get();
  while (!spielCardDeck.empty()) {
    const int p = engine::Random::Range(0, static_cast<int>(spielCardDeck.size()));
    const std::string code = spielCardDeck[static_cast<size_t>(p)];
    const card_codes::CardCodeParts parts = card_codes::SplitCardCode(code);
    if (!manager || manager->GetIndexOfCardType(std::string(parts.rank), false) != excludeIndex) return code;
    // Dropping the rejected code shrinks the deck on each miss, so the loop ends even when only
    // the excluded rank is left.
    spielCardDeck.erase(spielCardDeck.begin() + p);
  }
  return {};
}

// Hands over the two parts in the order they are written, whereas SetCards swaps them. The forms
// match the two getters: GetCardListValues writes type before number, GetHandList number before
// type. A code without an underscore, an empty one included, leaves the card as it is.
void CardSet::SetCard(Card* card, const std::string& cardValue) {
  if (!card) return;
  const size_t cut = cardValue.find('_');
  if (cut == std::string::npos) return;
  card->SetCard(cardValue.substr(0, cut), cardValue.substr(cut + 1));
}

void CardSet::SetCards(const std::array<std::string, 5>& handList) {
  if (!hasCardList) {
    engine::Log::Info(gameObject().name + " set cards... cardList is NULL..................!!!!!!!!!!!!!!");
    CreateCardList();
  }
  for (auto& card : cardList) {
    if (!card || card->id < 0 || card->id > 4) continue;
    const std::string& code = handList[static_cast<size_t>(card->id)];
    const size_t cut = code.find('_');
    if (cut == std::string::npos) continue;
    card->SetCard(code.substr(cut + 1), code.substr(0, cut));
  }
}

std::array<std::string, 5> CardSet::GetCardListValues() const {
  std::array<std::string, 5> out;
  for (size_t i = 0; i < 5; ++i)
    if (const Card* c = cardList[i].get()) out[i] = c->cardType + "_" + c->number;
  return out;
}

std::array<std::string, 5> CardSet::GetHandList() const {
  std::array<std::string, 5> out;
  for (size_t i = 0; i < 5; ++i)
    if (const Card* c = cardList[i].get()) out[i] = c->number + "_" + c->cardType;
  return out;
}

// The star is how the evaluation recognises a wild card in a flush. A missing card leaves the
// caller's entry untouched, so the array should come in cleared.
std::array<std::string, 5>& CardSet::GetCardTypes(std::array<std::string, 5>& list) const {
  for (size_t i = 0; i < 5; ++i)
    if (const Card* c = cardList[i].get()) list[i] = c->wild ? c->cardType + "*" : c->cardType;
  return list;
}

std::array<std::string, 5>& CardSet::GetCardNumbers(std::array<std::string, 5>& list) const {
  for (size_t i = 0; i < 5; ++i)
    if (const Card* c = cardList[i].get()) list[i] = c->number;
  return list;
}

std::string CardSet::GetCardNumber(int index) const {
  const Card* c = GetCard(index);
  return c ? c->number : std::string();
}

Card* CardSet::GetCard(int cardId) const {
  return cardId >= 0 && cardId < 5 ? cardList[static_cast<size_t>(cardId)].get() : nullptr;
}

// ---------------------------------------------------------------- holds, faces

void CardSet::HoldAll(bool holdAll) {
  for (auto& card : cardList)
    if (card) card->HoldCard(holdAll);
}

std::array<bool, 5> CardSet::GetHoldCardList() const {
  std::array<bool, 5> out{};
  // An empty slot counts as not held.
  for (size_t i = 0; i < 5; ++i) out[i] = cardList[i] && !cardList[i]->IsForDiscard();
  return out;
}

void CardSet::SetHoldCardList(const std::array<bool, 5>& holdList) {
  CardManager* manager = CardManager::instance.get();
  for (size_t i = 0; i < 5; ++i) {
    Card* card = cardList[i].get();
    if (!card) continue;
    card->HoldCard(holdList[i]);
    // The manager gets the face of a held card and null for a released one, so its hold display
    // follows the same list.
    if (manager) manager->SetMultiHold(static_cast<int>(i), holdList[i] ? card->FaceSprite() : nullptr);
  }
}

std::array<bool, 5> CardSet::GetCardTurnList() const {
  std::array<bool, 5> out{};
  for (size_t i = 0; i < 5; ++i) out[i] = cardList[i] && cardList[i]->isOpen;
  return out;
}

void CardSet::TurnCards(const std::array<bool, 5>& turnList) {
  for (size_t i = 0; i < 5; ++i)
    if (Card* card = cardList[i].get()) card->TurnCard(turnList[i], false);
}

void CardSet::HideMsgBox() {
  if (MsgBox* box = msgBox.get()) box->gameObject().SetActive(false);
}

// Turning face down also ends a shown win, even when only one card is turned. A negative
// singleCardIndex means the whole hand; with turnOnlyDifferentState, cards already in the wanted
// state are left alone.
void CardSet::TurnCards(bool turn, bool turnOnlyDifferentState, bool textSelectOn, int singleCardIndex) {
  if (!turn) {
    HideMsgBox();
    isShowingWin = false;
  }
  for (size_t i = 0; i < 5; ++i) {
    Card* card = cardList[i].get();
    if (!card || (singleCardIndex >= 0 && card->id != singleCardIndex)) continue;
    if (!turnOnlyDifferentState || card->isOpen != turn) card->TurnCard(turn, true, textSelectOn, false);
  }
}

void CardSet::TurnNonHoldCards() {
  for (auto& card : cardList)
    if (card) card->TurnNonHoldCards();
}

// A missing card makes the hand count as not open.
bool CardSet::isOpen() const {
  return std::all_of(cardList.begin(), cardList.end(), [](const auto& c) { return c && c->isOpen; });
}

void CardSet::SetCardDim(const std::array<bool, 5>& dimList) {
  for (auto& card : cardList)
    if (card && card->id >= 0 && card->id < 5) card->SetDim(dimList[static_cast<size_t>(card->id)]);
}

void CardSet::SetCardSprite(int cardIndex, std::shared_ptr<engine::Sprite> sprite) {
  if (Card* card = GetCard(cardIndex)) card->SetCardSprite(std::move(sprite));
}

void CardSet::SetFreeze(bool freeze) {
  for (auto& card : cardList)
    if (card) card->SetFreeze(freeze);
}

void CardSet::SetOn(bool on) {
  for (auto& card : cardList)
    if (card) card->SetOn(on);
}

void CardSet::Reset() {
  isShowingWin = false;
  HideMsgBox();
  ResetCards();
}

void CardSet::ResetCards() {
  for (auto& card : cardList)
    if (card) card->Reset(true);
}

void CardSet::SetWin(const std::vector<std::string>* winList, const std::string& newWinType, int64_t newWinAmount,
                     bool turboDrawSpeed) {
  winType = newWinType;
  winAmount = newWinAmount;
  isShowingWin = false;
  winBooked_ = false;
  for (size_t i = 0; i < 5; ++i) {
    const Card* card = cardList[i].get();
    bool won = false;
    if (winList && card) {
      // A list of exactly five entries marks the whole hand. Otherwise a card wins by its number,
      // and a wild card wins with any list: with K and 7 listed, the hand K K 7 7 2 gets its first
      // four cards marked. A null list marks none.
      won = winList->size() == 5 || card->wild ||
            std::find(winList->begin(), winList->end(), card->number) != winList->end();
    }
    cardWinList[i] = won;
  }
  // Rewinds the step counter and its timer after the result is stored, since a turbo draw shows
  // the win right away from these fields.
  Step(CardTurnValue::Init);
  if (turboDrawSpeed) ShowWin(true);
}

}  // namespace brassmoor
