/*
 * Turns markup text into values for a layout loop: characters one at a time, a tag split into name
 * and value, and that value read as a colour, a number or a scale. The functions keep no state
 * between calls, so the caller holds the position in the string and the stacks of open tags. The
 * value parsers return false for input they cannot read, which TextMesh answers by showing the tag
 * as plain text.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Decodes one UTF-8 character at `i`, advancing it; malformed bytes read as U+FFFD.
uint32_t NextCodepoint(const std::string& s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  const uint8_t b0 = byte(i);
  int extra = 0;
  uint32_t cp = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  // A sequence cut off by the end of the string gives one U+FFFD and ends the text, so the loop
  // below cannot read past the end.
  if (i + static_cast<size_t>(extra) >= s.size()) {
    i = s.size();
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    const uint8_t b = byte(i + static_cast<size_t>(k));
    // The byte that breaks the sequence is left unread and starts the next character: E2 41 42
    // gives U+FFFD, then 'A', then 'B'.
    if ((b & 0xC0) != 0x80) {
      i += static_cast<size_t>(k);
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

bool ParseRichColor(std::string v, Color& out) {
  if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() >= 2 ? v.size() - 2 : 0);
  if (!v.empty() && v[0] == '#') {
    std::string h = v.substr(1);
    for (char c : h)
      if (HexDigit(c) < 0) return false;
    if (h.size() == 3 || h.size() == 4) {
      std::string wide;
      // The short form doubles each digit, so "f80" becomes "ff8800".
      for (char c : h) wide += {c, c};
      h = wide;
    }
    if (h.size() != 6 && h.size() != 8) return false;
    auto pair = [&](size_t k) { return static_cast<uint8_t>(HexDigit(h[k]) * 16 + HexDigit(h[k + 1])); };
    out = Color::FromBytes(pair(0), pair(2), pair(4), h.size() == 8 ? pair(6) : 255);
    return true;
  }
  static const struct {
    const char* name;
    Color color;
  } kNames[] = {{"black", {0, 0, 0, 1}},       {"blue", {0, 0, 1, 1}},         {"green", {0, 0.5f, 0, 1}},
                {"orange", {1, 0.5f, 0, 1}},   {"purple", {0.63f, 0.13f, 0.94f, 1}}, {"red", {1, 0, 0, 1}},
                {"white", {1, 1, 1, 1}},       {"yellow", {1, 1, 0, 1}},       {"grey", {0.5f, 0.5f, 0.5f, 1}},
                {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}},        {"magenta", {1, 0, 1, 1}}};
  for (const auto& n : kNames)
    if (v == n.name) {
      out = n.color;
      return true;
    }
  return false;
}

bool ParseRichNumber(const std::string& v, float& out) {
  if (v.empty()) return false;
  char* end = nullptr;
  // `out` is written even when the result is false: "12px" leaves 12 in it.
  out = std::strtof(v.c_str(), &end);
  return end && *end == '\0';
}


void SplitRichTag(const std::string& inside, std::string& name, std::string& value) {
  const size_t eq = inside.find('=');
  name = inside.substr(0, eq);
  value = eq == std::string::npos ? std::string() : inside.substr(eq + 1);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool ParseRichSize(const std::string& value, float current, float baseSize, float& out) {
  float number = 0.0f;
  // A percentage is of the base size, not of `current`. With baseSize 20 and current 1.5, "80%"
  // gives 0.8, "+10" gives 2.0 and "10" gives 0.5.
  if (!value.empty() && value.back() == '%' && ParseRichNumber(value.substr(0, value.size() - 1), number)) {
    out = number / 100.0f;
  } else if (!value.empty() && (value[0] == '+' || value[0] == '-') && ParseRichNumber(value, number)) {
    out = std::max(0.0f, current + number / baseSize);
  } else if (ParseRichNumber(value, number)) {
    out = std::max(0.0f, number / baseSize);
  } else {
    return false;
  }
  return true;
}

}  // namespace engine
