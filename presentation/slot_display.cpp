/*
 * Turns amounts into text for the "number" part and drives its count, width, blink and colours.
 * Setup files the named child parts in objectList; later calls look them up there, and a missing
 * part makes an operation do nothing or return a fallback. Direct numeric updates and the count in
 * Update meet in WriteWhole and WriteCents, which format into one shared buffer and then narrow or
 * restore the number's scale. The last values serve both to skip repeated updates and as the start
 * of the next count. Update advances counts only; a blink moves on only when Blink is called from
 * outside.
 */
#include "engine/text/text_mesh.h"
#include "presentation/slot_display.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/data.h"
#include "engine/app/time.h"
#include "presentation/slot_display_manager.h"
#include "presentation/slot_display_object.h"

namespace brassmoor {
namespace {

// Both separators fall back to fixed characters while no Data instance exists, so formatting works
// without it.
char GroupSeparator() { return Data::instance ? Data::instance->nfi.groupSeparator : ','; }
char DecimalSeparator() { return Data::instance ? Data::instance->nfi.decimalSeparator : '.'; }

// Appends the digits of `magnitude` in groups of three.
void AppendGrouped(uint64_t magnitude, std::string& out) {
  // The digits are produced lowest first and read back from the end; 64 bits need at most 20 of
  // them. A separator follows a digit when the count of digits still to come is a multiple of
  // three: 1234567 becomes 1,234,567. The do loop makes zero give one digit.
  char digits[24];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude > 0);
  for (int i = n - 1; i >= 0; --i) {
    out += digits[i];
    if (i > 0 && i % 3 == 0) out += GroupSeparator();
  }
}

// Negating after the cast to unsigned keeps the smallest int64_t well defined, since its positive
// counterpart does not fit the signed type.
uint64_t Magnitude(int64_t v) { return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); }

// The amount in whole cents, rounded as its decimal text rounds: the shortest
// digits that read back as the same value, cut after the second decimal and
// rounded up (away from zero) when the third is 5 or more. Rounding the binary
// value itself would show 1,234.565 as 1,234.56, because the nearest binary
// value lies just below the decimal one. Saturates at what 64 bits of cents hold.
uint64_t CentsOf(long double v) {
  const long double magnitude = std::fabs(v);
  // The cut also keeps the fixed text within the buffer: a value such as 1e-100 would need more
  // than a hundred characters. The negated comparison is what catches NaN, for which every
  // ordering test is false.
  if (!(magnitude >= 0.001L)) return 0;  // tiny and NaN: no cent to show
  constexpr long double kLimit = 1.8e17L;
  // The cap times 100 is 1.8e19, just under the unsigned 64-bit maximum of about 1.845e19, so the
  // multiplication cannot wrap.
  if (magnitude >= kLimit) return static_cast<uint64_t>(kLimit) * 100;
  char text[80];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::fixed);
  if (ec != std::errc()) return static_cast<uint64_t>(std::roundl(magnitude * 100.0L));
  uint64_t cents = 0;
  const char* p = text;
  for (; p != end && *p != '.'; ++p) cents = cents * 10 + static_cast<uint64_t>(*p - '0');
  // Digits the text does not have stay zero: 12.3 gives 3, 0, 0 and thus 1230 cents, while 0.005
  // gives 0, 0, 5 and rounds up to 1 cent.
  int fraction[3] = {0, 0, 0};
  if (p != end) ++p;  // the point
  for (int& digit : fraction)
    if (p != end) digit = *p++ - '0';
  cents = cents * 100 + static_cast<uint64_t>(fraction[0] * 10 + fraction[1]);
  return fraction[2] >= 5 ? cents + 1 : cents;
}

// Rounds through CentsOf, so the stored amount is the one FormatCents shows, and puts the sign
// back afterwards because CentsOf works on the magnitude.
Decimal RoundToCents(Decimal v) {
  const long double cents = static_cast<long double>(CentsOf(v.value));
  return Decimal{(v.value < 0 ? -cents : cents) / 100.0L};
}

// Alpha is left alone, so a scaled colour gets darker but not more transparent.
engine::Color Scaled(const engine::Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

}  // namespace

// ---------------------------------------------------------------- formats

void SlotDisplay::FormatWhole(int64_t value, std::string& out) {
  out.clear();
  if (value < 1000) {
    // Below 1000, negative amounts included: plain digits.
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, ec == std::errc() ? end : digits);
    return;
  }
  AppendGrouped(Magnitude(value), out);
}

