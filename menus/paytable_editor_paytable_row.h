#pragma once
// One row of the editor's table: the win's name and its five pays. A selected
// row shows its background in the win's colour and a white name; an odd row
// that is not selected shows the stripe colour, an even one no background.
#include <string>

#include "menus/paytable_editor_update.h"
#include "engine/scene/game_object.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace brassmoor {

class PaytableEditorChangeCoinValues;

class PaytableEditorPaytableRow : public engine::Component {
 public:
  int index = 0;
  engine::Ref<PaytableEditorChangeCoinValues> coinValues;
  engine::Ref<engine::Text> txt_winName;  // child "winName", its child "txt"
  engine::Ref<engine::Image> background;
  std::string winName;
  engine::Color backgroundColor, txtColor, winColor;

  void Setup(int rowIndex);
  void Init(const std::string& winTypeName, const CoinValues& coinWinArray, int activeCoinIndex,
            bool updateAllCoins, const engine::Color& stripeColor, bool isActiveWinRow,
            const engine::Color& selectedColor, const engine::Color& labelColor);
  void Select(int activeCoinIndex);
  void Deselect();
  void UpdateCoinIndex(int activeCoinIndex);
  void UpdateCoinValue(const CoinValues& coinWinArray, int activeCoinIndex);
  engine::Color GetTextColor() const { return txtColor; }
  engine::Color GetWinColor() const { return winColor; }
};

}  // namespace brassmoor
