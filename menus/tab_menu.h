#pragma once
// The tab bar of a world-space popup: its child "tabs" holds the tab buttons
// (MenuButtons named "...tabButton..."). The tab being shown is switched off
// (its off look, no taps), the others on. The world-space popup manager calls
// Init with the popup's info when it shows the popup.
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace brassmoor {

class MenuButton;

class TabMenu : public engine::Component {
 public:
  std::string activeTabName;
  engine::Ref<engine::GameObject> tabs;
  std::vector<engine::Ref<MenuButton>> tabList;

  // A tab naming the popup itself (its name less "Menu", in any case), or no
  // tab, leaves the buttons as they are.
  void Init(const std::string& tabName);
  void Toggle();

 private:
  bool found_ = false;
};

}  // namespace brassmoor