// The sign depends on the rounded cents, so -0.004 shows 0.00 without a minus, while -1234.5 shows
// -1,234.50 with the default separators. The two decimals are written one by one to keep a leading
// zero, as in 5.07.
void SlotDisplay::FormatCents(Decimal value, std::string& out) {
  out.clear();
  const uint64_t cents = CentsOf(value.value);
  if (value.value < 0 && cents > 0) out += '-';
  AppendGrouped(cents / 100, out);
  out += DecimalSeparator();
  out += static_cast<char>('0' + (cents % 100) / 10);
  out += static_cast<char>('0' + cents % 10);
}

// ---------------------------------------------------------------- life cycle

void SlotDisplay::Awake() {
  if (!isSetupDone) Setup();
}

// Registration needs a living manager; without one the display stays out of the registry for this
// enabling. Setup comes first so that the parts can be found as soon as others reach the display
// by name.
void SlotDisplay::OnEnable() {
  if (!SlotDisplayManager::instance) return;
  if (!isSetupDone) Setup();
  SlotDisplayManager::instance->RegisterDisplay(this);
}

void SlotDisplay::OnDisable() {
  if (SlotDisplayManager::instance) SlotDisplayManager::instance->RemoveDisplay(this);
}

// The scene's unlimited setting is applied through SetOn so that the number's visibility and the
// background colour follow it. The object's active state is changed last, after Init has taken its
// measurements.
void SlotDisplay::Start() {
  if (GetDisplayObject("unlimited")) SetOn("unlimited", isUnlimited);
  Init();
  if (gameObject().activeSelf() != enableOnStart) gameObject().SetActive(enableOnStart);
}

// A decimal count takes precedence over a whole one, as both share countTime. The end test comes
// before the division, so a duration of zero lands on the target at once instead of dividing by
// zero. The last step computes start plus distance without the ratio, so no rounding of the ramp
// remains.
void SlotDisplay::Update() {
  const float dt = engine::Time::deltaTime;
  if (countNumber_dec) {
    countTime += dt;
    Decimal value;
    if (countTime >= maxCountTime) {
      value = Decimal{countStartValue_dec.value + countValue_dec.value};
      countNumber_dec = false;
    } else {
      const long double ratio = static_cast<long double>(countTime / maxCountTime);
      value = Decimal{countStartValue_dec.value + countValue_dec.value * ratio};
    }
    lastNumber_dec = value;
    WriteCents(value);
  } else if (countNumber_int) {
    countTime += dt;
    int64_t value;
    if (countTime >= maxCountTime) {
      value = countStartValue_int + countValue_int;
      countNumber_int = false;
    } else {
      // A linear ramp in single precision, kept between start and target.
      const float ratio = countTime / maxCountTime;
      // Counting from 1000 to 1100 in 2 seconds shows 1025 after half a second: the ratio is 0.25
      // and the distance 100. Single precision cannot hold every large integer, which is why the
      // result is clamped to the range between start and target.
      const double f = static_cast<double>(static_cast<float>(countStartValue_int) +
                                           ratio * static_cast<float>(countValue_int));
      const int64_t target = countStartValue_int + countValue_int;
      const int64_t lo = std::min(countStartValue_int, target), hi = std::max(countStartValue_int, target);
      // The inner clamp keeps the floating value inside the int64_t range, because converting one
      // outside it is undefined behaviour.
      value = std::clamp(static_cast<int64_t>(std::clamp(f, -9.0e18, 9.0e18)), lo, hi);
    }
    lastNumber_int = value;
    WriteWhole(value);
  }
}

// ---------------------------------------------------------------- set-up and layout

void SlotDisplay::Setup() {
  // Only direct children are searched, and a child counts only if it carries a SlotDisplayObject.
  // If two such children share a name, the later one replaces the earlier.
  for (engine::Transform* child : transform().children()) {
    for (const std::string& partName : objNames) {
      if (child->name() != partName) continue;
      auto* part = child->gameObject().GetComponent<SlotDisplayObject>();
      if (!part) continue;
      objectList[partName] = part;
      part->Setup();
    }
  }
  isSetupDone = true;
}

void SlotDisplay::Init() {
  // A number that this display narrowed keeps its real start scale, so that it
  // can widen again for a short amount.
  if (SlotDisplayObject* number = GetDisplayObject("number"); number && !isNarrowed_)
    numberStartScale = number->transform().localScale;
  maxNumberSpace = GetNumberSpace();
  // The decimal limit leaves two digits for the cents: with 7 digits it is 99,999, and the
  // whole-number limit is 9,999,999. Amounts above these limits have their width checked.
  maxNumber_dec = static_cast<int64_t>(std::pow(10.0f, static_cast<float>(maxNumberDigits - 2))) - 1;
  maxNumber_int = static_cast<int64_t>(std::pow(10.0f, static_cast<float>(maxNumberDigits))) - 1;
}

