/*
 * Shows a message by giving a tween two states at the same place, transparent at zero size and
 * opaque white at full size, and then starting it. The ShowText overloads all end in the one that
 * takes a text and three times; those with an information line go through SetInfo first. Without a
 * tween the texts still change but no animation starts.
 */
#include "presentation/on_screen_display.h"

#include "engine/text/text_mesh.h"
#include "presentation/enter_exit_stage.h"

namespace brassmoor {

void OnScreenDisplay::Awake() {
  RegisterMethod("EnterExitStageCallback", [this](const std::string& text) { EnterExitStageCallback(text); });
}

void OnScreenDisplay::Start() {
  if (engine::TextMesh* t = txt.get()) endCol = t->materialColor();
  if (EnterExitStage* tween = enterExitStage.get()) {
    tween->owner = &gameObject();
    tween->EnableRenderer(false);
    tween->applyColorToChildren = false;
  }
}

// 0.25 to enter, 5 to stay and 0.25 to leave make 5.5 in all.
void OnScreenDisplay::ShowText(const std::string& newTxt) { ShowText(newTxt, 0.25f, 5.0f, 0.25f); }

void OnScreenDisplay::ShowText(const std::string& newTxt, const std::string& newInfoTxt) {
  ShowText(newTxt, newInfoTxt, 0.25f, 5.0f, 0.25f);
}

void OnScreenDisplay::ShowText(const std::string& newTxt, const std::string& newInfoTxt, float enterTime,
                               float showTime, float exitTime) {
  SetInfo(newInfoTxt);
  ShowText(newTxt, enterTime, showTime, exitTime);
}

void OnScreenDisplay::SetInfo(const std::string& newInfoTxt) {
  if (engine::TextMesh* info = infoTxt.get()) info->text = newInfoTxt;
  // Lets the information line take the tween's colour too; set before Show and taken back in
  // EnterExitStageCallback.
  if (EnterExitStage* tween = enterExitStage.get()) tween->applyColorToChildren = true;
}

void OnScreenDisplay::ShowText(const std::string& newTxt, float enterTime, float showTime, float exitTime) {
  if (engine::TextMesh* t = txt.get()) t->text = newTxt;
  EnterExitStage* tween = enterExitStage.get();
  if (!tween) return;
  const engine::Transform& me = transform();
  tween->SetStartConditions(me.position(), me.rotation(), glm::vec3(0.0f), {1.0f, 1.0f, 1.0f, 0.0f});
  tween->SetEndConditions(me.position(), me.rotation(), glm::vec3(1.0f), engine::Color::White());
  tween->SetBooleanConditionsForShow(true, false, true, true);
  tween->SetBooleanConditionsForHide(true, false, true, true, false);
  tween->SetMaxBlendTime(0.0f, enterTime, showTime, exitTime);
  tween->Show();
}

void OnScreenDisplay::EnterExitStageCallback(const std::string& msgType) {
  // The match is exact; every other message leaves applyColorToChildren as it is.
  if (msgType == "destoyed")
    if (EnterExitStage* tween = enterExitStage.get()) tween->applyColorToChildren = false;
}

}  // namespace brassmoor
