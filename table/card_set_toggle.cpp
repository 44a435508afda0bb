/*
 * Ties the option toggles to the table's card designs by index. Setup fills the list once,
 * ShowActive copies the table's active design onto the toggles, and OnDisable sends the selected
 * index back to the table. The toggles themselves hold the pending choice, so nothing reaches the
 * table while the menu is open.
 */
#include "table/card_set_toggle.h"

#include <algorithm>

#include "core/post_man.h"
#include "engine/canvas/toggle.h"
#include "engine/canvas/toggle_group.h"
#include "table/card_manager.h"

namespace brassmoor {

void CardSetToggle::Setup() {
  if (setupDone) return;
  CardManager* table = CardManager::instance.get();
  // Leaves setupDone false, so the next OnEnable tries again once a table exists.
  if (!table) return;
  setupDone = true;
  const int count = table->GetCardsetCount();
  toggleList.assign(static_cast<size_t>(std::max(count, 0)), {});
  const std::string prefix = "Cardset_";
  for (engine::Transform* child : transform().children()) {
    const std::string& name = child->gameObject().name;
    if (!child->gameObject().activeSelf() || name.rfind("Card", 0) != 0) continue;
    // "Cardset_Blue" is looked up as "Blue"; a name that starts with "Card" but lacks the full
    // prefix is looked up whole.
    const std::string design = name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
    const int index = table->GetCardsetIndex(design);
    // A toggle whose design the table does not know is left out.
    if (index < 0 || index >= count) continue;
    toggleList[static_cast<size_t>(index)] = child->gameObject().GetComponent<engine::Toggle>();
  }
  if (PostMan::instance) PostMan::instance->Register(this);
}

void CardSetToggle::ShowActive(bool notify) {
  CardManager* table = CardManager::instance.get();
  // Without a table the index is -1, which matches no toggle, so all of them go off and the group
  // is not notified.
  const int active = table ? table->GetActiveCardsetIndex() : -1;
  engine::Toggle* activeToggle = nullptr;
  for (size_t i = 0; i < toggleList.size(); ++i) {
    engine::Toggle* t = toggleList[i].get();
    if (!t) continue;
    t->SetIsOnWithoutNotify(static_cast<int>(i) == active);
    if (static_cast<int>(i) == active) activeToggle = t;
  }
  auto* group = gameObject().GetComponent<engine::ToggleGroup>();
  if (notify && group && activeToggle && group->AnyTogglesOn()) group->NotifyToggleOn(activeToggle, true);
}

void CardSetToggle::OnEnable() {
  Setup();
  ShowActive(true);
}

void CardSetToggle::OnDisable() {
  CardManager* table = CardManager::instance.get();
  if (!table || toggleList.empty()) return;
  for (size_t i = 0; i < toggleList.size(); ++i)
    if (engine::Toggle* t = toggleList[i].get(); t && t->isOn()) {
      table->SetCardsetByIndex(static_cast<int>(i));  // the design in use again changes nothing
      return;
    }
}

bool CardSetToggle::OnMessage(const Msg& msg) {
  if (msg.type == "CancelButtonUp" && msg.info_string == "OptionsMenu") ShowActive(false);
  return false;
}

}  // namespace brassmoor
