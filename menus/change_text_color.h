#pragma once
// The tab column of a menu screen: its direct children with a ToggleField are
// the tabs, numbered in child order; one is selected at a time, and the
// selected one shows its content on the screen's right side.
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace brassmoor {

class IUIMenu;

class ChangeTextColor : public engine::Component {
 public:
  engine::Ref<engine::GameObject> selectedObj;
  engine::Ref<engine::GameObject> lastSelectedObj;
  IUIMenu* parentMenu = nullptr;  // the screen above: it outlives its column

  void Setup(IUIMenu* menu);
  void SetSelectedObj(engine::GameObject* newSelectedObj);
  // Selects the direct child named `tabName`; a name the column lacks is
  // logged and the selection stays.
  void SetTab(const std::string& tabName);
  void SetStartToggle(engine::GameObject* startToggle);

  void OnEnable() override;
};

}  // namespace brassmoor
