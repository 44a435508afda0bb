#pragma once
// Five pay cells, for 1 to 5 coins: the read-out of the editor and the cells of
// every table row. A cell is a child named "1" to "5" with a child "txt" (a
// text, or a text field whose text shows the pay) and, optionally, a child
// "Image", the marker of the selected cell.
#include <array>

#include "engine/scene/ref.h"
#include "menus/paytable_editor_view.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace brassmoor {

class PaytableEditorChangeCoinValues : public PaytableEditorView {
 public:
  // Text alphas of the cells: the selected one, the others of the selected row,
  // every cell of a row that is not selected.
  static constexpr float kSelectedAlpha = 1.0f, kRowAlpha = 0.7f, kIdleAlpha = 0.25f;

  std::array<engine::Ref<engine::Text>, 5> txtArray;
  std::array<engine::Ref<engine::InputField>, 5> txtArray_input;  // all empty when the cells are plain texts
  std::array<engine::Ref<engine::GameObject>, 5> imageObj;
  bool setupDone = false;
  bool isInput = false;

  void OnChangeWinType(const std::string* winTypeName, const CoinValues* coinWinArray, int activeCoinIndex,
                       bool updateAllCoins, const engine::Color& color) override;
  void SetActive(bool isActive, int activeCoinIndex) override;

  void Setup();

 private:
  void Write(int cell, int32_t pay);
};

}  // namespace brassmoor
