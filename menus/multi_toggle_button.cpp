/*
 * Keeps a list of members by position and holds activeIndex, activeToggleButton and the stored
 * index in step. The choice moves along two paths: Toggle sets every member from code, while a
 * tapped member asks IsButtonInactive, which turns the others off and leaves the tapped one to
 * flip itself. Toggle, Init and StepToggle run Setup themselves, so they may be called before
 * Start.
 */
#include "menus/multi_toggle_button.h"

#include "core/audio_manager.h"
#include "core/data.h"
#include "core/post_man.h"
#include "engine/app/log.h"
#include "menus/toggle_button.h"

namespace brassmoor {

void MultiToggleButton::Start() { Setup(); }

void MultiToggleButton::Setup() {
  if (setupDone) return;
  toggleButtonList.clear();
  for (ToggleButton* member : gameObject().GetComponentsInChildren<ToggleButton>()) {
    const int index = IndexOfMember(*member);
    if (index < 0) {
      engine::Log::Warning(name() + " MultiToggleButton... member without a leading digit: " + member->name());
      continue;
    }
    // Growing up to the index leaves empty references for missing positions: members "1_a" and
    // "3_b" give three slots with the middle one empty. Loops over the list therefore test each
    // entry.
    if (index >= memberCount()) toggleButtonList.resize(static_cast<size_t>(index) + 1);
    toggleButtonList[static_cast<size_t>(index)] = member;
    member->SetToggleDependency(this, [this](ToggleButton& tapped) { return IsButtonInactive(tapped); });
  }
  if (PostMan::instance) PostMan::instance->Register(this);
  setupDone = true;
}

int MultiToggleButton::IndexOfMember(const ToggleButton& member) {
  const std::string& n = member.name();
  // Only the first character counts, so "3_x" gives index 2 and a group can hold nine positions at
  // most.
  if (n.empty() || n[0] < '1' || n[0] > '9') return -1;
  return n[0] - '1';
}

bool MultiToggleButton::IsMemberIndex(int index) const {
  return index >= 0 && index < memberCount() && toggleButtonList[static_cast<size_t>(index)];
}

void MultiToggleButton::Toggle(int index) {
  Setup();
  if (!IsMemberIndex(index)) {
    engine::Log::Warning(name() + " Toggle... no member at index " + std::to_string(index));
    return;
  }
  activeIndex = index;
  for (int i = 0; i < memberCount(); ++i)
    if (ToggleButton* member = toggleButtonList[static_cast<size_t>(i)].get()) member->Toggle(i == index);
  activeToggleButton = toggleButtonList[static_cast<size_t>(index)];
  if (Data::instance) Data::instance->SaveToStashbook(StoredKey(), activeIndex);
}

bool MultiToggleButton::IsButtonInactive(ToggleButton& member) {
  Setup();
  // Refusing the active member keeps a second tap from leaving the group with nothing on.
  if (activeToggleButton == &member) return false;
  const int index = IndexOfMember(member);
  if (!IsMemberIndex(index)) return false;
  activeIndex = index;
  activeToggleButton = &member;
  for (const engine::Ref<ToggleButton>& ref : toggleButtonList)
    if (ToggleButton* other = ref.get(); other && other != &member && other->isOn) other->Toggle(false);
  if (Data::instance) Data::instance->SaveToStashbook(StoredKey(), activeIndex);
  // A member that is already on must not flip, since that would turn it off.
  return !member.isOn;
}

void MultiToggleButton::StepToggle(int dir) {
  Setup();
  if (memberCount() == 0) return;
  // With three members, +1 from index 2 gives 3 and wraps to 0, and -1 from 0 wraps to 2. Larger
  // steps also land on the first or last member, not on a remainder.
  int index = activeIndex + dir;
  if (index >= memberCount()) index = 0;
  if (index < 0) index = memberCount() - 1;
  Toggle(index);
}

void MultiToggleButton::Init(int startIndex) {
  Setup();
  int index = Data::instance ? Data::instance->LoadFromStashbook(StoredKey(), startIndex) : startIndex;
  if (!IsMemberIndex(index)) {
    engine::Log::Warning(name() + " Init... stored index " + std::to_string(index) + " is not a member, " +
                         std::to_string(startIndex) + " is used");
    index = startIndex;
  }
  Toggle(index);
}

void MultiToggleButton::SetFreeze(bool freeze) {
  isFreeze = freeze;
  for (const engine::Ref<ToggleButton>& ref : toggleButtonList)
    if (ToggleButton* member = ref.get()) member->isFreeze = freeze;
}

void MultiToggleButton::OnKey(bool isDown) {
  if (isFreeze) {
    // A frozen group reports the press only; the release that follows is dropped without a
    // message.
    if (isDown && PostMan::instance) PostMan::instance->SendMessage("FrozenButtonPressed");
    return;
  }
  if (isDown) return;
  if (AudioManager::instance) AudioManager::instance->ButtonClick();
  StepToggle(1);
}

bool MultiToggleButton::OnMessage(const Msg& msg) {
  if (msg.type == "RoundFinished")
    SetFreeze(false);
  else if (msg.type == "BetIsPayed")
    SetFreeze(true);
  else if (msg.type == "BetManagerSetupDone")
    Init(0);
  return true;
}

}  // namespace brassmoor
