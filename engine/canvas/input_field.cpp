/*
 * Edits a line of UTF-8 text while the field has the focus. The text lives in text_, with caret_
 * and anchor_ as byte offsets into it and the selection between them. OnSelect opens an edit and
 * captures the keyboard; Update then turns each frame's input into Insert, Erase and MoveCaret
 * calls; Finish closes the edit and releases the keyboard. Show copies text_ to the Text
 * component, and two InputCaret graphics read the field's state to draw the caret and the
 * selection.
 */
#include "engine/canvas/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/app/time.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"

namespace engine {

namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx. Prev and Next skip them so
// that an offset steps over whole characters: in "aé", three bytes long, Prev from 3 gives 1.
bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t Prev(const std::string& s, size_t i) {
  if (i == 0) return 0;
  --i;
  while (i > 0 && Continuation(s[i])) --i;
  return i;
}

size_t Next(const std::string& s, size_t i) {
  if (i >= s.size()) return s.size();
  ++i;
  while (i < s.size() && Continuation(s[i])) ++i;
  return i;
}

size_t Characters(const std::string& s) {
  size_t n = 0;
  for (char c : s) n += Continuation(c) ? 0 : 1;
  return n;
}

constexpr float kRepeatDelay = 0.45f;
constexpr float kRepeatEvery = 0.04f;

}  // namespace

void InputField::Start() {
  Text* t = textComponent.get();
  if (!t) return;
  t->richText = false;  // the player's text is shown as typed
  // The caret draws over the text, in the text's rectangle; the selection behind
  // it, as the text's sibling just before it, in a rectangle kept like the text's.
  GameObject* caret = canvas::Element(gameObject().scene(), &t->gameObject(), "Caret");
  RectTransform::Of(*caret)->Stretch();
  caret->AddComponent<InputCaret>()->field = this;
  if (Transform* parent = t->transform().parent()) {
    GameObject* sel = canvas::Element(gameObject().scene(), &parent->gameObject(), "Selection");
    sel->transform().SetSiblingIndex(t->transform().GetSiblingIndex());
    auto* g = sel->AddComponent<InputCaret>();
    g->field = this;
    g->selection = true;
    selectionRect_ = RectTransform::Of(*sel);
  }
  Show();
}

void InputField::OnDisable() {
  Selectable::OnDisable();  // drops the focus (by code)
  // If dropping the focus already ran OnDeselect, editing_ is false and the end events do not fire
  // twice. Otherwise the edit is closed here, which also releases the keyboard.
  if (editing_) Finish(typed_);
}

std::string InputField::Filter(const std::string& typed) const {
  std::string out;
  for (size_t i = 0; i < typed.size();) {
    const size_t next = Next(typed, i);
    const char c = typed[i];
    // The cast matters where char is signed: bytes from 0x80 up would be negative and count as
    // control characters.
    const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    const bool ok = !control && (contentType != ContentType::DigitsOnly || (c >= '0' && c <= '9'));
    if (ok) out.append(typed, i, next - i);
    i = next;
  }
  return out;
}

