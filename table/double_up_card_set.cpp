/*
 * Passes the double-up's requests on to the CardSet on the same object or to one of its five
 * cards, looking them up again on every call. Where the set, a card or the card manager is
 * missing, an action does nothing and a query returns a neutral value. SetupHand has to run before
 * taps can arrive, because it gives each card the relay that reports a pick to the double-up
 * manager.
 */
#include "table/double_up_card_set.h"

#include "core/helpers.h"
#include "table/card.h"
#include "table/card_manager.h"
#include "table/card_set.h"
#include "table/double_up_manager.h"

namespace brassmoor {

CardSet* DoubleUpCardSet::Set() const { return gameObject().GetComponent<CardSet>(); }

// The id is checked before the set is asked, so -1 or 5 gives nullptr and callers only test the
// pointer.
Card* DoubleUpCardSet::CardAt(int cardId) const {
  CardSet* set = Set();
  return set && cardId >= 0 && cardId < 5 ? set->GetCard(cardId) : nullptr;
}

void DoubleUpCardSet::SetupHand() {
  CardSet* set = Set();
  if (!set) return;
  set->cardType = CardSet::CardType::DoubleUpCard;
  set->Setup(0);
  for (int i = 0; i < 5; ++i) {
    Card* card = CardAt(i);
    if (!card) continue;
    // A card's win frame takes the colour of its selection text.
    card->SetWinColor(card->GetSelectTextColor());
    // Added only when absent, so calling SetupHand again leaves one relay per card.
    if (!card->gameObject().GetComponent<DoubleUpCardTap>()) card->gameObject().AddComponent<DoubleUpCardTap>();
  }
}

void DoubleUpCardSet::UpdateDesign() {
  if (CardSet* set = Set()) set->UpdateCardSetDesign();
}

void DoubleUpCardSet::ClearDesign() {
  if (CardSet* set = Set()) set->ClearCardSetDesign();
}

void DoubleUpCardSet::ScaleIntoBox() {
  if (CardSet* set = Set()) set->ScaleCardsInMasterCardSetIntoBoxCollSize();
}

void DoubleUpCardSet::SetFreeze(bool freeze) {
  // Comes after the set's own call, so card 0 ends up frozen even when the hand is being released.
  if (CardSet* set = Set()) set->SetFreeze(freeze);
  // The dealer's card never takes taps.
  if (Card* dealer = CardAt(0)) {
    dealer->freeze = true;
    dealer->EnableCollider(false);
  }
}

void DoubleUpCardSet::TurnAllFaceDown() {
  CardSet* set = Set();
  if (!set) return;
  set->TurnCards(false, false, false, -1);
  set->SetCardDim({false, false, false, false, false});
}

void DoubleUpCardSet::SetDim(const std::array<bool, 5>& dim) {
  if (CardSet* set = Set()) set->SetCardDim(dim);
}

void DoubleUpCardSet::Deal(int highestCardIndex) {
  CardSet* set = Set();
  CardManager* manager = CardManager::instance.get();
  if (set && manager) set->DoubleUpGeben(manager->GetCardDeck(), highestCardIndex);
}

std::string DoubleUpCardSet::CardNumber(int cardId) const {
  const Card* card = CardAt(cardId);
  return card ? card->number : std::string();
}

void DoubleUpCardSet::TurnCard(int cardId) {
  if (Card* card = CardAt(cardId)) card->TurnCard(true, false);
}

void DoubleUpCardSet::TurnCardSlow(int cardId, float progress, bool start) {
  if (Card* card = CardAt(cardId)) card->TurnCardSlow(progress, start, false);
}

void DoubleUpCardSet::ShowSelectText(int cardId) {
  if (Card* card = CardAt(cardId)) card->EnableTextSelect(true);
}

void DoubleUpCardSet::ShowWin(int cardId) {
  if (Card* card = CardAt(cardId)) card->ShowWin(true, std::string());
}

int DoubleUpCardSet::DrawSpeed() const {
  const CardManager* manager = CardManager::instance.get();
  // Without a manager the pace is 3, the instant speed, which fits the zero turn time below.
  return manager ? manager->drawSpeed() : 3;
}

float DoubleUpCardSet::RoundTurnTime() const {
  const CardManager* manager = CardManager::instance.get();
  return manager ? manager->maxTurnTime : 0.0f;
}

void DoubleUpCardTap::Pick() {
  const Card* card = gameObject().GetComponent<Card>();
  DoubleUpManager* manager = DoubleUpManager::instance.get();
  // A key release does not go through the collider, so the freeze flag is what stops it here, also
  // for the dealer's card.
  if (card && manager && !card->freeze) manager->OnTapCard(card->id);
}

}  // namespace brassmoor