// Measures from the label's position plus its width to the number's position. With the label at 0,
// 3 wide and 0.6 high, and the number at 10, the room is 7 less a gap of 0.2, so 6.8. Without both
// parts a fixed 20 is used, and the result never goes below zero.
float SlotDisplay::GetNumberSpace() const {
  SlotDisplayObject* number = GetDisplayObject("number");
  SlotDisplayObject* label = GetDisplayObject("label");
  if (!number || !label) return 20.0f;
  // A gap of a third of the label's height keeps the longest amount clear of
  // the label instead of touching it.
  const float gap = label->RenderedHeight() / 3.0f;
  const float space =
      std::fabs(number->transform().position().x - (label->transform().position().x + label->RenderedWidth()));
  return std::max(space - gap, 0.0f);
}

void SlotDisplay::CheckNumberSpace() {
  // A start scale of zero means that Init has not recorded one yet.
  if (numberStartScale.x == 0.0f) Init();
  // Measured now: the display may have been scaled or moved since Init.
  maxNumberSpace = GetNumberSpace();
  SlotDisplayObject* number = GetDisplayObject("number");
  if (!number) return;
  glm::vec3& scale = number->transform().localScale;
  // The width is divided by this scale below, so zero has to be left out.
  if (scale.x == 0.0f) return;
  // The width the number would have at its start scale.
  const float width = number->RenderedWidth() * numberStartScale.x / scale.x;
  // Only x shrinks, so the text keeps its height. A number 6 wide at half its start scale counts
  // as 12; with room for 8, x becomes two thirds of the start scale. Working from the start scale
  // keeps repeated checks from shrinking the number further each time.
  if (width > maxNumberSpace && width > 0.0f) {
    scale = {numberStartScale.x * maxNumberSpace / width, numberStartScale.y, numberStartScale.z};
    isNarrowed_ = true;
  } else {
    RestoreNumberScale();
  }
}

// Acts only after a narrowing by this display, so a scale set from elsewhere is not overwritten.
void SlotDisplay::RestoreNumberScale() {
  if (!isNarrowed_) return;
  if (SlotDisplayObject* number = GetDisplayObject("number")) number->transform().localScale = numberStartScale;
  isNarrowed_ = false;
}

// ---------------------------------------------------------------- numbers

void SlotDisplay::WriteWhole(int64_t value) {
  SlotDisplayObject* number = GetDisplayObject("number");
  if (!number) return;
  FormatWhole(value, sb_);
  number->SetTextBuffer(sb_);
  if (value > maxNumber_int)
    CheckNumberSpace();
  else
    RestoreNumberScale();
}

void SlotDisplay::WriteCents(Decimal value) {
  SlotDisplayObject* number = GetDisplayObject("number");
  if (!number) return;
  FormatCents(value, sb_);
  number->SetTextBuffer(sb_);
  if (value.value > static_cast<long double>(maxNumber_dec))
    CheckNumberSpace();
  else
    RestoreNumberScale();
}

// The last value follows a running count, so the comparison is with the amount the count has
// reached, not with its target.
void SlotDisplay::UpdateNumber(int64_t value) {
  // A direct value ends a running count, so the count cannot overwrite it.
  countNumber_int = countNumber_dec = false;
  if (value == lastNumber_int) return;
  lastNumber_int = value;
  WriteWhole(value);
}

void SlotDisplay::UpdateNumber(Decimal value) {
  countNumber_int = countNumber_dec = false;
  // Comparing rounded amounts means that a change too small to alter the cents causes no new text.
  const Decimal rounded = RoundToCents(value);
  if (rounded == lastNumber_dec) return;
  lastNumber_dec = rounded;
  WriteCents(rounded);
}

void SlotDisplay::UpdateNumber(const std::string& value) {
  countNumber_int = countNumber_dec = false;
  if (value == lastNumber_string) return;
  SlotDisplayObject* number = GetDisplayObject("number");
  if (!number) return;
  // The text is remembered only once a number part has taken it, so a call made without that part
  // does not block a later one.
  number->SetTextBuffer(value);
  lastNumber_string = value;
  if (static_cast<int>(value.size()) > maxNumberDigits)
    CheckNumberSpace();
  else
    RestoreNumberScale();
}