void InputField::Set(const std::string& value, bool notify) {
  std::string v = Filter(value);
  // A limit of 0 or less means no limit. Whole characters are cut from the end, and this happens
  // before the comparison, so a value that trims to the current text raises no event.
  if (characterLimit > 0)
    while (Characters(v) > static_cast<size_t>(characterLimit)) v.erase(Prev(v, v.size()));
  if (v == text_) return;
  text_ = std::move(v);
  caret_ = anchor_ = std::min(caret_, text_.size());
  Show();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::Show() {
  if (Text* t = textComponent.get()) t->text = text_;
  if (Graphic* p = placeholder.get()) {
    const bool show = text_.empty() && !editing_;
    if (p->gameObject().activeSelf() != show) p->gameObject().SetActive(show);
  }
}

bool InputField::caretVisible() const {
  if (!editing_) return false;
  const float period = 1.0f / std::max(caretBlinkRate, 0.01f);
  // At a blink rate of 2 the period is 0.5 s and the caret shows for the first 0.25 s, so
  // resetting blinkStart_ lights it at once.
  return std::fmod(Time::time - blinkStart_, period) < period * 0.5f;
}

void InputField::OnSelect() {
  if (!IsInteractable()) return;
  editing_ = true;
  typed_ = false;
  justFocused_ = true;
  focusFrame_ = Time::frameCount;
  // Kept so that Escape can put the text back.
  original_ = text_;
  anchor_ = 0;
  caret_ = text_.size();
  blinkStart_ = Time::time;
  Input::CaptureKeys(true);
  Show();
  onSelect.Invoke(text_);
}

void InputField::OnDeselect() {
  if (!editing_) return;
  const EventSystem* es = EventSystem::instance.get();
  const bool byUser = es && es->changeByUser();
  // An edit ended by code commits only if the player typed something; one ended by the player's
  // own focus change always commits.
  Finish(byUser || typed_);
}

void InputField::Finish(bool commit) {
  // Cleared before Show, which brings the placeholder back only when not editing, and before the
  // events, so that a handler leading back to OnDeselect finds the edit already closed.
  editing_ = false;
  repeatKey_ = KeyCode::None;
  anchor_ = caret_;
  Input::CaptureKeys(false);
  Show();
  if (commit) onEndEdit.Invoke(text_);
  onDeselect.Invoke(text_);
}

void InputField::SelectAll() {
  anchor_ = 0;
  caret_ = text_.size();
  blinkStart_ = Time::time;
}

void InputField::DeactivateInputField() {
  EventSystem* es = EventSystem::instance.get();
  // With the focus here, the edit ends through the event system, so focus and edit end together;
  // Finish is called directly only when the focus is elsewhere.
  if (es && es->focusedObject() == &gameObject())
    es->SetSelectedGameObject(nullptr);
  else if (editing_)
    Finish(typed_);
}

void InputField::EndByUser(bool commit) {
  if (!commit) {
    // Escape: the text as it was, nothing committed.
    typed_ = false;
    Set(original_, true);
  }
  EventSystem* es = EventSystem::instance.get();
  if (es && es->focusedObject() == &gameObject()) {
    if (commit) {
      es->SetSelectedByUser(nullptr);
    } else {
      // Dropped as if by code: changeByUser() is then false and typed_ was cleared above, so
      // OnDeselect ends the edit without onEndEdit.
      es->SetSelectedGameObject(nullptr);
    }
  } else {
    Finish(commit);
  }
}

void InputField::Insert(const std::string& typed) {
  std::string add = Filter(typed);
  if (add.empty()) return;
  std::string next = text_;
  next.erase(selectionBegin(), selectionEnd() - selectionBegin());
  size_t at = selectionBegin();
  if (characterLimit > 0) {
    // Room is counted after the selection is removed: with a limit of 5 and "ell" selected in
    // "hello", 2 characters remain and 3 fit. The min keeps the unsigned subtraction from wrapping
    // when the text is already over the limit.
    const size_t room = static_cast<size_t>(characterLimit) - std::min(Characters(next), static_cast<size_t>(characterLimit));
    size_t keep = 0, n = 0;
    while (keep < add.size() && n < room) {
      keep = Next(add, keep);
      ++n;
    }
    add.resize(keep);
  }
  // Nothing fits and nothing was selected, so the text is unchanged and no event fires.
  if (add.empty() && selectionBegin() == selectionEnd()) return;
  next.insert(at, add);
  at += add.size();
  typed_ = true;
  text_ = std::move(next);
  caret_ = anchor_ = at;
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::Erase(bool forward) {
  size_t from = selectionBegin(), to = selectionEnd();
  // Without a selection, one whole character beside the caret goes; at either end of the text that
  // range is empty and nothing happens.
  if (from == to) {
    if (forward) to = Next(text_, to);
    else from = Prev(text_, from);
  }
  if (from == to) return;
  text_.erase(from, to - from);
  typed_ = true;
  caret_ = anchor_ = from;
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::MoveCaret(int direction, bool extend, bool toEnd) {
  // A plain arrow first collapses a selection to the side it points at, without a further step:
  // with 2 to 5 selected, Left gives 2 and Right gives 5.
  if (!extend && caret_ != anchor_ && !toEnd) {
    caret_ = anchor_ = direction < 0 ? selectionBegin() : selectionEnd();
    return;
  }
  if (toEnd) caret_ = direction < 0 ? 0 : text_.size();
  else caret_ = direction < 0 ? Prev(text_, caret_) : Next(text_, caret_);
  if (!extend) anchor_ = caret_;
}

bool InputField::Repeat(KeyCode key) {
  const Input::KeyStateNow k = Input::RawKey(key);
  // True on the press, then after kRepeatDelay and every kRepeatEvery while held: a press at 10.00
  // fires again at 10.45 and 10.49. Only the last key pressed repeats, as there is one repeatKey_.
  if (k.down) {
    repeatKey_ = key;
    repeatAt_ = Time::time + kRepeatDelay;
    return true;
  }
  if (k.held && repeatKey_ == key && Time::time + 1e-6f >= repeatAt_) {
    repeatAt_ += kRepeatEvery;
    // After a slow frame the next repeat is counted from now, so missed repeats do not arrive as a
    // burst.
    if (repeatAt_ < Time::time) repeatAt_ = Time::time + kRepeatEvery;
    return true;
  }
  return false;
}

void InputField::Update() {
  // Runs outside an edit too, so the selection's rectangle follows the text's whenever its layout
  // changes.
  if (RectTransform* sel = selectionRect_.get(); sel && textComponent) {
    if (const RectTransform* tr = RectTransform::Of(textComponent->gameObject())) {
      sel->anchorMin = tr->anchorMin;
      sel->anchorMax = tr->anchorMax;
      sel->anchoredPosition = tr->anchoredPosition;
      sel->sizeDelta = tr->sizeDelta;
      sel->pivot = tr->pivot;
    }
  }
  if (!editing_) return;
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  const bool shift = Input::RawKey(KeyCode::LeftShift).held || Input::RawKey(KeyCode::RightShift).held;
  // The key that gave the focus is not also the one that ends the edit.
  const bool focusedNow = Time::frameCount == focusFrame_;
  auto down = [focusedNow](KeyCode k) { return !focusedNow && Input::RawKey(k).down; };
  if (down(KeyCode::Escape)) {
    Input::TakeKey(KeyCode::Escape);
    EndByUser(false);
    return;
  }
  if (down(KeyCode::Return) || down(KeyCode::KeypadEnter)) {
    Input::TakeKey(KeyCode::Return);
    Input::TakeKey(KeyCode::KeypadEnter);
    EndByUser(true);
    return;
  }
  // Up and Down (and Tab where the event system leaves it alone; Left and Right
  // with arrowsEndEdit) end the edit and then do what they do elsewhere: the
  // keys stay visible.
  if (down(KeyCode::UpArrow) || down(KeyCode::DownArrow) || down(KeyCode::Tab) ||
      (arrowsEndEdit && (down(KeyCode::LeftArrow) || down(KeyCode::RightArrow)))) {
    EndByUser(true);
    return;
  }
  const size_t caretBefore = caret_, anchorBefore = anchor_;
  if (!Input::inputString().empty()) Insert(Input::inputString());
  if (Repeat(KeyCode::Backspace)) Erase(false);
  if (Repeat(KeyCode::Delete)) Erase(true);
  if (Repeat(KeyCode::LeftArrow)) MoveCaret(-1, shift, false);
  if (Repeat(KeyCode::RightArrow)) MoveCaret(1, shift, false);
  if (down(KeyCode::Home)) MoveCaret(-1, shift, true);
  if (down(KeyCode::End)) MoveCaret(1, shift, true);
  // Restarting the blink keeps the caret lit while it is moving.
  if (caret_ != caretBefore || anchor_ != anchorBefore) blinkStart_ = Time::time;
}

void InputField::OnPointerClick(PointerEventData& e) {
  // The press that gave the focus selected everything; later clicks place the caret.
  if (justFocused_) {
    justFocused_ = false;
    return;
  }
  Text* t = textComponent.get();
  RectTransform* rt = t ? RectTransform::Of(t->gameObject()) : nullptr;
  glm::vec2 local;
  if (!editing_ || !rt || !rt->ScreenPointToLocalPoint(e.position, local)) return;
  caret_ = anchor_ = std::min(t->ByteIndexAt(local), text_.size());
  blinkStart_ = Time::time;
}

// ---------------------------------------------------------------- caret

bool InputCaret::ContentChanged() const {
  // Compares the field with what Populate last stored. The text counts only while focused, because
  // an unfocused field draws neither caret nor selection.
  const InputField* f = field.get();
  if (!f) return visible_;
  if (selection) return f->selectionBegin() != begin_ || f->selectionEnd() != end_ || f->isFocused() != focused_ ||
                        (f->isFocused() && f->text() != text_);
  return f->caretVisible() != visible_ || f->caretPosition() != caret_ || f->selectionBegin() != begin_ ||
         f->selectionEnd() != end_ || (f->isFocused() && f->text() != text_);
}

void InputCaret::Populate(std::vector<CanvasQuad>& out, const Rect& /*rect*/, float pixelsPerUnit) {
  InputField* f = field.get();
  // All state is stored before the early returns; otherwise ContentChanged would keep seeing a
  // difference and rebuild every frame.
  visible_ = f && f->caretVisible();
  caret_ = f ? f->caretPosition() : 0;
  begin_ = f ? f->selectionBegin() : 0;
  end_ = f ? f->selectionEnd() : 0;
  text_ = f ? f->text() : std::string();
  focused_ = f && f->isFocused();
  if (!focused_) return;
  Text* t = f->textComponent.get();
  if (!t) return;
  // The rectangle is the text's: their spaces are the same.
  if (selection) {
    if (begin_ != end_) {
      const Text::CaretPlace a = t->CaretAt(begin_), b = t->CaretAt(end_);
      AddQuad(out, {a.x, a.bottom}, {b.x, a.top}, {0, 0}, {1, 1}, f->selectionColor * tint, nullptr);
    }
    return;
  }
  if (visible_) {
    const Text::CaretPlace c = t->CaretAt(caret_);
    // At least one canvas unit and at least two screen pixels: at 0.5 pixels per unit the width is
    // 4 units, at 4 pixels per unit it is 1.
    const float width = std::max(1.0f, 2.0f / std::max(pixelsPerUnit, 0.01f));
    AddQuad(out, {c.x, c.bottom}, {c.x + width, c.top}, {0, 0}, {1, 1}, f->caretColor * tint, nullptr);
  }
}

}  // namespace engine
