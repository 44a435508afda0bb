#pragma once
// A view of the editor that shows the selected win's name in the text on its object.
#include "engine/scene/ref.h"
#include "menus/paytable_editor_view.h"

namespace engine {
class Text;
}

namespace brassmoor {

class PaytableEditorChangeWinName : public PaytableEditorView {
 public:
  engine::Ref<engine::Text> txt;

  void OnChangeWinType(const std::string* winTypeName, const CoinValues* coinWinArray, int activeCoinIndex,
                       bool updateAllCoins, const engine::Color& color) override;
};

}  // namespace brassmoor
