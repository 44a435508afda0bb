#pragma once
// The sprite tap widget of the card table (deal/draw, bet buttons, hold all,
// max/min, draw speed): a pressed and a released look drawn from its children,
// dimmed while off, two labels and two colours to switch between, and a tap
// turned into the message `buttonType` + "Up". It goes off while a round is
// played (`disableForSpin`) and freezes while a popup is open.
//
// Children by name: "...Unpressed..." (released look), "...Pressed..." (pressed
// look), "...txt..." (the label, a text mesh), "glowFX" (a glow sprite shown while
// on). Children whose name holds "Button" take the button's colour.
#include <string>
#include <vector>

#include "core/msg_receiver.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"
#include "menus/on_key.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace brassmoor {

class SlotButton : public MsgReceiver, public KeyTarget {
 public:
  bool disableForWait = false;
  bool disableForSpin = true;
  bool disableForFreeSpin = true;
  bool disableForBonusWheel = true;
  bool switchColorOnClick = false;
  bool switchTextOnClick = false;
  bool waitForSwitchOkay = false;
  bool switchOkay = false;
  bool enableMouseDown = false;
  bool disableOnMouseUp = false;
  bool keepPressedOnMouseUp = false;
  std::vector<engine::Ref<engine::GameObject>> pressedList;
  std::vector<engine::Ref<engine::GameObject>> unpressedList;
  bool on = true;
  bool spin = false;
  bool freeSpin = false, bonusWheel = false;
  engine::Color defaultColor = engine::Color::White();
  engine::Color switchColor = engine::Color::White();
  engine::Color activeColor = engine::Color::White();
  float pressedColorMultiplier = 0.95f;
  float pressedTextColorMultiplier = 0.75f;
  float offColorMultiplier = 0.75f;
  float offTextColorMultiplier = 0.75f;
  std::string buttonType;
  engine::Ref<engine::TextMesh> txt;
  engine::Color txtColor = engine::Color::White();
  std::string defaultText, switchText;
  bool addPostFixToType = false;
  std::string postFix;
  bool freeze = false;
  bool click = true;
  bool startOn = true;
  bool isPressed = false;
  bool playButtonClickSound = true;
  std::string extraInfo;
  // A press on a frozen or switched-off button reports "FrozenButtonPressed"
  // instead of being dropped; the collider then stays on.
  bool enableFreezeCatch = false;
  // The tap moves the game to another phase (deal or draw, the double-up): it
  // acts only when the phase gate lets it (core/phase_gate.h).
  bool changesPhase = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnPointerDown() override;
  void OnPointerUp() override;
  bool OnMessage(const Msg& msg) override;
  void OnKey(bool isDown) override;
  bool ChangesPhase() const override { return changesPhase; }

  void SetOn(bool isOn, bool setUnpressed);
  void SetFreeze(bool isFrozen);
  void SetSwitchState(bool switchState);
  void SetCollider(bool isOn);
  void Pressed(bool updateAnyway);
  void Unpressed(bool updateAnyway);
  void SetButtonType(const std::string& newButtonType);
  std::string RemoveButtonFromName() const;
  void SetDefaultColor(const engine::Color& color);
  void InitGame();

 private:
  void Press();
  void Release();
  void RebuildType();
  void ShowGlow(bool show);
  void ColourList(const std::vector<engine::Ref<engine::GameObject>>& list, const engine::Color& sprite,
                  float textAlpha);
  engine::Ref<engine::SpriteRenderer> glow_;
  engine::Color glowFxStartColor_ = engine::Color::White();
};

}  // namespace brassmoor
