/*
 * Swaps two child buttons by switching one on and the other off as messages arrive. Start finds
 * them, shows the hold button and registers for messages. A won round brings up the double-up
 * button if the gamble is ready, and a deal, a finished gamble or a new line value brings the hold
 * button back.
 */
#include "table/toggle_objects.h"

#include "core/helpers.h"
#include "core/post_man.h"
#include "menus/slot_button.h"
#include "table/double_up_manager.h"

namespace brassmoor {

void ToggleObjects::Start() {
  if (engine::Transform* h = Helpers::GetTransformByName(&transform(), "HoldButton", true, true)) holdButton = &h->gameObject();
  if (engine::Transform* d = Helpers::GetTransformByName(&transform(), "DoubleButton", true, true))
    doubleUpButton = &d->gameObject();
  ShowHold();
  if (PostMan::instance) PostMan::instance->Register(this);
}

void ToggleObjects::OnEnable() {
  // Before Start has found the hold button, an enabling changes nothing.
  if (holdButton) ShowHold();
}

void ToggleObjects::ShowHold() {
  if (engine::GameObject* h = holdButton.get()) h->SetActive(true);
  if (engine::GameObject* d = doubleUpButton.get()) d->SetActive(false);
}

bool ToggleObjects::OnMessage(const Msg& msg) {
  const std::string& key = msg.type;
  if (key == "DealButtonUp" || key == "DoubleUpFinished" || key == "NewLineValue") {
    ShowHold();
  } else if (key == "RoundFinished") {
    // The bank's end of a won round (true), once per dealt round: the gamble
    // takes the hold button's place.
    const DoubleUpManager* gamble = DoubleUpManager::instance.get();
    if (!msg.info_bool || !gamble || !gamble->isReady) return true;
    engine::GameObject* d = doubleUpButton.get();
    // Checked before the hold button is hidden, so a missing double-up button does not leave the
    // place empty.
    if (!d) return true;
    if (engine::GameObject* h = holdButton.get()) h->SetActive(false);
    d->SetActive(true);
    if (SlotButton* button = d->GetComponent<SlotButton>()) {
      button->SetOn(true, true);
      button->SetFreeze(false);
    }
  }
  return true;
}

}  // namespace brassmoor
