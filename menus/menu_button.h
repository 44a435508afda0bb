#pragma once
// The tap widget of the world-space menus and of the stage around them (tab
// buttons, check boxes, the double-up's buttons, the table's menu button).
//
// A tap queues the object's full name + "Up" (and, when asked, + "Down" on the
// press) with the parent object's name as `info_string`, so one key can serve
// several menus. Looks are built from direct children by name: "Unpressed…"
// (released look), "Pressed…" (pressed look), "txt…" (the label), "background…",
// "checkBoxOn…", "checkBoxOff…". Every popup switches the button off from
// "NewPopupWindow" to "PopupWindowClosed"; a round freezes it.
#include <string>
#include <vector>

#include "core/msg_receiver.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"
#include "menus/on_key.h"

namespace brassmoor {

class MenuButton : public MsgReceiver, public KeyTarget {
 public:
  // Settings (scene values).
  bool isCheckBox = false;
  bool enableOnInitMenu = false;
  bool enableMouseDown = false;
  bool disableOnMouseUp = false;
  bool enableOffEqualsPressed = false;
  bool enableOnEqualsPressed = false;
  float pressedColorMultiplier = 0.95f;
  float pressedTextColorMultiplier = 0.75f;
  float pressedBackgroundColorMultiplier = 0.8f;
  float offColorMultiplier = 0.75f;
  float offTextColorMultiplier = 0.75f;
  float offBackgroundColorMultiplier = 0.5f;

  std::vector<engine::Ref<engine::GameObject>> pressedList;
  std::vector<engine::Ref<engine::GameObject>> unpressedList;
  std::vector<engine::Ref<engine::GameObject>> checkBoxOnList;
  std::vector<engine::Ref<engine::GameObject>> checkBoxOffList;

  bool on = true;
  bool statusOn = true;
  engine::Color defaultColor = engine::Color::White();
  engine::Color activeColor = engine::Color::White();
  std::string buttonType;
  engine::Ref<engine::GameObject> txt;
  engine::Color txtColor = engine::Color::White();
  engine::Ref<engine::GameObject> background;
  bool playButtonClickSound = true;
  bool freeze = false;
  bool initMenu = false;
  // The tap moves the game to another phase (the table's menu button leaves
  // the table): it acts only when the phase gate lets it (core/phase_gate.h).
  bool changesPhase = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;
  bool OnMessage(const Msg& msg) override;

  void OnPointerDown() override { OnKey(true); }
  void OnPointerUpAsButton() override { OnKey(false); }
  // A release away from the button cancels the tap: only the look comes back.
  void OnPointerUp() override;

  void SetOn(bool isOn);
  // Only while on; an off button keeps its freeze as it is.
  void SetFreeze(bool isFrozen);
  void Init();
  void SetCheckBox();
  void Pressed();
  void Unpressed();
  static void Show(engine::GameObject* obj, bool show);
  bool CheckPressConditions() const { return on ? enableOnEqualsPressed : enableOffEqualsPressed; }
  // true acts as a press, false as a release (the keyboard binding).
  void OnKey(bool isDown) override;
  bool ChangesPhase() const override { return changesPhase; }

 private:
  void ScanChildren();
  void DrawRestingLook();
  void Press();
  void Release();
  std::string ParentName() const;
  bool registered_ = false;
  bool popupSeen_ = false;  // the popup state the button last followed
  bool releaseWaits_ = false;  // a release refused while a phase change settled
  bool started_ = false;
};

}  // namespace brassmoor
