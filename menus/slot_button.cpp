/*
 * Runs a sprite button as a small state machine: Press and Release turn pointer and key input into
 * a new look and outgoing messages, while OnMessage switches the button off and on or freezes it
 * as rounds and popups come and go. Awake gathers the children and the label's starting colour and
 * text; Start draws the released look and registers for messages. Pressed and Unpressed draw from
 * activeColor through ColourList, so a new colour shows only after a redraw. Messages are named
 * from buttonType, which RebuildType derives again when the label switches.
 */
#include "menus/slot_button.h"

#include "core/audio_manager.h"
#include "core/phase_gate.h"
#include "core/post_man.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "engine/text/text_mesh.h"
#include "table/card_manager.h"

namespace brassmoor {
namespace {

bool Holds(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

engine::Color Scaled(const engine::Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

}  // namespace

void SlotButton::Awake() {
  startOn = on;
  activeColor = defaultColor;
  for (engine::Transform* child : transform().children()) {
    const std::string& n = child->name();
    if (Holds(n, "Unpressed"))
      unpressedList.emplace_back(&child->gameObject());
    else if (Holds(n, "Pressed"))
      pressedList.emplace_back(&child->gameObject());
    else if (Holds(n, "txt") && !txt)
      txt = child->gameObject().GetComponent<engine::TextMesh>();
  }
  if (engine::TextMesh* label = txt.get()) {
    txtColor = label->color;
    defaultText = label->text;
  } else {
    defaultText = RemoveButtonFromName();
  }
  RebuildType();
  // Without a pressed child both looks share the same objects. This works because Pressed and
  // Unpressed hide the other list first and ColourList then shows their own.
  if (pressedList.empty()) pressedList = unpressedList;
}

void SlotButton::Start() {
  if (engine::Transform* g = transform().Find("glowFX")) {
    glow_ = g->gameObject().GetComponent<engine::SpriteRenderer>();
    if (glow_) glowFxStartColor_ = glow_->color;
  }
  // Forced, because isPressed starts false and an unforced call would return before drawing.
  Unpressed(true);
  if (PostMan::instance) PostMan::instance->Register(this);
}

std::string SlotButton::RemoveButtonFromName() const {
  std::string n = gameObject().name;
  for (size_t at = n.find("Button"); at != std::string::npos; at = n.find("Button")) n.erase(at, 6);
  return n;
}

void SlotButton::SetButtonType(const std::string& newButtonType) {
  buttonType = newButtonType + "Button";
  if (addPostFixToType && !postFix.empty()) buttonType += postFix;
}

void SlotButton::RebuildType() {
  const engine::TextMesh* label = txt.get();
  // With a switchText and a label the type follows the text shown, so "Deal" gives "DealButton";
  // otherwise it comes from the object's name. Any postfix goes after "Button".
  SetButtonType(!switchText.empty() && label ? label->text : RemoveButtonFromName());
}

void SlotButton::SetCollider(bool isOn) {
  if (auto* c = gameObject().GetComponent<engine::BoxCollider2D>()) c->SetEnabled(isOn);
}

void SlotButton::ShowGlow(bool show) {
  if (engine::SpriteRenderer* g = glow_.get()) g->gameObject().SetActive(show);
}

void SlotButton::SetOn(bool isOn, bool setUnpressed) {
  on = isOn;
  if (setUnpressed) Unpressed(true);
  // With enableFreezeCatch the collider is left alone, so a press on a button that is off still
  // reaches Press and can be reported.
  if (!enableFreezeCatch) SetCollider(on);
  ShowGlow(on);
}

void SlotButton::SetFreeze(bool isFrozen) {
  // While one of these modes applies the call is ignored, and freeze keeps its old value.
  if ((freeSpin && disableForFreeSpin) || (bonusWheel && disableForBonusWheel) || (spin && disableForSpin)) return;
  freeze = isFrozen;
  if (!enableFreezeCatch) SetCollider(!freeze);
}

void SlotButton::ColourList(const std::vector<engine::Ref<engine::GameObject>>& list, const engine::Color& sprite,
                            float textAlpha) {
  for (const auto& ref : list) {
    engine::GameObject* go = ref.get();
    if (!go) continue;
    if (auto* r = go->GetComponent<engine::Renderer>()) r->SetEnabled(true);
    if (Holds(go->name, "Button"))
      if (auto* sr = go->GetComponent<engine::SpriteRenderer>()) sr->color = {sprite.r, sprite.g, sprite.b, 1.0f};
  }
  // Worked from txtColor as read in Awake, not from the current colour, so repeated redraws do not
  // dim further: alpha 1 at 0.75 stays 0.75.
  if (engine::TextMesh* label = txt.get()) label->color = {txtColor.r, txtColor.g, txtColor.b, txtColor.a * textAlpha};
}

void SlotButton::Pressed(bool updateAnyway) {
  if (!updateAnyway && isPressed) return;
  for (const auto& ref : unpressedList)
    if (ref)
      if (auto* r = ref->GetComponent<engine::Renderer>()) r->SetEnabled(false);
  const engine::Color c = Scaled(activeColor, pressedColorMultiplier);
  ColourList(pressedList, c, pressedTextColorMultiplier);
  isPressed = true;
  if (engine::SpriteRenderer* g = glow_.get())
    g->color = {glowFxStartColor_.r, glowFxStartColor_.g, glowFxStartColor_.b, 0.1f};
}

void SlotButton::Unpressed(bool updateAnyway) {
  if (!updateAnyway && !isPressed) return;
  for (const auto& ref : pressedList)
    if (ref)
      if (auto* r = ref->GetComponent<engine::Renderer>()) r->SetEnabled(false);
  const engine::Color c = on ? activeColor : Scaled(activeColor, offColorMultiplier);
  ColourList(unpressedList, c, on ? 1.0f : offTextColorMultiplier);
  if (engine::SpriteRenderer* g = glow_.get()) g->color = glowFxStartColor_;
  isPressed = false;
}

// True means the default label and colour, false the switched ones; no message is sent.
void SlotButton::SetSwitchState(bool switchState) {
  click = switchState;
  if (switchColorOnClick) activeColor = switchState ? defaultColor : switchColor;
  if (engine::TextMesh* label = txt.get()) {
    label->text = switchState ? defaultText : switchText;
    RebuildType();
  }
  Unpressed(true);
}

void SlotButton::SetDefaultColor(const engine::Color& color) {
  defaultColor = color;
  activeColor = color;
  if (isPressed)
    Pressed(true);
  else
    Unpressed(true);
}

void SlotButton::InitGame() {
  activeColor = defaultColor;
  if (engine::TextMesh* label = txt.get())
    label->text = defaultText;
  else
    defaultText = RemoveButtonFromName();
  RebuildType();
  click = true;
  spin = freeSpin = bonusWheel = false;
  SetOn(startOn, true);
}

// Away (its table hidden), the button hears no message: the popup that froze
// it may have closed meanwhile, or one may have opened.
void SlotButton::OnEnable() {
  if (freeze != PostMan::PopupUp()) SetFreeze(PostMan::PopupUp());
}

void SlotButton::OnPointerDown() { Press(); }
void SlotButton::OnPointerUp() { Release(); }

void SlotButton::OnKey(bool isDown) {
  if (isDown)
    Press();
  else
    Release();
}

void SlotButton::Press() {
  if (enableFreezeCatch) {
    if (freeze || !on) {
      if (PostMan::instance) PostMan::instance->SendMessage("FrozenButtonPressed");
      return;
    }
  } else if (!on) {
    return;
  }
  // A second press before the release, say a key while the pointer is down, is dropped here, so it
  // neither clicks nor sends "Down" twice.
  if (freeze || isPressed) return;
  if (playButtonClickSound)
    if (AudioManager* audio = AudioManager::instance.get()) audio->ButtonClick();
  // Cleared at each press: with waitForSwitchOkay set, it has to become true again before the
  // release for the label or colour to switch.
  switchOkay = false;
  Pressed(true);
  if (enableMouseDown && PostMan::instance) PostMan::instance->SendMessageNow(buttonType + "Down");
}

void SlotButton::Release() {
  if (!on || freeze) return;
  // Another phase change came first in this frame: this tap does nothing.
  if (changesPhase && !PhaseGate::Claim()) {
    Unpressed(true);
    return;
  }
  // Kept before the label switches, since RebuildType may change buttonType: a tap on "Deal" that
  // turns the label to "Draw" still sends "DealButtonUp", and the next one sends "DrawButtonUp".
  const std::string type = buttonType;
  const bool wasClick = click;
  click = !click;
  const bool okay = !waitForSwitchOkay || switchOkay;
  if (switchColorOnClick && okay) activeColor = wasClick ? switchColor : defaultColor;
  if (switchTextOnClick && okay)
    if (engine::TextMesh* label = txt.get()) {
      label->text = click ? defaultText : switchText;
      RebuildType();
    }
  if (!keepPressedOnMouseUp) Unpressed(true);
  if (disableOnMouseUp) SetOn(false, !keepPressedOnMouseUp);
  if (PostMan::instance) PostMan::instance->SendMessage(type + "Up", extraInfo);
}

bool SlotButton::OnMessage(const Msg& msg) {
  const std::string& key = msg.type;
  if (key == "BetIsPayed") {
    // A repeated message changes nothing once spin is set; until spin is cleared, SetFreeze
    // ignores popups too.
    if (disableForSpin && !spin) {
      SetOn(false, true);
      spin = true;
    }
  } else if (key == "RoundFinished") {
    if (disableForSpin && !CardManager::RoundInProgress()) {
      SetOn(!disableForWait, true);
      spin = false;
    }
  } else if (key == "NotEnoughCoins") {
    // The next release flips click back to true and so picks the default label and colour where
    // switching is enabled.
    click = false;
  } else if (key == "DoubleUpFinished") {
    // The long amount counts unless it is zero: long 0 with int 250 gives 250.
    const int64_t amount = msg.info_long != 0 ? msg.info_long : msg.info_int;
    if (amount > 0 && disableForSpin) SetOn(false, true);
  } else if (key == "NewPopupWindow") {
    SetFreeze(true);
  } else if (key == "CloseMenu") {
    // Frozen on while another popup stays up (the double-up under a canvas popup).
    SetFreeze(PostMan::PopupUpBesides(msg.info_string));
  } else if (key == "PopupWindowClosed") {
    SetFreeze(PostMan::PopupUp());
  }
  return false;
}

}  // namespace brassmoor
