#pragma once
// The popup "EarnRewardMessageMenu": what a rewarded video has just granted,
// the amount and the item with the item's icon. The menu manager opens it with
// the item kind as its info text and the amount as its info number.
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "menus/i_ui_menu.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace brassmoor {

class EarnRewardMessage : public engine::Component, public UIMenuContentScript {
 public:
  // The item kinds that have an icon mould ("Moulds/menus/shop/" + kind).
  static bool IsKnownKind(const std::string& kind) { return kind == "gamble_coins" || kind == "2xBooster"; }

  IUIMenu* parentMenu = nullptr;  // only during OnMenuInit
  engine::Ref<engine::GameObject> itemContainer;
  engine::Ref<engine::Text> itemInfoText;
  engine::Ref<engine::GameObject> iconContainer;
  engine::Ref<engine::GameObject> icon;
  bool setupDone = false;

  void Setup();
  void OnEnable() override;
  void OnMenuInit(IUIMenu& menu) override;

  // "1,000 GambleCoins", "1 2xBooster".
  static std::string InfoText(const std::string& kind, int amount);
  static std::string AmountText(int amount);
};

}  // namespace brassmoor
