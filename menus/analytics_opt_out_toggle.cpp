/*
 * Keeps a switch and the stored opt-out status in step, with opposite meanings: switch on is
 * opt-out "False". Awake finds the toggle that OnEnable then sets.
 */
#include "menus/analytics_opt_out_toggle.h"

#include "engine/canvas/toggle.h"
#include "rewards/analytics_manager.h"

namespace brassmoor {

void AnalyticsOptOutToggle::Awake() {
  toggle = gameObject().GetComponent<engine::Toggle>();
  if (engine::Toggle* t = toggle.get()) {
    t->navigable = false;  // changed by click only, like the other switches
    t->submitFlips = false;
    t->onValueChanged.AddListener([](bool sharing) {
      if (AnalyticsManager* a = AnalyticsManager::instance.get()) a->OnOptOutStatus(sharing ? "False" : "True");
    }, this);
  }
}

void AnalyticsOptOutToggle::OnEnable() {
  // Set without notifying, so that showing the stored status is not reported back as a change.
  if (engine::Toggle* t = toggle.get()) t->SetIsOnWithoutNotify(!AnalyticsManager::GetOptOutStatus());
}

}  // namespace brassmoor