// Starts from the last value, so a new count begun during a whole-number count goes on from where
// that one stands. Nothing is written here; the first step appears with the next Update.
void SlotDisplay::CountNumberToValue(int64_t toValue, float countSeconds) {
  countStartValue_int = lastNumber_int;
  // A distance beyond 64 bits cannot be ramped: the count then stands on its target.
  if (__builtin_sub_overflow(toValue, lastNumber_int, &countValue_int)) {
    countStartValue_int = toValue;
    countValue_int = 0;
  }
  maxCountTime = countSeconds;
  countTime = 0.0f;
  countNumber_int = true;
}

// Keeps the distance rather than the target, so counting down works the same way with a negative
// distance.
void SlotDisplay::CountNumberToValue(Decimal toValue, float countSeconds) {
  countStartValue_dec = lastNumber_dec;
  countValue_dec = Decimal{toValue.value - lastNumber_dec.value};
  maxCountTime = countSeconds;
  countTime = 0.0f;
  countNumber_dec = true;
}

// Jumps to the target with the same sum as the last step of Update, and does nothing when no count
// is running.
void SlotDisplay::FinishNumberCount() {
  if (countNumber_dec) {
    countNumber_dec = false;
    lastNumber_dec = Decimal{countStartValue_dec.value + countValue_dec.value};
    WriteCents(lastNumber_dec);
  } else if (countNumber_int) {
    countNumber_int = false;
    lastNumber_int = countStartValue_int + countValue_int;
    WriteWhole(lastNumber_int);
  }
}

void SlotDisplay::UpdateLabel(const std::string& newText) {
  if (newText == lastLabel_string) return;
  if (SlotDisplayObject* label = GetDisplayObject("label")) label->SetText(newText);
  lastLabel_string = newText;
}

void SlotDisplay::SetText(const std::string& objName, const std::string& newText) {
  SlotDisplayObject* part = GetDisplayObject(objName);
  if (!part) return;
  part->SetText(newText);
  // The check runs whichever part got the long text, since a longer label also takes room from the
  // number. The length is in bytes, not in visible characters.
  if (static_cast<int>(newText.size()) > maxNumberDigits) CheckNumberSpace();
}

std::string SlotDisplay::GetText(const std::string& objName) const {
  SlotDisplayObject* part = GetDisplayObject(objName);
  return part ? part->GetText() : std::string();
}

// ---------------------------------------------------------------- blinking and colours

void SlotDisplay::StartBlink(int blinks, float seconds) {
  maxBlinkTime = seconds;
  blinkTime = 0.0f;
  maxBlinkCount = blinks;
  blinkCount = 0;
  isBlinking = true;
  SetColorsToBlinkColor();
}

// Each blink is a fade lasting maxBlinkTime; three blinks of 0.5 seconds restart the fade twice
// and end after about 1.5 seconds. The return value tells the caller whether to keep calling. At
// least one fade runs even for a count of zero, and a zero duration never reaches the division.
bool SlotDisplay::Blink() {
  blinkTime += engine::Time::deltaTime;
  if (blinkTime >= maxBlinkTime) {
    blinkTime = 0.0f;
    ++blinkCount;
    if (blinkCount < maxBlinkCount) {
      SetColorsToBlinkColor();
    } else {
      isBlinking = false;
      ResetColors();
    }
  } else {
    BlendColorsBlinkToDefault(blinkTime / maxBlinkTime);
  }
  return isBlinking;
}

// The strength falls from the number to the background, so the amount stands out from what lies
// behind it. The "info" and "unlimited" parts get no blink colour here.
void SlotDisplay::SetBlinkColor(const engine::Color& color) {
  if (auto* p = GetDisplayObject("number")) p->SetBlinkColor(color);
  if (auto* p = GetDisplayObject("label")) p->SetBlinkColor(Scaled(color, 0.75f));
  if (auto* p = GetDisplayObject("backgroundBorder")) p->SetBlinkColor(Scaled(color, 0.5f));
  if (auto* p = GetDisplayObject("background")) p->SetBlinkColor(Scaled(color, 0.25f));
}

void SlotDisplay::SetColorsToBlinkColor() {
  for (auto& [partName, part] : objectList)
    if (part) part->SetColorToBlinkColor();
}

void SlotDisplay::BlendColorsBlinkToDefault(float blendFactor) {
  for (auto& [partName, part] : objectList)
    if (part) part->BlendColorBlinkToDefault(blendFactor);
}

void SlotDisplay::ResetColors() {
  for (auto& [partName, part] : objectList)
    if (part) part->ResetColor();
}

void SlotDisplay::SetColor(const std::string& objName, const engine::Color& color) {
  if (auto* p = GetDisplayObject(objName)) p->SetColor(color);
}

