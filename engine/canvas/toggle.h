#pragma once
// An on/off switch: a click or Space/Return flips it (in a group that allows no
// switching off, a click on the one that is on does nothing). `graphic` (the
// check mark) shows while it is on. onValueChanged runs when the state changes,
// unless it was set with SetIsOnWithoutNotify.
#include "engine/canvas/canvas_event.h"
#include "engine/canvas/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Ref<Graphic> graphic;  // shown while on
  // Space/Return on the focused toggle flips it; switches that must change by
  // click only turn this off.
  bool submitFlips = true;
  CanvasEvent<bool> onValueChanged;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void LateUpdate() override;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void Flip();
  void ShowGraphic();
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
  const Graphic* shown_ = nullptr;  // the graphic ShowGraphic last set
};

}  // namespace engine
