/*
 * Turns pointer events, submits and watched keys into a single notice, sent through PostMan or
 * called on the receiver object. Setup picks the mode, and the handlers rely on it afterwards:
 * plain buttons and Buttons report from Click, while toggles report from OnValueChanged. Pointer
 * and key input share Down and Click, and TakesInput is asked at each of these steps, so a button
 * that stops accepting input midway sends nothing. The pair isOn and lastIsOn records the last
 * change and is how a repeated value is told from a new one.
 */
#include "menus/ui_menu_button.h"

#include "core/data.h"
#include "core/post_man.h"
#include "engine/app/log.h"
#include "engine/canvas/button.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/canvas/toggle_group.h"
#include "menus/i_ui_menu.h"

namespace brassmoor {

namespace {
bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The walk starts at the object itself, so the root counts as below itself; a null root gives
// false.
bool Below(const engine::GameObject& object, const engine::GameObject* root) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent())
    if (&t->gameObject() == root) return true;
  return false;
}
}  // namespace

std::string UIMenuButton::menuName() const { return parentMenu ? parentMenu->GetName() : "unkonwn"; }

void UIMenuButton::Start() {
  if (!registered_ && PostMan::instance) registered_ = PostMan::instance->Register(this);
  Setup();
}

void UIMenuButton::Setup() {
  if (setupDone) return;
  if (engine::Transform* s = transform().Find("selector")) {
    selector = &s->gameObject();
    selector->SetActive(false);
  }
  selectable = gameObject().GetComponent<engine::Selectable>();
  toggle = gameObject().GetComponent<engine::Toggle>();
  if (engine::Toggle* t = toggle.get()) {
    // Toggles change by click only: no focus by Tab, no flip by Space/Return.
    t->navigable = false;
    t->submitFlips = false;
    SetOn(t->isOn());
    isSingle = t->group() == nullptr;
    const engine::Transform* parent = transform().parent();
    // A grouped toggle is named after its group, a single one after its parent, or after itself if
    // it has no parent. CheckOption looks the option up by this name, so it must be set before
    // that call.
    buttonName = !isSingle ? t->group()->gameObject().name : parent ? parent->gameObject().name : gameObject().name;
    t->onValueChanged.AddListener([this](bool on) { OnValueChanged(on); }, this);
    CheckOption();
  } else {
    button = gameObject().GetComponent<engine::Button>();
    buttonName = gameObject().name;
    if (!button) {
      if (engine::Transform* container = transform().Find("container")) {
        for (engine::Transform* child : container->children()) {
          const std::string& n = child->gameObject().name;
          // The match is case-sensitive: "Unpressed" has a small p and so does not contain
          // "Pressed".
          if (Contains(n, "Unpressed"))
            unpressedList.emplace_back(&child->gameObject());
          else if (Contains(n, "Pressed"))
            pressedList.emplace_back(&child->gameObject());
          else if (Contains(n, "txt"))
            txt = child->gameObject().GetComponent<engine::Text>();
        }
      }
      Unpressed();
    }
  }
  setupDone = true;
}

void UIMenuButton::OnEnable() {
  // Away, the button may have missed a popup's arrival or its close.
  popupOpen_ = PostMan::PopupUp();
  if (!setupDone) return;
  if (toggle) CheckOption();
  // A once-only button is usable again each time its popup opens.
  if (disableOnClick) {
    if (engine::Selectable* s = selectable.get()) s->interactable = true;
    Unpressed();
  }
}

bool UIMenuButton::OnMessage(const Msg& msg) {
  if (msg.type == "NewPopupWindow")
    popupOpen_ = true;
  else if (msg.type == "PopupWindowClosed")
    popupOpen_ = PostMan::PopupUp();  // another may still be up
  return false;
}

// Inside a menu the menu alone decides, and popupOpen_ is not consulted. Outside, an open popup
// blocks the button, and then a navigation root, if there is one, admits only objects at or below
// it.
bool UIMenuButton::TakesInput() const {
  if (!gameObject().activeInHierarchy()) return false;
  if (const engine::Selectable* s = selectable.get(); s && !s->interactable) return false;
  if (parentMenu) return parentMenu->IsTakingInput();
  // Outside the popups: nothing while one is open.
  if (popupOpen_) return false;
  const engine::EventSystem* es = engine::EventSystem::instance.get();
  return !es || !es->navigationRoot || Below(gameObject(), es->navigationRoot.get());
}

// The old value moves to lastIsOn first, so a second call with the same value leaves the two
// equal, which OnValueChanged reads as no change.
void UIMenuButton::SetOn(bool newOn) {
  lastIsOn = isOn;
  isOn = newOn;
  if (toggle && !isSingle) SetSelectorActive(isOn);
}

void UIMenuButton::SetSelectorActive(bool active) {
  if (engine::GameObject* s = selector.get()) s->SetActive(active);
}

void UIMenuButton::Pressed() {
  for (const auto& o : pressedList)
    if (o) o->SetActive(true);
  for (const auto& o : unpressedList)
    if (o) o->SetActive(false);
  if (engine::Text* t = txt.get()) t->color.a = 0.5f;
  SetSelectorActive(true);
}

