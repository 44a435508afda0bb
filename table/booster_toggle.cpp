/*
 * Fills the booster choice of the options and keeps its labels current: enabling it collects the
 * toggles once and marks the active booster, and later messages replace single labels.
 */
#include "table/booster_toggle.h"

#include "core/post_man.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/canvas/toggle_group.h"
#include "table/booster_manager.h"

namespace brassmoor {

// OnEnable calls this on every opening; the flag keeps the toggles from being listed twice and the
// object from registering again.
void BoosterToggle::Setup() {
  if (setupDone) return;
  setupDone = true;
  for (engine::Transform* child : transform().children()) {
    if (toggleList.size() >= 4) break;
    if (auto* t = child->gameObject().GetComponent<engine::Toggle>()) toggleList.emplace_back(t);
  }
  if (PostMan::instance) PostMan::instance->Register(this);
}

void BoosterToggle::SetNumber(engine::Toggle& toggle, const std::string& text) {
  if (engine::Transform* n = toggle.transform().Find("number"))
    if (auto* label = n->gameObject().GetComponent<engine::Text>()) label->text = text;
}

void BoosterToggle::OnEnable() {
  Setup();
  const BoosterManager* boosters = BoosterManager::instance.get();
  const int active = boosters ? boosters->GetActiveBoosterIndex() : -1;
  engine::Toggle* activeToggle = nullptr;
  for (size_t i = 0; i < toggleList.size(); ++i) {
    engine::Toggle* t = toggleList[i].get();
    if (!t) continue;
    SetNumber(*t, "Unlimited");
    const bool on = static_cast<int>(i) == active;
    // Set without notification, so that merely opening the options does not count as a choice by
    // the player.
    t->SetIsOnWithoutNotify(on);
    if (on) activeToggle = t;
  }
  if (auto* group = gameObject().GetComponent<engine::ToggleGroup>(); group && activeToggle && group->AnyTogglesOn())
    group->NotifyToggleOn(activeToggle, true);
}

bool BoosterToggle::OnMessage(const Msg& msg) {
  if (msg.type != "NewBoosterValue" && msg.type != "NewBoosterCount") return false;
  // The message text is matched to the toggle's name: a "NewBoosterCount" of 9 with the text "3"
  // writes 9 on toggle "3".
  for (const engine::Ref<engine::Toggle>& ref : toggleList)
    if (engine::Toggle* t = ref.get(); t && t->gameObject().name == msg.info_string)
      SetNumber(*t, std::to_string(msg.info_int));
  return false;
}

}  // namespace brassmoor
