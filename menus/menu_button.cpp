/*
 * Turns pointer and key presses on a button into messages, and draws the button by switching and
 * tinting child objects found by name. Press and Release carry a tap, while OnMessage turns the
 * button on or off and freezes it as rounds and popups come and go. Both `on` and `freeze` gate a
 * tap, but only `on` changes the look and the colliders. Start gathers the children and the
 * label's colour before it draws, since the tints are computed from stored colours.
 */
#include "menus/menu_button.h"

#include "core/audio_manager.h"
#include "core/data.h"
#include "core/phase_gate.h"
#include "core/post_man.h"
#include "core/renderer_color.h"
#include "engine/input/box_collider.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "table/card_manager.h"

namespace brassmoor {
namespace {

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Alpha is set to 1 whatever the input had, so a tinted part ends up opaque.
engine::Color Scaled(const engine::Color& c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, 1.0f}; }

void SetColor(engine::GameObject* obj, const engine::Color& color) {
  if (obj) SetRendererColor(obj->GetComponent<engine::Renderer>(), color);
}

engine::Color GetColor(const engine::GameObject* obj) {
  return obj ? GetRendererColor(obj->GetComponent<engine::Renderer>()) : engine::Color::White();
}

}  // namespace

void MenuButton::Awake() {
  if (PostMan::instance) registered_ = PostMan::instance->Register(this);
}

void MenuButton::Start() {
  // A button made before the message passer registers as soon as it starts.
  if (!registered_ && PostMan::instance) registered_ = PostMan::instance->Register(this);
  buttonType = name();
  activeColor = defaultColor;
  ScanChildren();
  // Read before the first draw: Unpressed may darken the label, and a colour taken afterwards
  // would be darkened twice.
  txtColor = GetColor(txt.get());
  if (pressedList.empty()) pressedList = unpressedList;
  Unpressed();
  SetOn(on);
  DrawRestingLook();
  started_ = true;
  // An "InitMenu" that came before Start was only remembered in `initMenu`; it is acted on here,
  // once the children are known.
  if (enableOnInitMenu && initMenu) {
    Init();
    initMenu = false;
  }
}

// Away, the button hears no message: it catches up with a popup that came or
// went meanwhile, as the missed message would have switched it.
void MenuButton::OnEnable() {
  if (popupSeen_ == PostMan::PopupUpOver(gameObject())) return;
  popupSeen_ = PostMan::PopupUpOver(gameObject());
  SetOn(!popupSeen_);
}

// A release still waiting for the phase gate is dropped, so the button does not act on an old tap
// when it is enabled again.
void MenuButton::OnDisable() { releaseWaits_ = false; }

void MenuButton::Update() {
  if (releaseWaits_ && PhaseGate::IsOpen()) {
    // Cleared before the retry because Release may be refused again and set it anew.
    releaseWaits_ = false;
    Release();
  }
}

void MenuButton::OnDestroy() {
  if (PostMan::instance) PostMan::instance->Remove(this);
}

// Names are matched anywhere and by case, so "Unpressed" does not count as "Pressed". With several
// matching labels or backgrounds the last child wins; with none, the reference already set stays.
void MenuButton::ScanChildren() {
  pressedList.clear();
  unpressedList.clear();
  checkBoxOnList.clear();
  checkBoxOffList.clear();
  for (engine::Transform* child : transform().children()) {
    engine::GameObject* go = &child->gameObject();
    const std::string& n = go->name;
    if (Contains(n, "Unpressed")) {
      unpressedList.emplace_back(go);
    } else if (Contains(n, "Pressed")) {
      pressedList.emplace_back(go);
    } else if (Contains(n, "txt")) {
      txt = go;
    } else if (Contains(n, "background")) {
      background = go;
    } else if (Contains(n, "checkBoxOn")) {
      checkBoxOnList.emplace_back(go);
    } else if (Contains(n, "checkBoxOff")) {
      checkBoxOffList.emplace_back(go);
    }
  }
}

std::string MenuButton::ParentName() const {
  const engine::Transform* parent = transform().parent();
  return parent ? parent->name() : std::string();
}

void MenuButton::SetOn(bool isOn) {
  on = isOn;
  DrawRestingLook();
  if (auto* c = gameObject().GetComponent<engine::BoxCollider2D>()) c->SetEnabled(isOn);
  if (auto* c = gameObject().GetComponent<engine::BoxCollider>()) c->SetEnabled(isOn);
}

void MenuButton::SetFreeze(bool isFrozen) {
  if (on) freeze = isFrozen;
}

void MenuButton::DrawRestingLook() {
  if (CheckPressConditions())
    Pressed();
  else
    Unpressed();
}

void MenuButton::Init() {
  if (enableOnInitMenu) SetOn(true);
  if (isCheckBox) {
    // Without a Data instance the box starts unticked.
    statusOn = Data::instance ? Data::instance->GetOption(name()) : false;
    SetCheckBox();
  }
}