engine::Color SlotDisplay::GetColor(const std::string& objName) const {
  auto* p = GetDisplayObject(objName);
  return p ? p->GetColor() : engine::Color::White();
}

void SlotDisplay::SetDefaultColor(const std::string& objName, const engine::Color& color) {
  if (auto* p = GetDisplayObject(objName)) p->SetDefaultColor(color);
}

engine::Color SlotDisplay::GetDefaultColor(const std::string& objName) const {
  auto* p = GetDisplayObject(objName);
  return p ? p->GetDefaultColor() : engine::Color::White();
}

void SlotDisplay::ResetColor(const std::string& objName) {
  if (auto* p = GetDisplayObject(objName)) p->ResetColor();
}

// ---------------------------------------------------------------- parts

void SlotDisplay::SetOn(const std::string& objName, bool on) {
  SlotDisplayObject* part = GetDisplayObject(objName);
  if (!part) return;
  if (objName != "unlimited") {
    part->gameObject().SetActive(on);
    return;
  }
  part->gameObject().SetActive(on);
  if (unlimitedTurnsOffNumber)
    if (auto* number = GetDisplayObject("number")) number->gameObject().SetActive(!on);
  SlotDisplayObject* background = GetDisplayObject("background");
  if (background) {
    if (on) {
      // Switching on twice must not take the darkened colour as the original.
      if (!isUnlimited || defaultColor == engine::Color::Clear()) defaultColor = background->GetDefaultColor();
      float h = 0, s = 0, v = 0;
      engine::Color::RGBToHSV(defaultColor, h, s, v);
      // Brightness of 145/255 (about 0.57) or more is lowered to that value, and anything darker
      // drops to 0.1: 0.8 becomes 0.57 and 0.4 becomes 0.1.
      v = v >= 145.0f / 255.0f ? 145.0f / 255.0f : 0.1f;
      engine::Color dark = engine::Color::HSVToRGB(h, s, v);
      // The HSV values carry no alpha, so the original one is put back.
      dark.a = defaultColor.a;
      background->SetDefaultColor(dark);
    } else if (!(defaultColor == engine::Color::Clear())) {
      background->SetDefaultColor(defaultColor);
    }
    background->ResetColor();
  }
  // Set last, because the capture of the original colour above depends on the previous state.
  isUnlimited = on;
}

bool SlotDisplay::IsOn(const std::string& objName) const {
  auto* p = GetDisplayObject(objName);
  return p && p->gameObject().activeSelf();
}

// Uses find rather than the index operator, which would add an empty entry for an unknown name.
// The result may be null, so callers test it.
SlotDisplayObject* SlotDisplay::GetDisplayObject(const std::string& objName) const {
  auto it = objectList.find(objName);
  return it == objectList.end() ? nullptr : it->second.get();
}

engine::TextMesh* SlotDisplay::GetTextMesh(const std::string& objName) const {
  auto* p = GetDisplayObject(objName);
  return p ? p->GetTextMesh() : nullptr;
}

engine::RichTextMesh* SlotDisplay::GetGlyphMesh(const std::string& objName) const {
  auto* p = GetDisplayObject(objName);
  return p ? p->GetGlyphMesh() : nullptr;
}

void SlotDisplay::SetTextMesh(const std::string& objName, engine::TextMesh* textMesh) {
  if (auto* p = GetDisplayObject(objName)) p->SetTextMesh(textMesh);
}

void SlotDisplay::SetGlyphMesh(const std::string& objName, engine::RichTextMesh* glyphMesh) {
  if (auto* p = GetDisplayObject(objName)) p->SetGlyphMesh(glyphMesh);
}

// Takes over the remembered values along with the parts, so later updates are compared with what
// the source last had. Only parts present in both displays are copied, and counts and blink
// progress stay as they are.
void SlotDisplay::CopyDisplay(const SlotDisplay& display) {
  unlimitedTurnsOffNumber = display.unlimitedTurnsOffNumber;
  isUnlimited = display.isUnlimited;
  lastNumber_string = display.lastNumber_string;
  lastNumber_dec = display.lastNumber_dec;
  lastNumber_int = display.lastNumber_int;
  lastLabel_string = display.lastLabel_string;
  for (auto& [partName, part] : objectList) {
    SlotDisplayObject* source = display.GetDisplayObject(partName);
    if (part && source) part->CopyDisplay(*source);
  }
  if (GetDisplayObject("unlimited")) SetOn("unlimited", isUnlimited);
}

}  // namespace brassmoor
