#pragma once
// The button behind every button and toggle of the canvas menus. A click
// becomes a message named after a scene object ("HelpButton" sends
// "HelpButtonUp" with its menu's name), an options toggle sends "OptionChange"
// with its option's name and state, a grouped toggle its group's name + "Up"
// with its own name. With `msgReceiver` set, the button calls "OnClickedUp" (or
// "OnOptionChange") on that object instead of sending anything.
//
// Its mode is fixed at set-up by what the object carries: a Toggle (grouped or
// single), a Button, or neither (plain: it draws its own pressed look from the
// "Pressed…"/"Unpressed…" children of its child "container").
//
// Keys of `keyCodeList` act as taps, with the button's own rules: only while it
// is interactable, while its popup is on screen and not closing, and, for a
// button outside any popup, while no popup is open. A key it uses is taken, so
// nothing under the popup sees it. Keys never switch toggles; toggles are left
// out of Tab's focus order and change by click only.
#include <cstdint>
#include <string>
#include <vector>

#include "core/msg_receiver.h"
#include "engine/canvas/event_handlers.h"
#include "engine/input/input.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class Selectable;
class Text;
class Toggle;
}  // namespace engine

namespace brassmoor {

class IUIMenu;

class UIMenuButton : public MsgReceiver,
                     public engine::IPointerPressHandler,
                     public engine::IPointerReleaseHandler,
                     public engine::IPointerClickHandler,
                     public engine::ISubmitHandler {
 public:
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Selectable> selectable;
  engine::Ref<engine::Text> txt;
  engine::Ref<engine::GameObject> msgReceiver;  // scene
  bool isOptionsButton = false;                 // scene
  bool isOn = false;
  bool disableOnClick = false;  // scene
  std::string buttonName;
  bool lastIsOn = false;
  bool isSingle = false;
  std::vector<engine::KeyCode> keyCodeList;  // scene; None entries are skipped
  std::vector<engine::Ref<engine::GameObject>> pressedList;
  std::vector<engine::Ref<engine::GameObject>> unpressedList;
  engine::Ref<engine::GameObject> selector;
  IUIMenu* parentMenu = nullptr;  // the screen above: it outlives its buttons
  bool setupDone = false;
  bool isTouched = false;

  // The parent menu's name, or "unkonwn" outside any menu.
  std::string menuName() const;

  void Setup();
  void SetOn(bool newOn);
  void SetOnInverted() { SetOn(!isOn); }
  void SetSelectorActive(bool active);
  void Pressed();
  void Unpressed();
  void CheckOption();
  void OnValueChanged(bool on);
  void SetButtonName(const std::string& name) { buttonName = name; }
  void SetMenu(IUIMenu* menu) { parentMenu = menu; }
  // Whether taps and keys act now (see the header).
  bool TakesInput() const;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  bool OnMessage(const Msg& msg) override;

  void OnPointerPress(engine::PointerEventData& e) override;
  void OnPointerRelease(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;
  void OnSubmit() override;

 private:
  void Down();
  void Click();
  void CallReceiver(const char* method);
  bool registered_ = false;
  bool popupOpen_ = false;  // a popup is open (buttons outside popups only)
  uint32_t keysDown_ = 0;   // keys of keyCodeList pressed while taking input, by index
};

}  // namespace brassmoor
