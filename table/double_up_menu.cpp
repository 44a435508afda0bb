/*
 * Hands the popup to the manager before the first Init runs; with no manager, setupDone stays
 * false and a later enable registers it.
 */
#include "table/double_up_menu.h"

#include "table/double_up_manager.h"

namespace brassmoor {

void DoubleUpMenu::OnEnable() {
  DoubleUpManager* manager = DoubleUpManager::instance.get();
  if (!manager) return;
  if (!setupDone) {
    manager->RegisterMenu(&gameObject());
    setupDone = true;
  }
  manager->Init();
}

void DoubleUpMenu::OnDestroy() {
  if (DoubleUpManager* manager = DoubleUpManager::instance.get()) manager->RemoveMenu(&gameObject());
}

}  // namespace brassmoor
