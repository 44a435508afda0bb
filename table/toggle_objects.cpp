#include "table/toggle_objects.h"

#include "core/helpers.h"
#include "core/post_man.h"

namespace brassmoor {

void ToggleObjects::Start() {
  if (engine::Transform* h = Helpers::GetTransformByName(&transform(), "HoldButton", true, true)) holdButton = &h->gameObject();
  if (engine::Transform* d = Helpers::GetTransformByName(&transform(), "DoubleButton", true, true))
    doubleUpButton = &d->gameObject();
  ShowHold();
  if (PostMan::instance) PostMan::instance->Register(this);
}

void ToggleObjects::OnEnable() {
  if (holdButton) ShowHold();
}

void ToggleObjects::ShowHold() {
  if (engine::GameObject* h = holdButton.get()) h->SetActive(true);
  if (engine::GameObject* d = doubleUpButton.get()) d->SetActive(false);
}

bool ToggleObjects::OnMessage(const Msg& msg) {
  const std::string& key = msg.type;
  if (key == "DealButtonUp" || key == "DoubleUpFinished" || key == "NewLineValue") ShowHold();
  // After a win the double button would take the hold button's place while the
  // gamble is ready; the table has no double-up yet, so the hold button stays.
  return true;
}

}  // namespace brassmoor
