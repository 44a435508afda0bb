// The card designs: the list of designs, the active one and its stored name,
// the switch to another (every hand loses its faces while the builder makes
// the new ones) and the redraw once the builder reports them ready.
#include <algorithm>

#include "core/data.h"
#include "core/game.h"
#include "engine/app/log.h"
#include "engine/app/log_text.h"
#include "engine/app/resources.h"
#include "table/card_manager.h"
#include "table/card_set.h"
#include "table/double_up_manager.h"
#include "table/master_cardset_scaler.h"
#include "table/sprite_create_test.h"

namespace brassmoor {
namespace {

bool InGame() { return Game::instance && Game::instance->gameState == Game::GameState::GAME; }

}  // namespace

// A separate flag, not an empty list, marks the listing as done, so a folder without designs is
// read once and not again on each question.
void CardManager::CreateCardsetList() {
  cardsetList = engine::Resources::ListSpriteSheets("SpriteSheets/cards/");
  hasCardsetList = true;
}

int CardManager::GetCardsetCount() {
  if (!hasCardsetList) CreateCardsetList();
  return static_cast<int>(cardsetList.size());
}

// Gives -1 for an unknown name; StoredCardset uses that to reject a stored name.
int CardManager::GetCardsetIndex(const std::string& cardsetName) {
  if (!hasCardsetList) CreateCardsetList();
  auto it = std::find(cardsetList.begin(), cardsetList.end(), cardsetName);
  return it == cardsetList.end() ? -1 : static_cast<int>(it - cardsetList.begin());
}

int CardManager::GetActiveCardsetIndex() { return GetCardsetIndex(activeCardsetName); }

std::string CardManager::StoredCardset() {
  const std::string stored = Data::instance ? Data::instance->LoadFromStashbook("Cardset", kDefaultCardset) : kDefaultCardset;
  // A name that is no design would leave every hand without faces.
  // (Without any design sheet there is nothing to check the name against.)
  if (GetCardsetCount() == 0 || GetCardsetIndex(stored) >= 0) return stored;
  engine::Log::Warning(name() + " stored Cardset " + engine::LogText(stored) + " is no card design; using " +
                       kDefaultCardset);
  return kDefaultCardset;
}

// An index outside the list ends in SetCardset's empty-name branch, which logs and leaves the
// active design as it is. -1, the "not found" answer of GetCardsetIndex, skips the extra warning
// here.
void CardManager::SetCardsetByIndex(int index) {
  if (!hasCardsetList) CreateCardsetList();
  if (index < 0 || index >= static_cast<int>(cardsetList.size())) {
    if (index != -1) engine::Log::Warning(name() + " SetCardsetByIndex... no design at " + std::to_string(index));
    SetCardset({});
    return;
  }
  SetCardset(cardsetList[static_cast<size_t>(index)]);
}

void CardManager::SetCardset(const std::string& cardsetName) {
  if (cardsetName.empty()) {
    engine::Log::Error(name() + " setCardset... cardsetName is NULL...!!!!");
    return;
  }
  // Choosing the active design again also cancels a waiting switch: with A on the table and B
  // pending, choosing A drops B.
  if (cardsetName == activeCardsetName) {
    pendingCardset.clear();
    return;
  }
  // Switching faces in the middle of a round would drop it: it waits.
  if (Busy()) {
    pendingCardset = cardsetName;
    return;
  }
  // The name is set before the builder starts because OnNewCardset stores and applies whatever
  // activeCardsetName holds then. While the ready flag is false, CardSet::Init and
  // CardSet::UpdateCardSetDesign return without doing anything.
  activeCardsetName = cardsetName;
  isCardsetDesignReady = false;
  if (!hasCardsetList) CreateCardsetList();
  if (InGame()) {
    if (cardSetContainer && cardSetContainer->activeSelf())
      for (int k = 0; k < hands; ++k)
        if (CardSet* set = multiCardList[static_cast<size_t>(k)].get()) set->TurnCards(false, false, false, -1);
    if (CardSet* m = masterSet.get()) m->TurnCards(false, false, false, -1);
  }
  // The hands stay hidden while they have no faces. UpdateCardSetDesign switches the player's hand
  // on again, and CalcMultiCardPattern the container.
  if (engine::GameObject* c = cardSetContainer.get()) c->SetActive(false);
  if (CardSet* m = masterSet.get()) m->gameObject().SetActive(false);
  ClearCardSetDesign();
  if (DoubleUpManager* doubleUp = DoubleUpManager::instance.get()) doubleUp->ClearCardSetDesign();
  if (SpriteCreateTest* builder = SpriteCreateTest::instance.get())
    builder->Setup(activeCardsetName);
  else
    engine::Log::Warning(name() + " SetCardset... no card-face builder");
}

void CardManager::OnNewCardset() {
  isCardsetDesignReady = true;
  if (Data* data = Data::instance.get()) data->SaveToStashbook("Cardset", activeCardsetName);
  UpdateCardSetDesign(activeCardsetName);
  // The table is set up again for the new faces only once it is on stage: a
  // game chosen a moment ago is set up when its table comes up (and the set-up
  // done now would lift the cover before the table is there).
  if (InGame() && seated_) InitGame();
  if (DoubleUpManager* doubleUp = DoubleUpManager::instance.get()) doubleUp->UpdateCardSetDesign({});
}

// Goes through the whole list, not just the first `hands` entries, so a hand switched on later
// already has the new faces. The explicit call is needed because a hand's hasCardSetDesign stays
// true after clearing, and Init would then not fetch them.
void CardManager::UpdateCardSetDesign(const std::string& /*cardSetName*/) {
  for (auto& set : multiCardList)
    if (set) set->UpdateCardSetDesign();
  if (CardSet* m = masterSet.get()) {
    m->gameObject().SetActive(true);
    m->UpdateCardSetDesign();
    if (auto* scaler = m->gameObject().GetComponent<MasterCardsetScaler>()) {
      // The old scaling is undone before the one for the current number of hands is applied.
      scaler->ResetScaling();
      if (InGame()) scaler->SetScaling(hands > 0 ? "multi" : "single", true, false);
    }
  }
}

void CardManager::ClearCardSetDesign() {
  for (auto& set : multiCardList)
    if (set) set->ClearCardSetDesign();
  if (CardSet* m = masterSet.get()) m->ClearCardSetDesign();
}

}  // namespace brassmoor
