#include "table/card_set_toggle.h"

#include "engine/scene/transform.h"
#include "table/card_manager.h"

namespace brassmoor {

void CardSetToggle::Setup() {
  CardManager* manager = CardManager::instance.get();
  if (!manager) return;
  toggleList.assign(static_cast<size_t>(manager->GetCardsetCount()), nullptr);
  for (engine::Transform* child : transform().children()) {
    const std::string& n = child->name();
    if (!child->gameObject().activeSelf() || n.rfind("Card", 0) != 0) continue;
    const std::string design = n.rfind("Cardset_", 0) == 0 ? n.substr(8) : n;
    const int index = manager->GetCardsetIndex(design);
    // A toggle naming no design of the list is left out.
    if (index >= 0 && index < static_cast<int>(toggleList.size()))
      toggleList[static_cast<size_t>(index)] = child->gameObject().GetComponent<Item>();
  }
  setupDone = true;
}

void CardSetToggle::OnEnable() {
  if (!setupDone) Setup();
  CardManager* manager = CardManager::instance.get();
  const int active = manager ? manager->GetActiveCardsetIndex() : -1;
  for (size_t i = 0; i < toggleList.size(); ++i)
    if (Item* item = toggleList[i].get()) item->isOn = static_cast<int>(i) == active;
}

void CardSetToggle::OnDisable() {
  CardManager* manager = CardManager::instance.get();
  if (!manager) return;
  for (size_t i = 0; i < toggleList.size(); ++i)
    if (const Item* item = toggleList[i].get(); item && item->isOn) {
      manager->SetCardsetByIndex(static_cast<int>(i));
      return;
    }
}

}  // namespace brassmoor
