/*
 * Runs one field of a pay table: a name, a number, a plain face, a win face with a counter, and an
 * overlay that dims the field. Setup finds the child objects once and records their default
 * scales; Init then mirrors, sizes and colours them and fills in name and number. ShowWin and
 * Disable change only what is displayed, while fieldNumber keeps the real value, so Reset can
 * always restore the resting state. The remaining methods measure the field and fit or break its
 * texts by their rendered size.
 */
#include "catalogue/pay_table_field.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "catalogue/paytable_manager.h"
#include "catalogue/table_anchors.h"
#include "catalogue/paytable_multi.h"
#include "core/data.h"
#include "core/helpers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "presentation/screen_orientation_manager.h"

namespace brassmoor {

namespace {

// A null parent gives a null child, so Setup can chain lookups through parts that a field does not
// have.
engine::Transform* Child(engine::Transform* t, const char* name) {
  return t ? Helpers::GetTransformByName(t, name, true, false) : nullptr;
}
template <class T>
T* Part(engine::Transform* t) {
  return t ? t->gameObject().GetComponent<T>() : nullptr;
}
void Paint(const engine::Ref<engine::SpriteRenderer>& sprite, const engine::Color& c) {
  if (engine::SpriteRenderer* s = sprite.get()) s->color = c;
}
// Zero counts as positive, so a scale rebuilt as Sign(x) times a width never collapses to nothing.
float Sign(float v) { return v < 0.0f ? -1.0f : 1.0f; }

// The phrases of the win names that read as one unit, in the order they decide
// where a name breaks: the line breaks at the blank before the phrase, or at
// the one after it when the phrase opens the name. ", " breaks at its own blank.
constexpr const char* kBreakPhrases[] = {"of a kind", "thru Kings", "thru 10", "w/", ", ", "Royal Flush", "4 Deuces"};

// Where a phrase of kBreakPhrases breaks line: the index of the blank that
// becomes the line break, or npos.
size_t PhraseBreak(const std::string& line) {
  // The order of the list decides, not the position in the name, and only the first occurrence of
  // each phrase is tried. "3 of a kind" breaks at index 1, the blank before "of". A phrase with no
  // blank on either side falls through to the next one, so "4 Deuces" on its own gives npos.
  for (const std::string_view phrase : kBreakPhrases) {
    const size_t at = line.find(phrase);
    if (at == std::string::npos) continue;
    const size_t end = at + phrase.size();
    if (phrase.back() == ' ') return end - 1;
    if (at > 0 && line[at - 1] == ' ') return at - 1;
    if (end < line.size() && line[end] == ' ') return end;
  }
  return std::string::npos;
}

}  // namespace

engine::Color PayTableField::TextOn(const engine::Color& face) {
  // White reads on all but the brightest win colours (the yellows, a light
  // green); on those the text takes a deep shade of the colour itself.
  const float luminance = 0.2126f * face.r + 0.7152f * face.g + 0.0722f * face.b;
  // Pure red has a luminance of about 0.21 and gets white text. Pure yellow has about 0.93 and
  // gets its own hue at brightness 0.2, a dark olive. The saturation floor of 0.6 keeps pale
  // colours from turning into plain grey.
  if (luminance < 0.6f) return engine::Color::White();
  float h = 0.0f, s = 0.0f, v = 0.0f;
  engine::Color::RGBToHSV(face, h, s, v);
  return engine::Color::HSVToRGB(h, std::max(s, 0.6f), 0.2f);
}

void PayTableField::Start() { Setup(); }

// Must take effect only once: a second pass would shrink the portrait counter again and record
// already fitted scales as the defaults. Methods that may be called before Start call it
// themselves, and the flag makes the repeats free.
PayTableField* PayTableField::Setup() {
  if (setupDone) return this;
  engine::Transform* t = &transform();
  engine::Transform* win = Child(t, "win");
  engine::Transform* def = Child(t, "default");
  engine::Transform* size = Child(t, "sizeRef");
  winDisplay = win ? &win->gameObject() : nullptr;
  defaultDisplay = def ? &def->gameObject() : nullptr;
  sizeRef = size ? &size->gameObject() : nullptr;
  typeTxt = Part<engine::TextMesh>(Child(t, "typeTxt"));
  numberTxt = Part<engine::TextMesh>(Child(t, "numberTxt"));
  engine::Transform* counter = Child(win, "counterBg");
  counterBg = Part<engine::SpriteRenderer>(counter);
  counterTxt = Part<engine::TextMesh>(Child(counter, "counterTxt"));
  typeBg_default = Part<engine::SpriteRenderer>(Child(def, "typeBg"));
  typeBalken_default = Part<engine::SpriteRenderer>(Child(def, "typeBalken"));
  typeGradient_default = Part<engine::SpriteRenderer>(Child(def, "typeGradient"));
  engine::Transform* numberBgDefault = Child(def, "numberBg");
  numberBg_default = Part<engine::SpriteRenderer>(numberBgDefault);
  numberGradient_default = Part<engine::SpriteRenderer>(Child(numberBgDefault, "numberGradient"));
  engine::Transform* numberBgWin = Child(win, "numberBg");
  numberBg_win = Part<engine::SpriteRenderer>(numberBgWin);
  numberGradient_win = Part<engine::SpriteRenderer>(Child(numberBgWin, "numberGradient"));
  typeBg_win = Part<engine::SpriteRenderer>(Child(win, "typeBg"));
  disablBg = Part<engine::SpriteRenderer>(Child(t, "disableBg"));

  if (Helpers::IsPortrait() && counter) counter->localScale *= 0.85f;
  if (disablBg) disablBg->gameObject().SetActive(false);
  if (defaultDisplay) defaultDisplay->SetActive(true);
  if (winDisplay) winDisplay->SetActive(false);
  if (numberTxt) numberTextDefaultScale = numberTxt->transform().localScale.x;
  if (typeTxt) typeTextDefaultScale = typeTxt->transform().localScale;
  if (sizeRef) {
    sizeRef->SetActive(false);
    if (auto* r = sizeRef->GetComponent<engine::Renderer>()) defaultYSize = r->bounds().size().y;
  }
  setupDone = true;
  return this;
}

void PayTableField::Init(const std::string* type, int64_t number, const PaytableMulti* parentPayTable, float f) {
  Setup();
  const engine::Transform* parent = transform().parent();
  // Fields under a parent named "right" are mirrored by a negative x scale on both faces.
  const float m = parent && parent->name() == "right" ? -1.0f : 1.0f;
  for (engine::GameObject* face : {defaultDisplay.get(), winDisplay.get()})
    if (face) face->transform().localScale = {m, 1.0f, 1.0f};
  // The counter text sits inside the mirrored win face, so it is mirrored a second time to read
  // normally: -1 times -1 is 1.
  if (engine::TextMesh* c = counterTxt.get()) c->transform().localScale = {m, 1.0f, 1.0f};
  // Has to follow the mirroring, because SetInitSize replaces the widths but keeps the signs set
  // above.
  SetInitSize(f);

  const PaytableManager* manager = PaytableManager::instance.get();
  winColor = manager && manager->rawData && type ? manager->rawData->GetWinColor(*type) : engine::Color::Black();
  float h = 0.0f, s = 0.0f, v = 0.0f;
  engine::Color::RGBToHSV(winColor, h, s, v);
  // Shades share the hue and saturation of the win colour and differ only in brightness. Without a
  // type the colour is black, which has no saturation, so these shades come out grey.
  auto hsv = [&](float value) { return engine::Color::HSVToRGB(h, s, value); };
  Paint(typeBalken_default, winColor);
  Paint(typeBg_default, hsv(0.75f));
  Paint(typeGradient_default, hsv(0.5f));
  Paint(numberBg_default, hsv(0.2f));
  Paint(numberGradient_default, hsv(0.1f));
  Paint(typeBg_win, winColor);
  Paint(numberBg_win, hsv(0.5f));
  Paint(numberGradient_win, hsv(0.35f));
  Paint(counterBg, winColor);
  if (engine::TextMesh* counter = counterTxt.get()) counter->color = TextOn(winColor);
  if (engine::TextMesh* name = typeTxt.get()) name->color = engine::Color::White();
  if (engine::TextMesh* pay = numberTxt.get()) pay->color = engine::Color::HSVToRGB(h, 0.39215f, 1.0f);

  Reset();
  if (engine::SpriteRenderer* overlay = disablBg.get()) {
    engine::Color c = parentPayTable ? parentPayTable->tableColor : engine::Color::Black();
    c.a = 0.85f;
    overlay->color = c;
  }
  SetFieldType(type);
  if (number != 0) SetFieldNumber(number);
  // Comes last because SetFieldType activates the object for any given name. A field with just a
  // name or just a number stays visible; only one with neither is hidden.
  SetEmpty(number == 0 && !type);
}

// Widths are assigned, not multiplied, so repeated calls do not accumulate.
void PayTableField::SetInitSize(float f) {
  Setup();
  if (f <= 0.0f) return;  // a width factor of 0 would divide by nothing
  if (engine::GameObject* size = sizeRef.get()) {
    glm::vec3& s = size->transform().localScale;
    s.x = 1.44f * f;
    if (engine::SpriteRenderer* overlay = disablBg.get()) overlay->transform().localScale = {1.44f * f, s.y, s.z};
  }
  if (engine::SpriteRenderer* counter = counterBg.get()) {
    glm::vec3& s = counter->transform().localScale;
    // The counter is a child of the win face, which is stretched by f; dividing by f cancels that.
    // With s.y = 0.85 and f = 2 the local x is 0.425, and on the face it is 0.85 again.
    s.x = Sign(s.x) * s.y / f;
  }
  for (engine::GameObject* face : {defaultDisplay.get(), winDisplay.get()})
    if (face) face->transform().localScale.x = Sign(face->transform().localScale.x) * f;
}

void PayTableField::Reset() {
  Setup();
  if (engine::GameObject* w = winDisplay.get()) w->SetActive(false);
  if (engine::GameObject* d = defaultDisplay.get()) d->SetActive(true);
  winCounter = 0;
  if (engine::TextMesh* name = typeTxt.get()) name->color = engine::Color::White();
  if (engine::SpriteRenderer* overlay = disablBg.get()) overlay->gameObject().SetActive(false);
  // Needed because ShowWin leaves a multiplied amount on display and Disable leaves 0.
  UpdateFieldNumberDisplay(fieldNumber);
}

void PayTableField::SetFieldType(const std::string* type) {
  engine::TextMesh* name = typeTxt.get();
  if (!type) {
    if (name) name->gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  if (!name) return;
  name->gameObject().SetActive(true);
  // Back to the default scale before measuring, or the shrink fitted to an earlier name would
  // carry over into this one.
  name->transform().localScale = typeTextDefaultScale;
  name->text = *type;

  const ScreenOrientationManager* som = ScreenOrientationManager::instance.get();
  if (!som || som->screenOrientation() != Orientation::Portrait) return;
  const float bgH = typeBg_default ? typeBg_default->bounds().size().y : 0.0f;
  const float avail = 0.9f * GetWidth();
  name->ForceMeshUpdate();
  const glm::vec3 world = name->transform().lossyScale();
  const engine::Bounds local = name->localBounds();
  const float textH = local.size().y * std::abs(world.y);
  const float textW = local.size().x * std::abs(world.x);
  const int lines = name->lineCount();
  name->lineSpacing = lines > 1 ? -20.0f : 0.0f;
  glm::vec3 scale = typeTextDefaultScale;
  if (bgH < textH) scale.y = typeTextDefaultScale.y * (lines > 1 ? 0.74f : 1.0f);
  // The name may take 90% of the field's width. In a field 2.0 wide that is 1.8, so a name 2.4
  // wide is squeezed to 0.75 of its default x scale. Names that fit are not widened.
  if (avail < textW && textW > 0.0f) scale.x = std::clamp(avail / textW, 0.0f, 1.0f) * typeTextDefaultScale.x;
  name->transform().localScale = scale;
}

// Returns how many multiples of fieldNumberScaleStep to take off the number's x scale. In portrait
// 12,000,000 gives 3 and 2,000,000 gives 1.5; otherwise narrowing starts at a thousand million.
float PayTableField::NumberScaleSteps(int64_t number, bool portrait) {
  if (portrait) {
    if (number >= 10'000'000) return 3.0f;
    if (number >= 1'000'000) return 1.5f;
    return 0.0f;
  }
  return number >= 1'000'000'000 ? 1.0f : 0.0f;
}

std::string PayTableField::CounterText(int count) {
  // Dropping the "x" from 100 on keeps the text at three characters up to 999.
  return count < 100 ? std::to_string(count) + "x" : std::to_string(count);
}

// Leaves fieldNumber untouched, so callers can show a temporary amount. The scale is worked out
// from the default each time, so a shorter number gets its full width back.
void PayTableField::UpdateFieldNumberDisplay(int64_t number) {
  engine::TextMesh* pay = numberTxt.get();
  if (!pay) return;
  pay->transform().localScale.x =
      numberTextDefaultScale - NumberScaleSteps(number, TableAnchors::IsPortrait()) * fieldNumberScaleStep;
  pay->text = Data::instance ? Data::instance->FormatNumber(number) : std::to_string(number);
}

void PayTableField::SetFieldNumber(int64_t number) {
  fieldNumber = number;
  UpdateFieldNumberDisplay(number);
}

void PayTableField::SetEmpty(bool emptyField) { gameObject().SetActive(!emptyField); }

// Called once per win. Only the first call after a Reset switches the faces; later ones raise the
// count and total. With fieldNumber 25, the third call shows "3x" and 75.
void PayTableField::ShowWin() {
  if (winCounter == 0) {
    if (engine::SpriteRenderer* overlay = disablBg.get()) overlay->gameObject().SetActive(false);
    if (engine::GameObject* w = winDisplay.get()) w->SetActive(true);
    if (engine::GameObject* d = defaultDisplay.get()) d->SetActive(false);
    if (engine::TextMesh* name = typeTxt.get()) name->color = TextOn(winColor);
  }
  ++winCounter;
  if (engine::TextMesh* c = counterTxt.get()) c->text = CounterText(winCounter);
  UpdateFieldNumberDisplay(static_cast<int64_t>(winCounter) * fieldNumber);
}

void PayTableField::Disable() {
  UpdateFieldNumberDisplay(0);
  if (engine::SpriteRenderer* overlay = disablBg.get()) overlay->gameObject().SetActive(true);
}

float PayTableField::GetFieldYSize() {
  // This height was measured once in Setup, whereas GetHeight reads the current bounds.
  Setup();
  return defaultYSize;
}

glm::vec3 PayTableField::SizeRefSize() const {
  const engine::GameObject* size = sizeRef.get();
  const auto* r = size ? size->GetComponent<engine::Renderer>() : nullptr;
  return r ? r->bounds().size() : glm::vec3(0.0f);
}

float PayTableField::GetWidth() const { return SizeRefSize().x; }

float PayTableField::GetHeight() const { return SizeRefSize().y; }

int PayTableField::GetLineCount(const std::string& line) {
  // Counts breaks, not lines: a text of two lines gives 1, and SetLineSpacing uses that as its
  // index.
  return static_cast<int>(std::count(line.begin(), line.end(), '\n'));
}

void PayTableField::SetLineSpacing(engine::TextMesh* text) const {
  if (!text) return;
  // Texts with more breaks than the list has entries use the last entry; the list must hold at
  // least one.
  const int breaks = std::min(GetLineCount(text->text), static_cast<int>(lineSpacingList.size()) - 1);
  text->lineSpacing = lineSpacingList[static_cast<size_t>(breaks)];
}

std::vector<std::string> PayTableField::GetWordList(const std::string& line) {
  std::vector<std::string> words = Helpers::SplitString(line, " ");
  // Empty words are dropped so that BreakLine joins the rest with exactly one blank.
  std::erase(words, std::string());
  return words;
}

std::string PayTableField::BreakLine(engine::TextMesh* text, const std::string& line, float fieldWidth) {
  if (!text) return line;  // nothing to measure with
  // Candidates are measured by putting them into the text object itself, so its own text is saved
  // here and put back at the end. The caller has to assign the returned string. Widths include the
  // object's current scale, which should therefore be set beforehand.
  const std::string own = text->text;
  auto width = [&](const std::string& candidate) {
    text->text = candidate;
    text->ForceMeshUpdate();
    return text->localBounds().size().x * std::abs(text->transform().lossyScale().x);
  };
  std::string result = line;
  if (width(line) > fieldWidth) {
    if (const size_t at = PhraseBreak(line); at != std::string::npos) {
      // The blank is replaced in place, giving "3\nof a kind". The two halves are not measured
      // again.
      result[at] = '\n';
    } else {
      // Word by word: a word that would make its line too wide opens the next
      // one; a single word wider than the field stands on a line of its own.
      wordList = GetWordList(line);
      result.clear();
      std::string current;
      for (const std::string& word : wordList) {
        const std::string longer = current.empty() ? word : current + " " + word;
        // The check for an empty line stops a break from being written before the first word. If
        // "Two Pair" fits and "Two Pair Bonus" does not, the result is "Two Pair\nBonus".
        if (!current.empty() && width(longer) > fieldWidth) {
          result += current + "\n";
          current = word;
        } else {
          current = longer;
        }
      }
      // The last line is still pending when the words run out.
      result += current;
    }
  }
  text->text = own;
  return result;
}

}  // namespace brassmoor
