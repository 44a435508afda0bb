/*
 * Looks up the five pay cells below the object by child name and keeps their texts, opacity and
 * markers in step with what the caller passes in. Pays arrive through OnChangeWinType and the
 * selection through SetActive; whichever comes first runs the lookup, and later calls reuse the
 * stored references. A cell that was not found leaves its references empty and is skipped.
 */
#include "menus/paytable_editor_change_coin_values.h"

#include "engine/canvas/input_field.h"
#include "engine/canvas/text.h"
#include "menus/paytable_editor_paytable.h"

namespace brassmoor {

namespace {

engine::Transform* Child(engine::Transform& parent, const std::string& name) {
  for (engine::Transform* child : parent.children())
    if (child->gameObject().name == name) return child;
  return nullptr;
}

}  // namespace

void PaytableEditorChangeCoinValues::Setup() {
  // Set before the search, so a layout with missing cells is not searched again on every call.
  setupDone = true;
  for (int k = 1; k <= 5; ++k) {
    engine::Transform* cell = Child(transform(), std::to_string(k));
    engine::Transform* txt = cell ? Child(*cell, "txt") : nullptr;
    if (!txt) continue;
    // Cell names count from 1 and the arrays from 0: cell "3" fills entry 2.
    const size_t i = static_cast<size_t>(k - 1);
    if (auto* input = txt->gameObject().GetComponent<engine::InputField>()) {
      txtArray_input[i] = input;
      // The field's own text is kept as well, so SetActive can fade both kinds of cell through
      // txtArray.
      txtArray[i] = input->textComponent;
      isInput = true;
    } else {
      txtArray[i] = txt->gameObject().GetComponent<engine::Text>();
    }
    if (engine::Transform* marker = Child(*cell, "Image")) imageObj[i] = &marker->gameObject();
  }
}

void PaytableEditorChangeCoinValues::Write(int cell, int32_t pay) {
  const size_t i = static_cast<size_t>(cell);
  const std::string text = PaytableEditorPaytable::ConvertWinAmount(pay);
  if (engine::InputField* input = txtArray_input[i].get()) {
    // Set without notification, so a refresh by code does not come back as an edit by the player.
    input->SetTextWithoutNotify(text);
  } else if (engine::Text* t = txtArray[i].get(); t && t->text != text) {
    t->text = text;
  }
}

void PaytableEditorChangeCoinValues::OnChangeWinType(const std::string* /*winTypeName*/,
                                                     const CoinValues* coinWinArray, int activeCoinIndex,
                                                     bool updateAllCoins, const engine::Color& /*color*/) {
  if (!setupDone) Setup();
  // A call without pays carries just a name or a colour and leaves the cells alone.
  if (!coinWinArray) return;
  if (updateAllCoins) {
    for (int i = 0; i < 5; ++i) Write(i, (*coinWinArray)[static_cast<size_t>(i)]);
  } else if (activeCoinIndex >= 0 && activeCoinIndex < 5) {
    Write(activeCoinIndex, (*coinWinArray)[static_cast<size_t>(activeCoinIndex)]);
  }
}

void PaytableEditorChangeCoinValues::SetActive(bool isActive, int activeCoinIndex) {
  if (!setupDone) Setup();
  _isActive = isActive;
  for (int i = 0; i < 5; ++i) {
    const size_t c = static_cast<size_t>(i);
    const bool selected = isActive && i == activeCoinIndex;
    // With isActive and coin index 2, cell 2 gets alpha 1.0 and the other four 0.7; without
    // isActive all five get 0.25, whatever the index.
    if (engine::Text* t = txtArray[c].get()) t->color.a = selected ? kSelectedAlpha : isActive ? kRowAlpha : kIdleAlpha;
    if (engine::GameObject* marker = imageObj[c].get(); marker && marker->activeSelf() != selected)
      marker->SetActive(selected);
  }
  // The selected cell is marked, not focused: a focused field holds the whole
  // keyboard, and the editor's arrows and Tab must keep working. A click or a
  // typed digit starts an edit (PaytableEditor).
}

}  // namespace brassmoor
