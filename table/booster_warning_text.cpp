/*
 * Switches between a text with the booster count and an error text. Enabling it reads the state
 * from BoosterManager, and messages refresh it afterwards; both ways end in SetText.
 */
#include "table/booster_warning_text.h"

#include "core/helpers.h"
#include "core/post_man.h"
#include "engine/text/text_mesh.h"
#include "table/booster_manager.h"

namespace brassmoor {

void BoosterWarningText::Setup() {
  if (setupDone) return;
  if (PostMan::instance) PostMan::instance->Register(this);
  if (engine::Transform* t = Helpers::GetTransformByName(&transform(), "txt_info", true, false))
    txt_info = t->gameObject().GetComponent<engine::TextMesh>();
  if (engine::Transform* t = Helpers::GetTransformByName(&transform(), "txt_error", true, false))
    txt_error = t->gameObject().GetComponent<engine::TextMesh>();
  setupDone = true;
}

void BoosterWarningText::OnEnable() {
  Setup();
  const BoosterManager* boosters = BoosterManager::instance.get();
  // A booster that is off is passed as 1, which matches no booster and so leads to the error text.
  SetText(std::nullopt, boosters && boosters->isOn ? boosters->boosterValue : 1);
}

void BoosterWarningText::SetText(const std::optional<std::string>& boosterValue, int boosterCount) {
  Setup();
  std::string value;
  int count = boosterCount;
  if (boosterValue) {
    value = *boosterValue;
  } else {
    // Here the number is a booster value and the count has to be looked up: 2 with 15 stored gives
    // the count 15 and the value text "2".
    value = std::to_string(boosterCount);
    const BoosterManager* boosters = BoosterManager::instance.get();
    // The value 1 is no booster.
    count = boosters && boosters->GetBoosterIndexByValue(boosterCount) >= 0
                ? boosters->GetBoosterCounterByValue(boosterCount)
                : 0;
  }
  engine::TextMesh* info = txt_info.get();
  engine::TextMesh* error = txt_error.get();
  // The two tests are opposites, so one text shows at a time.
  if (info) info->gameObject().SetActive(count != 0);
  if (error) error->gameObject().SetActive(count == 0);
  if (info && count != 0)
    info->text = "<color=#EE9B00FF>You have</color>\n<size=75%>" + std::to_string(count) + " " + value + "xBoosters";
}

bool BoosterWarningText::OnMessage(const Msg& msg) {
  // "NewBoosterCount" carries the count as number and the booster as text; "NewBoosterValue" has
  // only the booster, so SetText looks up its count.
  if (msg.type == "NewBoosterCount")
    SetText(msg.info_string, msg.info_int);
  else if (msg.type == "NewBoosterValue")
    SetText(std::nullopt, msg.info_int);
  return false;
}

}  // namespace brassmoor
