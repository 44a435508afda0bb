/*
 * Writes numbers and flags as text and reads them back strictly: a reader accepts the whole
 * trimmed text or else logs a warning and returns the fallback. Both integer readers share one
 * 64-bit parser, and the 32-bit one adds a range check.
 */
#include "core/stored_value.h"

#include <cctype>
#include <charconv>
#include <limits>

#include "engine/app/log.h"
#include "engine/app/log_text.h"

namespace brassmoor::stored_value {
std::string Trim(const std::string& text) {
  // The two ends move inwards and stop when they meet, so text of white space alone gives an empty
  // string. The casts matter because isspace is undefined for negative char values.
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  return text.substr(b, e - b);
}

namespace {

bool ParseLong(const std::string& text, int64_t& out) {
  const std::string t = Trim(text);
  if (t.empty()) return false;
  const char* first = t.data();
  const char* last = t.data() + t.size();
  if (*first == '+') ++first;  // from_chars takes a minus sign only
  auto [ptr, ec] = std::from_chars(first, last, out);
  // Digits followed by anything else are refused: " 42 " gives 42, but "4 2" and "1.5" fail.
  return ec == std::errc() && ptr == last;
}

}  // namespace

void WarnUnreadable(const std::string& key, const std::string& text, const char* kind) {
  const std::string name = key.empty() ? std::string("(unnamed)") : engine::LogText(key);
  engine::Log::Warning("stored value " + name + " = \"" + engine::LogText(text) + "\" is not a " + kind +
                       "; using the default");
}

std::string FromInt(int64_t value) { return std::to_string(value); }
std::string FromBool(bool value) { return value ? "True" : "False"; }

int64_t ToLong(const std::string& text, int64_t fallback, const std::string& key) {
  int64_t v = 0;
  if (ParseLong(text, v)) return v;
  WarnUnreadable(key, text, "number");
  return fallback;
}

int32_t ToInt(const std::string& text, int32_t fallback, const std::string& key) {
  int64_t v = 0;
  // The range is checked before the cast, so 2147483648 gives the fallback instead of wrapping to
  // a negative number.
  if (ParseLong(text, v) && v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
    return static_cast<int32_t>(v);
  WarnUnreadable(key, text, "32-bit number");
  return fallback;
}

bool ToBool(const std::string& text, bool fallback, const std::string& key) {
  std::string t = Trim(text);
  // Case is ignored, so "TRUE" is read as true; "1" and "0" are no flags and give the fallback.
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (t == "true") return true;
  if (t == "false") return false;
  WarnUnreadable(key, text, "flag");
  return fallback;
}

}  // namespace brassmoor::stored_value