void MenuButton::SetCheckBox() {
  for (const auto& obj : checkBoxOnList) Show(obj.get(), statusOn);
  for (const auto& obj : checkBoxOffList) Show(obj.get(), !statusOn);
  if (PostMan::instance) PostMan::instance->SendMessage(name() + "CheckBox", statusOn);
}

void MenuButton::Show(engine::GameObject* obj, bool show) {
  if (!obj) return;
  if (auto* sprite = obj->GetComponent<engine::SpriteRenderer>())
    sprite->SetEnabled(show);
  else if (auto* renderer = obj->GetComponent<engine::Renderer>())
    renderer->SetEnabled(show);
  obj->SetActive(show);
}

// Hides before it shows: Start may give both lists the same objects, and the other order would
// leave them hidden. Tints start from `activeColor` and `txtColor`, not the current colour, so
// repeated calls do not darken further. With the default 0.5, an off background of 0.8 becomes
// 0.4.
void MenuButton::Unpressed() {
  const float off = on ? 1.0f : offColorMultiplier;
  for (const auto& obj : pressedList) Show(obj.get(), false);
  for (const auto& obj : unpressedList) {
    Show(obj.get(), true);
    if (obj && Contains(obj->name, "Button")) SetColor(obj.get(), Scaled(activeColor, off));
  }
  SetColor(txt.get(), Scaled(txtColor, on ? 1.0f : offTextColorMultiplier));
  SetColor(background.get(), Scaled(activeColor, on ? 1.0f : offBackgroundColorMultiplier));
}

void MenuButton::Pressed() {
  for (const auto& obj : unpressedList) Show(obj.get(), false);
  for (const auto& obj : pressedList) {
    Show(obj.get(), true);
    if (obj && Contains(obj->name, "Button")) SetColor(obj.get(), Scaled(activeColor, pressedColorMultiplier));
  }
  SetColor(txt.get(), Scaled(txtColor, pressedTextColorMultiplier));
  SetColor(background.get(), Scaled(activeColor, pressedBackgroundColorMultiplier));
}

void MenuButton::OnKey(bool isDown) {
  if (isDown)
    Press();
  else
    Release();
}

void MenuButton::Press() {
  if (!on) return;
  // A frozen button keeps its look and makes no click; it only reports the attempt.
  if (freeze) {
    if (PostMan::instance) PostMan::instance->SendMessage("FrozenButtonPressed");
    return;
  }
  if (playButtonClickSound && AudioManager::instance) AudioManager::instance->ButtonClick();
  Pressed();
  if (enableMouseDown && PostMan::instance) PostMan::instance->SendMessage(buttonType + "Down", ParentName());
}

void MenuButton::Release() {
  if (!on || freeze) return;
  if (changesPhase && !PhaseGate::Claim()) {
    // While a phase change settles, the release is kept for Update to retry and the pressed look
    // stays. Any other refusal discards the tap.
    releaseWaits_ = PhaseGate::Settling();
    if (!releaseWaits_) DrawRestingLook();
    return;
  }
  if (PostMan::instance) PostMan::instance->SendMessage(buttonType + "Up", ParentName());
  if (isCheckBox) {
    statusOn = !statusOn;
    SetCheckBox();
  }
  if (disableOnMouseUp) SetOn(false);
  DrawRestingLook();
}

void MenuButton::OnPointerUp() {
  if (on && !freeze) DrawRestingLook();
}

bool MenuButton::OnMessage(const Msg& msg) {
  // The button's own name is excluded so that its own "Up" message does not undo
  // `disableOnMouseUp`: "tabButtonA" stays off on "tabButtonAUp" but comes on at "tabButtonBUp".
  const std::string& key = msg.type;
  // A switched-off tab button comes back when another tab button is tapped.
  if (!on && !Contains(key, name().c_str()) && Contains(key, "tabButton") && Contains(key, "Up")) SetOn(true);
  if (key == "BetIsPayed") {
    // Also while a popup has it off: the round holds it until it is over.
    freeze = true;
  } else if (key == "RoundFinished") {
    // Also while off: a button switched off by a popup during the round must
    // not come back frozen after it. A round still being played is not over.
    if (!CardManager::RoundInProgress()) freeze = false;
  } else if (key == "InitMenu") {
    if (started_) {
      Init();
    }
    initMenu = true;
  } else if (key == "DoubleUpFinished") {
    // An amount of zero or less leaves the freeze as it was.
    if (MsgAmount(msg) > 0 && on) freeze = true;
  } else if (key == "NewPopupWindow") {
    popupSeen_ = true;
    SetOn(false);
  } else if (key == "PopupWindowClosed") {
    // Another popup may still be up (the double-up under a canvas popup):
    // the table's buttons stay off under it, a popup's own come back on.
    popupSeen_ = PostMan::PopupUpOver(gameObject());
    SetOn(!popupSeen_);
  }
  return false;
}

}  // namespace brassmoor
