#pragma once
// The text encoding of stored values: decimal digits for numbers (no group
// separators, locale-independent), "True"/"False" for flags. Reading text that
// does not parse yields the caller's default, with a log line naming the key.
#include <cstdint>
#include <string>

namespace brassmoor::stored_value {

// The text without white space at either end.
std::string Trim(const std::string& text);

std::string FromInt(int64_t value);
std::string FromBool(bool value);

// `key` only names the value in the log line.
int32_t ToInt(const std::string& text, int32_t fallback, const std::string& key = {});
int64_t ToLong(const std::string& text, int64_t fallback, const std::string& key = {});
bool ToBool(const std::string& text, bool fallback, const std::string& key = {});

// The log line for a stored text that is not a `kind` (a number, a flag, ...).
// The key and the text are escaped and cut: a stored value is never written
// into the log as it stands.
void WarnUnreadable(const std::string& key, const std::string& text, const char* kind);

}  // namespace brassmoor::stored_value