void UIMenuButton::Unpressed() {
  for (const auto& o : pressedList)
    if (o) o->SetActive(false);
  for (const auto& o : unpressedList)
    if (o) o->SetActive(true);
  if (engine::Text* t = txt.get()) t->color.a = 1.0f;
  // A grouped toggle's selector marks its choice, not a press.
  if (!toggle || isSingle) SetSelectorActive(false);
}

void UIMenuButton::CheckOption() {
  if (!isOptionsButton || !toggle || !Data::instance) return;
  SetOn(Data::instance->GetOption(buttonName));
  // Set without notice, so that showing the stored option does not send an "OptionChange" of its
  // own.
  toggle->SetIsOnWithoutNotify(isOn);
}

void UIMenuButton::OnValueChanged(bool) {
  engine::Toggle* t = toggle.get();
  // A change refused here is not reported; Update then copies the toggle's state into isOn without
  // a message.
  if (!t || !TakesInput()) return;
  SetOn(t->isOn());
  if (isOn == lastIsOn) return;
  PostMan* post = PostMan::instance.get();
  if (!isSingle) {
    // Choosing another toggle of a group changes two of them. The one going off stays silent, so
    // one choice gives one message: toggle "Fast" in group "Speed" sends "SpeedUp" with "Fast".
    if (!isOn) return;
    if (msgReceiver)
      CallReceiver("OnClickedUp");
    else if (post)
      post->SendMessage(buttonName + "Up", gameObject().name);
  } else if (isOptionsButton) {
    if (msgReceiver)
      CallReceiver("OnOptionChange");
    else if (post)
      post->SendMessage("OptionChange", buttonName, isOn);
  } else {
    if (msgReceiver)
      CallReceiver("OnClickedUp");
    else if (post)
      post->SendMessage(buttonName + "Up", isOn);
  }
}

void UIMenuButton::CallReceiver(const char* method) {
  if (engine::GameObject* r = msgReceiver.get()) r->SendMessage(method, gameObject());
}

void UIMenuButton::Down() {
  if (!TakesInput()) return;
  // Only the plain mode draws its own pressed look here.
  if (!toggle && !button) Pressed();
  isTouched = true;
}

void UIMenuButton::Click() {
  engine::Log::Info(gameObject().name + " OnPointerClick... button = " + (button ? "True" : "False"));
  if (!TakesInput()) return;
  if (!toggle) {
    SetOn(!isOn);
    if (msgReceiver)
      CallReceiver("OnClickedUp");
    else if (PostMan* post = PostMan::instance.get())
      post->SendMessage(gameObject().name + "Up", menuName());
  }
  // Runs after the notice has gone out. With interactable false, TakesInput refuses further clicks
  // until OnEnable turns it on again; isOn goes back to false and the pressed look stays.
  if (disableOnClick) {
    if (engine::Selectable* s = selectable.get()) s->interactable = false;
    SetOn(false);
    Pressed();
  }
}

void UIMenuButton::OnPointerPress(engine::PointerEventData&) { Down(); }

void UIMenuButton::OnPointerRelease(engine::PointerEventData&) {
  // Not gated by TakesInput, so the pressed look is undone even if input was cut off while the
  // button was held.
  if (!disableOnClick) Unpressed();
}

void UIMenuButton::OnPointerClick(engine::PointerEventData&) { Click(); }

// Return or Space on the focused button (the canvas's focus navigation).
void UIMenuButton::OnSubmit() {
  if (!toggle) Click();
}

void UIMenuButton::Update() {
  // A toggle set by code without notice (a group showing the stored choice)
  // is followed quietly, so the next real change is told.
  if (engine::Toggle* t = toggle.get(); t && t->isOn() != isOn) {
    isOn = lastIsOn = t->isOn();
    if (!isSingle) SetSelectorActive(isOn);
  }
  // Each key owns one bit of the 32-bit keysDown_, so entries from index 32 on are ignored;
  // shifting by that much would be undefined.
  for (size_t i = 0; i < keyCodeList.size() && i < 32; ++i) {
    const engine::KeyCode key = keyCodeList[i];
    if (key == engine::KeyCode::None || toggle) continue;
    const bool down = engine::Input::GetKeyDown(key);
    const bool up = engine::Input::GetKeyUp(key);
    const uint32_t bit = 1u << i;
    // The key at index 2 has bit 4: with keysDown_ at 1, an accepted press gives 5. A refused
    // press clears the bit, so its release is ignored as well.
    if (down) keysDown_ = TakesInput() ? keysDown_ | bit : keysDown_ & ~bit;
    // Only a key pressed here clicks here: one pressed before the popup
    // opened does not press the popup's button when it is let go.
    if (!(keysDown_ & bit) || (!down && !up)) continue;
    engine::Input::TakeKey(key);  // the game under the popup does not see it
    if (down) Down();
    // Not an else: a key pressed and released within one frame goes through both branches and
    // still clicks.
    if (up) {
      keysDown_ &= ~bit;
      if (!disableOnClick) Unpressed();
      Click();
    }
  }
}

}  // namespace brassmoor
