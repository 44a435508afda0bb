/*
 * Copies the card set's width into a field once, at start, if a CardSet is present.
 */
#include "presentation/show_size_get_cardset_width.h"

#include "engine/scene/game_object.h"
#include "table/card_set.h"

namespace brassmoor {

void ShowSizeGetCardsetWidth::Start() {
  if (const CardSet* hand = gameObject().GetComponent<CardSet>()) width = hand->GetCardSetWidth();
}

}  // namespace brassmoor
