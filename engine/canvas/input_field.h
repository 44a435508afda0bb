#pragma once
// A one-line text field. A press on it (or Select/ActivateInputField by code)
// gives it the focus and selects its text; typing replaces the selection.
// While it has the focus it holds the keyboard: no other key binding fires.
// Backspace, Delete, the arrows (with Shift to select), Home and End edit, and
// repeat while held. Return, Tab, Up, Down or a press elsewhere end the edit
// and commit it (onEndEdit); with `arrowsEndEdit` Left and Right do too (a
// field in a grid of cells). Escape puts the text back as it was. A focus
// change made by code commits only when something was typed. The key that
// gave the focus (a Return that started the edit) does not end it.
//
// `contentType` DigitsOnly takes only 0-9; `characterLimit` (0: none) caps the
// length in characters. The text shows in `textComponent`; `placeholder` shows
// while the text is empty and the field has no focus.
#include <string>

#include "engine/canvas/canvas_event.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class ContentType { Standard, DigitsOnly };
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;
  bool arrowsEndEdit = false;
  Color caretColor = Color::White();
  Color selectionColor = {0.66f, 0.81f, 1.0f, 0.75f};
  float caretBlinkRate = 0.85f;  // blinks per second
  CanvasEvent<const std::string&> onValueChanged;
  CanvasEvent<const std::string&> onEndEdit;
  CanvasEvent<const std::string&> onSelect;
  CanvasEvent<const std::string&> onDeselect;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  const std::string& text() const { return text_; }
  // Sets the text (filtered and cut to the limit), telling onValueChanged.
  void SetText(const std::string& value) { Set(value, true); }
  void SetTextWithoutNotify(const std::string& value) { Set(value, false); }
  bool isFocused() const { return editing_; }
  void ActivateInputField() { Select(); }
  void DeactivateInputField();
  // Selects the whole text, the caret at its end (typing replaces it).
  void SelectAll();
  size_t caretPosition() const { return caret_; }
  // The selected bytes [begin, end); equal when nothing is selected.
  size_t selectionBegin() const { return std::min(caret_, anchor_); }
  size_t selectionEnd() const { return std::max(caret_, anchor_); }
  bool caretVisible() const;

  void OnSelect() override;
  void OnDeselect() override;
  void OnPointerClick(PointerEventData& e) override;

 private:
  void Set(const std::string& value, bool notify);
  std::string Filter(const std::string& typed) const;
  void Insert(const std::string& typed);
  void Erase(bool forward);
  void MoveCaret(int direction, bool extend, bool toEnd);
  bool Repeat(KeyCode key);
  void Show();
  void EndByUser(bool commit);
  void Finish(bool commit);

  std::string text_;
  std::string original_;
  size_t caret_ = 0;
  size_t anchor_ = 0;
  bool editing_ = false;
  bool typed_ = false;
  bool justFocused_ = false;
  int focusFrame_ = -1;
  float blinkStart_ = 0.0f;
  KeyCode repeatKey_ = KeyCode::None;
  float repeatAt_ = 0.0f;
  Ref<RectTransform> selectionRect_;
};

// Draws an input field's caret over its text, or its selection behind it (the
// field makes one of each, in the text's rectangle).
class InputCaret : public Graphic {
 public:
  Ref<InputField> field;
  bool selection = false;  // this one draws the selection
  InputCaret() { raycastTarget = false; }

 protected:
  void Populate(std::vector<CanvasQuad>& out, const Rect& rect, float pixelsPerUnit) override;
  bool ContentChanged() const override;

 private:
  size_t caret_ = 0, begin_ = 0, end_ = 0;
  bool visible_ = false;
  bool focused_ = false;
  std::string text_;
};

}  // namespace engine
