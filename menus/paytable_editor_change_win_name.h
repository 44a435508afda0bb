#pragma once
// A view of the editor that shows the selected win's name in the text on its object.
#include "menus/paytable_editor_update.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}

namespace brassmoor {

class PaytableEditorChangeWinName : public engine::Component, public IPaytableEditorUpdate {
 public:
  engine::Ref<engine::Text> txt;
  bool _isActive = true;

  void OnChangeWinType(const std::string* winTypeName, const CoinValues* coinWinArray, int activeCoinIndex,
                       bool updateAllCoins, const engine::Color& color) override;
  bool IsActive() const override { return _isActive; }
  void SetActive(bool isActive, int /*activeCoinIndex*/) override { _isActive = isActive; }
  std::string GetName() const override { return gameObject().name; }
};

}  // namespace brassmoor
