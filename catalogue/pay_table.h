#pragma once
// Base of the pay-table views at the table. While enabled a view is registered with
// the pay-table manager, which drives it through the virtual operations below, and
// listens to size changes after the cameras and fitted objects (priority 3). The
// base operations do nothing, except SetOn, which shows and hides the view.
#include <string>

#include "engine/scene/game_object.h"

namespace brassmoor {

class PayTable : public engine::Component {
 public:
  static constexpr int kSizeChangePriority = 3;

  bool isVisible = false;
  // The part that SetOn shows and hides; found as the direct child "container" when not set.
  engine::Ref<engine::GameObject> container;
  // Set by a concrete view once its Init has laid the table out; the manager holds
  // back its value messages until every view has it.
  bool initDone = false;
  int activeRow = 1;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnSizeChanged() {}
  virtual void Init(const std::string& /*gameName*/) {}
  virtual void ShowWin(int /*columnIndex*/, int /*rowIndex*/) {}
  virtual void HideWin(int /*winRowIndex*/) {}
  virtual void SelectRow(int /*newRowIndex*/, int /*rowIndex*/) {}
  virtual void Reset(int /*activeRowIndex*/) {}
  virtual float GetWidth() { return 0.0f; }
  // Shows or hides the container; a view that comes into sight is reset to the row.
  virtual void SetOn(bool visible, int activeRowIndex);
  virtual void UpdatePayTableNumbers(int /*newRowIndex*/, int /*oldRowIndex*/) {}
};

}  // namespace brassmoor
