/*
 * Finds a popup's tab buttons on the first Init and, on each call, switches off the one for the
 * shown tab and the others on.
 */
#include "menus/tab_menu.h"

#include <algorithm>
#include <cctype>

#include "menus/menu_button.h"

namespace brassmoor {

namespace {
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

void TabMenu::Init(const std::string& tabName) {
  std::string own = gameObject().name;
  if (const size_t at = own.find("Menu"); at != std::string::npos) own.erase(at, 4);
  // For an object "ShopMenu", own is "Shop": the tab "shopMain" contains it in lower case and is
  // cleared, while "Coins" is kept.
  activeTabName = (tabName.empty() || Lower(tabName).find(Lower(own)) != std::string::npos) ? std::string() : tabName;
  if (!found_) {
    found_ = true;
    if (engine::Transform* t = transform().Find("tabs")) {
      tabs = &t->gameObject();
      for (engine::Transform* child : t->children())
        if (child->gameObject().name.find("tabButton") != std::string::npos)
          if (auto* button = child->gameObject().GetComponent<MenuButton>()) tabList.emplace_back(button);
    }
  }
  Toggle();
}

void TabMenu::Toggle() {
  if (!tabs || tabList.empty() || activeTabName.empty()) return;
  // The match is a case-sensitive part of the name, so "Coin" would switch off "tabButtonCoins"
  // too.
  for (const engine::Ref<MenuButton>& ref : tabList)
    if (MenuButton* b = ref.get()) b->SetOn(b->gameObject().name.find(activeTabName) == std::string::npos);
}

}  // namespace brassmoor
