/*
 * Ties a view to the manager's lists and the size-change listeners for as long as it is enabled.
 * SetOn switches only the container, so a hidden view stays registered and can be shown again.
 */
#include "catalogue/pay_table.h"

#include "catalogue/paytable_manager.h"
#include "core/helpers.h"
#include "engine/app/log.h"
#include "presentation/screen_orientation_manager.h"

namespace brassmoor {

void PayTable::Awake() {
  if (container) return;
  if (engine::Transform* t = Helpers::GetTransformByName(&transform(), "container", true, false))
    container = &t->gameObject();
}

void PayTable::OnEnable() {
  if (PaytableManager::instance)
    PaytableManager::instance->RegisterPaytable(this);
  else
    engine::Log::Warning(name() + " PayTable... no PaytableManager, the view is not driven");
  if (ScreenOrientationManager::instance)
    ScreenOrientationManager::instance->RegisterOnSizeChanged(this, &PayTable::OnSizeChanged, kSizeChangePriority);
}

void PayTable::OnDisable() {
  if (PaytableManager::instance) PaytableManager::instance->RemovePaytable(this);
  if (ScreenOrientationManager::instance)
    ScreenOrientationManager::instance->RemoveOnSizeChanged(this, &PayTable::OnSizeChanged, kSizeChangePriority);
  // A view that is enabled again counts as unready until another Init lays it out.
  initDone = false;
}

void PayTable::SetOn(bool visible, int activeRowIndex) {
  const bool wasVisible = isVisible;
  isVisible = visible;
  if (engine::GameObject* c = container.get()) c->SetActive(visible);
  // Only the change from hidden to visible resets; a repeated SetOn(true) leaves shown wins alone.
  if (!wasVisible && visible) Reset(activeRowIndex);
}

}  // namespace brassmoor
