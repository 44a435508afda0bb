/*
 * Ties a toggle group to the booster manager: the choice is read from it on opening and written
 * back on selection. OnEnable finds the labels once and then selects through Toggle, while a tap
 * arrives through IsButtonInactive. Both paths end in ToggleWarning, which rewrites the info text.
 * That method also clears opening_, so the flag has to be set before OnEnable calls Toggle.
 */
#include "menus/multi_toggle_booster_options.h"

#include "core/helpers.h"
#include "engine/text/text_mesh.h"
#include "menus/toggle_button.h"
#include "table/booster_manager.h"

namespace brassmoor {

void MultiToggleBoosterOptions::OnEnable() {
  if (!found_) {
    found_ = true;
    if (engine::Transform* parent = transform().parent()) {
      if (engine::Transform* w = Helpers::GetTransformByName(parent, "warning", true, false)) {
        warning = &w->gameObject();
        if (engine::Transform* t = Helpers::GetTransformByName(w, "txtInfoWarning", true, false))
          infoWarningText = t->gameObject().GetComponent<engine::TextMesh>();
      }
      if (engine::Transform* n = Helpers::GetTransformByName(parent, "txtInfoNormal", true, false)) {
        infoNormal = &n->gameObject();
        infoNormalText = n->gameObject().GetComponent<engine::TextMesh>();
      }
    }
    // Fills toggleButtonList, which the loop below walks; a later call from Start returns at once
    // because setupDone is set.
    Setup();
    for (const engine::Ref<ToggleButton>& ref : toggleButtonList) {
      engine::Transform* count = ref ? Helpers::GetTransformByName(&ref->transform(), "txt_count", true, false) : nullptr;
      // A toggle without a counter still adds an empty entry, which keeps positions in
      // counterTextList equal to member indices.
      counterTextList.emplace_back(count ? count->gameObject().GetComponent<engine::TextMesh>() : nullptr);
    }
  }
  opening_ = true;
  Toggle(BoosterManager::instance ? BoosterManager::instance->GetActiveBoosterIndex() : 0);
  for (const engine::Ref<engine::TextMesh>& ref : counterTextList)
    if (engine::TextMesh* text = ref.get()) text->text = BoosterManager::kCounterText;
}

void MultiToggleBoosterOptions::Toggle(int index) {
  MultiToggleButton::Toggle(index);
  // The base refuses an index without a member but returns nothing, so the test is repeated before
  // the manager is told.
  if (!IsMemberIndex(index)) return;
  if (BoosterManager::instance) BoosterManager::instance->SetActiveBoosterIndex(index);
  ToggleWarning(index);
}

bool MultiToggleBoosterOptions::IsButtonInactive(ToggleButton& member) {
  const bool answer = MultiToggleButton::IsButtonInactive(member);
  // The chosen booster is applied again also when the tap is refused.
  if (BoosterManager::instance) BoosterManager::instance->SetActiveBoosterIndex(activeIndex);
  ToggleWarning(activeIndex);
  return answer;
}

void MultiToggleBoosterOptions::ToggleWarning(int index) {
  if (engine::GameObject* w = warning.get()) w->SetActive(false);
  BoosterManager* boosters = BoosterManager::instance.get();
  if (engine::GameObject* info = infoNormal.get()) {
    info->SetActive(true);
    if (engine::TextMesh* text = infoNormalText.get())
      text->text = "You have Unlimited " + std::to_string(boosters ? boosters->GetBoosterValueByIndex(index) : 1) +
                   "xBooster";
  }
  if (!opening_ && boosters && !boosters->isOn) boosters->SetOn(true, true);
  opening_ = false;
}

}  // namespace brassmoor
