/*
 * Fills one table row and switches it between its selected and plain look. Setup has to come
 * first, because it finds the label, background and coin cells the other methods reach; a part
 * that isn't found is skipped. Init then stores the colours and hands the pays to the cells, and
 * Select and Deselect repaint from those stored colours.
 */
#include "menus/paytable_editor_paytable_row.h"

#include "core/helpers.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "menus/paytable_editor_change_coin_values.h"

namespace brassmoor {

void PaytableEditorPaytableRow::Setup(int rowIndex) {
  index = rowIndex;
  coinValues = gameObject().GetComponent<PaytableEditorChangeCoinValues>();
  background = gameObject().GetComponent<engine::Image>();
  if (engine::Transform* label = Helpers::GetTransformByName(&transform(), "winName", true, true))
    if (engine::Transform* txt = Helpers::GetTransformByName(label, "txt", true, true))
      txt_winName = txt->gameObject().GetComponent<engine::Text>();
}

void PaytableEditorPaytableRow::Init(const std::string& winTypeName, const CoinValues& coinWinArray,
                                     int activeCoinIndex, bool /*updateAllCoins*/, const engine::Color& stripeColor,
                                     bool isActiveWinRow, const engine::Color& selectedColor,
                                     const engine::Color& labelColor) {
  winName = winTypeName;
  backgroundColor = stripeColor;
  winColor = selectedColor;
  txtColor = labelColor;
  // A row filled for a game always shows all five pays.
  if (PaytableEditorChangeCoinValues* cells = coinValues.get())
    cells->OnChangeWinType(nullptr, &coinWinArray, activeCoinIndex, true, engine::Color::White());
  if (engine::Text* label = txt_winName.get()) {
    label->text = winTypeName;
    label->color = txtColor;
  }
  // Select and Deselect paint from winColor, backgroundColor and txtColor, so these must be stored
  // before this choice; otherwise a refilled row would show the colours of its previous fill.
  if (isActiveWinRow) {
    Select(activeCoinIndex);
  } else {
    Deselect();
  }
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

void PaytableEditorPaytableRow::Select(int activeCoinIndex) {
  if (engine::Image* bg = background.get()) {
    bg->SetEnabled(true);
    bg->color = winColor;
  }
  if (engine::Text* label = txt_winName.get()) label->color = engine::Color::White();
  if (PaytableEditorChangeCoinValues* cells = coinValues.get()) cells->SetActive(true, activeCoinIndex);
}

// Parity picks the stripe: row 3 gives 3 % 2 == 1 and shows backgroundColor, while row 2 has its
// image disabled, which also hides the win colour left there by Select. The -1 tells the cells
// that none is active.
void PaytableEditorPaytableRow::Deselect() {
  if (engine::Image* bg = background.get()) {
    const bool odd = index % 2 == 1;
    bg->SetEnabled(odd);
    if (odd) bg->color = backgroundColor;
  }
  if (engine::Text* label = txt_winName.get()) label->color = txtColor;
  if (PaytableEditorChangeCoinValues* cells = coinValues.get()) cells->SetActive(false, -1);
}

void PaytableEditorPaytableRow::UpdateCoinIndex(int activeCoinIndex) {
  if (PaytableEditorChangeCoinValues* cells = coinValues.get()) cells->SetActive(true, activeCoinIndex);
}

// The false flag limits the rewrite to the cell of activeCoinIndex, so the caller must pass the
// index of the pay that changed.
void PaytableEditorPaytableRow::UpdateCoinValue(const CoinValues& coinWinArray, int activeCoinIndex) {
  if (PaytableEditorChangeCoinValues* cells = coinValues.get())
    cells->OnChangeWinType(nullptr, &coinWinArray, activeCoinIndex, false, engine::Color::White());
}

}  // namespace brassmoor
