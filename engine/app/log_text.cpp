#include "engine/app/log_text.h"

#include <cstdint>
#include <cstdio>

namespace engine {
namespace {

// The length of the valid UTF-8 sequence at the start of `s` and its code
// point, or 0 when the bytes are not valid UTF-8 (overlong forms, surrogates
// and values past U+10FFFF included).
size_t DecodeUtf8(std::string_view s, char32_t& cp) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  size_t length = 0;
  char32_t min = 0;
  if (lead < 0x80) {
    cp = lead;
    return 1;
  } else if ((lead & 0xe0) == 0xc0) {
    length = 2, cp = lead & 0x1f, min = 0x80;
  } else if ((lead & 0xf0) == 0xe0) {
    length = 3, cp = lead & 0x0f, min = 0x800;
  } else if ((lead & 0xf8) == 0xf0) {
    length = 4, cp = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (s.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xc0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i) & 0x3f);
  }
  if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
  return length;
}

// Characters that are valid but end a line, or turn the order of what follows
// around, in a terminal or a log viewer.
bool IsLayoutControl(char32_t cp) {
  return (cp >= 0x80 && cp <= 0x9f) ||                       // C1 controls (NEL among them)
         cp == 0x2028 || cp == 0x2029 ||                     // line and paragraph separators
         (cp >= 0x200e && cp <= 0x200f) ||                   // direction marks
         (cp >= 0x202a && cp <= 0x202e) ||                   // embeddings and overrides
         (cp >= 0x2066 && cp <= 0x2069) || cp == 0xfeff;     // isolates, byte order mark
}

void AppendHex(std::string& out, const char* format, unsigned value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, format, value);
  out += buffer;
}

}  // namespace

std::string LogText(std::string_view text, size_t limit) {
  std::string out;
  out.reserve(text.size() < limit ? text.size() : limit);
  size_t i = 0;
  while (i < text.size() && i < limit) {
    char32_t cp = 0;
    const size_t length = DecodeUtf8(text.substr(i), cp);
    if (length == 0) {
      AppendHex(out, "\\x%02x", static_cast<unsigned char>(text[i]));
      ++i;
      continue;
    }
    if (i + length > limit) break;  // never cut inside a character
    switch (cp) {
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      default:
        if (cp < 0x20 || cp == 0x7f)
          AppendHex(out, "\\x%02x", static_cast<unsigned>(cp));
        else if (IsLayoutControl(cp))
          AppendHex(out, "\\u{%04x}", static_cast<unsigned>(cp));
        else
          out.append(text.substr(i, length));
    }
    i += length;
  }
  if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace engine
