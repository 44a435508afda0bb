/*
 * Turns the text of one table cell into a checked pay and hands it to the PaytableEditor. Start
 * works out the row and column from the objects above the field and hooks up the two handlers.
 * OnSelect keeps the shown text, which OnEndEdit puts back when the edit is refused.
 */
#include "menus/glyph_input_test.h"

#include <algorithm>
#include <limits>

#include "core/helpers.h"
#include "engine/app/log.h"
#include "engine/canvas/input_field.h"
#include "menus/paytable_editor.h"
#include "menus/paytable_editor_paytable_row.h"

namespace brassmoor {

std::optional<int32_t> GlyphInputTest::ReadTypedPay(const std::string& text) {
  // Ten digits are enough for 2147483647 and keep the parsed value well inside 64 bits. Leading
  // zeros count towards the ten.
  if (text.empty() || text.size() > 10) return std::nullopt;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  int64_t value = 0;
  // Ten digits can still exceed the limit: 2147483648 parses but is refused here.
  if (!Helpers::ParseWholeNumber(text, value) || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::string GlyphInputTest::PlainDigits(std::string text) {
  std::erase(text, ',');
  return text;
}

void GlyphInputTest::Start() {
  inputField = gameObject().GetComponent<engine::InputField>();
  // The field sits in a cell and the cell in a row, which holds the win index.
  engine::Transform* cell = transform().parent();
  engine::Transform* rowObject = cell ? cell->parent() : nullptr;
  if (const auto* row = rowObject ? rowObject->gameObject().GetComponent<PaytableEditorPaytableRow>() : nullptr)
    winIndex = row->index;
  int64_t column = 0;
  // Cell names count from 1 and the index from 0, so cell "3" is column 2.
  if (cell && Helpers::ParseWholeNumber(cell->gameObject().name, column) && column >= 1 && column <= 5)
    coinIndex = static_cast<int>(column - 1);
  else
    engine::Log::Warning(name() + " GlyphInputTest: the cell is not named 1 to 5; column 1 used");
  if (engine::InputField* field = inputField.get()) {
    field->onSelect.AddListener([this](const std::string&) { OnSelect(); }, this);
    field->onEndEdit.AddListener([this](const std::string&) { OnEndEdit(); }, this);
  }
}

void GlyphInputTest::OnSelect() {
  engine::InputField* field = inputField.get();
  if (!field || field->text().empty()) return;
  oldText = field->text();
  // The player edits plain digits.
  if (oldText.size() > 3) {
    field->SetTextWithoutNotify(PlainDigits(oldText));
    field->SelectAll();
  }
  if (PaytableEditor* editor = PaytableEditor::instance.get()) editor->OnSelectValue(winIndex, coinIndex);
}

void GlyphInputTest::OnEndEdit() {
  engine::InputField* field = inputField.get();
  if (!field) return;
  // Commas are removed before the check, so an untouched or retyped "4,000" still reads as 4000.
  const std::optional<int32_t> pay = ReadTypedPay(PlainDigits(field->text()));
  PaytableEditor* editor = PaytableEditor::instance.get();
  if (!pay || !editor) {
    // Not a pay: the cell shows what it showed, nothing changes.
    field->SetTextWithoutNotify(oldText);
    return;
  }
  editor->OnValueChanged(*pay, winIndex, coinIndex);
}

}  // namespace brassmoor
