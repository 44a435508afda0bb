/*
 * Sorts the digit wheels below the object by the place in their names on first use, then turns
 * them to the digits passed in.
 */
#include "menus/paytable_editor_number_scroll.h"

#include "core/helpers.h"
#include "engine/app/log.h"
#include "engine/canvas/scroll_snap.h"

namespace brassmoor {

void PaytableEditorNumberScroll::Setup() {
  setupDone_ = true;
  for (engine::ScrollSnap* wheel : gameObject().GetComponentsInChildren<engine::ScrollSnap>()) {
    if (wheel->axis != engine::ScrollSnap::Axis::Vertical) continue;
    int64_t place = 0;
    if (!Helpers::ParseWholeNumber(wheel->gameObject().name, place) || place < 1 || place > 4) {
      engine::Log::Warning(name() + " PaytableEditorNumberScroll: a wheel named " + wheel->gameObject().name +
                           " is not one of 1 to 4");
      continue;
    }
    // Wheel "1" goes to entry 0; of two wheels with the same name the later one found is kept.
    scrollArray[static_cast<size_t>(place - 1)] = wheel;
  }
}

void PaytableEditorNumberScroll::SetNumber(const std::array<int, 4>& numbers) {
  if (!setupDone_) Setup();
  // For a pay of 250 the digits are 0, 5, 2, 0, so wheel "3" turns to page 2.
  for (size_t i = 0; i < scrollArray.size(); ++i)
    if (engine::ScrollSnap* wheel = scrollArray[i].get()) wheel->GoToScreen(numbers[i]);
}

}  // namespace brassmoor
