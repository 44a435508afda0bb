/*
 * Keeps an on/off state and passes it to the parts collected by Setup. Release asks the installed
 * checks, plays the click and calls Toggle, which updates the parts, stores the state and queues
 * the message. Start goes through Toggle too, so the starting state is shown and reported without
 * a tap.
 */
#include "menus/toggle_button.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/post_man.h"
#include "menus/toggle_interface.h"

namespace brassmoor {

void ToggleButton::Start() {
  Setup();
  Toggle(isOn);
}

void ToggleButton::Setup() {
  if (setupDone) return;
  toggleList.clear();
  for (ToggleInterface* part : gameObject().GetComponentsInChildren<ToggleInterface>())
    if (part->isActiveAndEnabled()) toggleList.emplace_back(part);
  setupDone = true;
}

void ToggleButton::Toggle(bool on) {
  Setup();
  for (const engine::Ref<ToggleInterface>& ref : toggleList)
    if (ToggleInterface* part = ref.get()) part->Toggle(on);
  isOn = on;
  if (PostMan::instance) PostMan::instance->SendMessage(name() + (on ? "On" : "Off"));
}

void ToggleButton::SetToggleDependency(engine::Component* owner, Dependency check) {
  // Removing comes first, so an empty check simply uninstalls the owner's predicate.
  std::erase_if(event_toggleDependency, [owner](const Entry& e) { return !e.owner || e.owner == owner; });
  if (owner && check) event_toggleDependency.push_back({owner, std::move(check)});
}

void ToggleButton::OnPointerDown() { Press(); }
void ToggleButton::OnPointerUpAsButton() { Release(); }

void ToggleButton::OnKey(bool isDown) {
  if (isDown)
    Press();
  else
    Release();
}

void ToggleButton::Press() {
  if (isFreeze && PostMan::instance) PostMan::instance->SendMessage("FrozenButtonPressed");
}

void ToggleButton::Release() {
  if (isFreeze) return;
  bool allowed = true;
  // Copied first: a dependency may install or remove dependencies while it runs.
  const std::vector<Entry> checks = event_toggleDependency;
  // Answers of false then true allow the flip; with no live owner left it is allowed as well.
  for (const Entry& e : checks)
    if (e.owner) allowed = e.check(*this);
  if (!allowed) return;
  if (playButtonClickSound && AudioManager::instance) AudioManager::instance->ButtonClick();
  Toggle(!isOn);
}

}  // namespace brassmoor
