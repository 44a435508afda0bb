#pragma once
// The text field of one pay cell in the editor's table. Editing starts with the
// plain digits of the pay ("4,000" becomes "4000"); the edit is taken only as
// plain digits from 0 to 2,147,483,647: anything else (letters, a sign, a
// number too large, nothing at all) puts the earlier text back and changes
// nothing. The field commits on Return, Tab, an arrow or a click elsewhere,
// and Escape reverts (engine::InputField).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class InputField;
}

namespace brassmoor {

class GlyphInputTest : public engine::Component {
 public:
  int winIndex = 0;   // the row
  int coinIndex = 0;  // the column, 0..4
  engine::Ref<engine::InputField> inputField;
  std::string oldText;

  void Start() override;
  void OnSelect();
  void OnEndEdit();
  void OnValueChanged() {}
  void OnDeselect() {}

  // A typed pay: plain decimal digits, at most 2,147,483,647; none otherwise.
  static std::optional<int32_t> ReadTypedPay(const std::string& text);
  // The text with every "," removed.
  static std::string PlainDigits(std::string text);
};

}  // namespace brassmoor
