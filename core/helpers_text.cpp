// Text, table and enumeration utilities. Nothing here throws: bad input has a
// fixed answer (see helpers.h) and broken content is reported in the log.
#include <algorithm>
#include <charconv>
#include <climits>
#include <set>

#include "core/helpers.h"
#include "engine/app/log.h"
#include "engine/app/log_text.h"
#include "engine/text/text_asset.h"

namespace brassmoor {
namespace {

// A fixed ASCII set keeps the result independent of the locale, and bytes of multi-byte characters
// are never taken for blanks.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Splits at every `separator`; empty parts stay, so n separators give n + 1 parts.
std::vector<std::string> SplitAt(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != separator) continue;
    parts.emplace_back(text.substr(start, i - start));
    start = i + 1;
  }
  // The rest after the last separator is added even when empty, so the list always has at least
  // one part. Callers rely on that when they use parts.front() or lines->front(). For example,
  // "a,,b" gives "a", "" and "b".
  parts.emplace_back(text.substr(start));
  return parts;
}

// The text resource at `path` in lines, or none (with a warning).
std::optional<std::vector<std::string>> LoadLines(const std::string& path, const char* operation) {
  std::optional<std::string> text = engine::TextAssets::Find(path);
  if (!text) {
    engine::Log::Warning(std::string("Helpers::") + operation + ": no text resource at '" + path + "'");
    // No value means a missing resource; an empty resource gives one empty line instead, so
    // callers can tell the two apart.
    return std::nullopt;
  }
  return SplitAt(*text, '\n');
}

void WarnDuplicateKey(const char* operation, const std::string& path, const std::string& key) {
  engine::Log::Warning(std::string("Helpers::") + operation + ": '" + path + "' repeats the key '" + key +
                       "'; the first line is kept");
}

// Starts at 1 because the first column holds the row keys and is not stored as a cell. A name that
// occurs three times is reported twice. The views in the set point into header, which outlives
// them.
void WarnRepeatedColumns(const char* operation, const std::string& path, const std::vector<std::string>& header) {
  std::set<std::string_view> seen;
  for (size_t i = 1; i < header.size(); ++i)
    if (!seen.insert(header[i]).second)
      engine::Log::Warning(std::string("Helpers::") + operation + ": '" + path + "' repeats the column '" +
                           header[i] + "'; its first column is kept");
}

}  // namespace

// The result is a view into the caller's text, valid only as long as that text lives and stays
// unchanged. A text of blanks alone gives an empty view.
std::string_view Helpers::TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Folds only A to Z; other bytes, including those of accented letters, must match exactly.
bool Helpers::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Writes out only on success, so a caller's preset value survives a failure. The sign must stand
// directly before the digits: " -5 " is accepted, while "- 5" and "+-5" are not.
bool Helpers::ParseWholeNumber(std::string_view text, int64_t& out) {
  text = TrimBlanks(text);
  bool negative = false;
  // The sign is taken off by hand because from_chars accepts no plus sign, and no minus for an
  // unsigned type.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // The end check rejects trailing characters, as in "12a", where from_chars itself succeeds with
  // 12. The error check catches texts without leading digits and values beyond 64 bits.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  // The magnitude of INT64_MIN is one more than INT64_MAX.
  if (magnitude > (negative ? uint64_t(INT64_MAX) + 1 : uint64_t(INT64_MAX))) return false;
  // Subtracting in unsigned arithmetic wraps by definition, so even the magnitude of INT64_MIN
  // converts without the overflow that negating a signed value would cause.
  out = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  return true;
}

std::vector<std::string> Helpers::SplitString(const std::string& stringData, const std::string& separator) {
  // Trimming comes before splitting, so with a blank separator such as a tab, leading and trailing
  // separators vanish and yield no empty parts at the ends.
  const std::string_view text = TrimBlanks(stringData);
  if (separator.empty()) {
    engine::Log::Warning("Helpers::SplitString: empty separator; the text stays whole");
    return {std::string(text)};
  }
  return SplitAt(text, separator.front());
}

std::vector<int32_t> Helpers::SplitStringToInt(const std::string& stringData, const std::string& separator,
                                               int offset) {
  const std::vector<std::string> parts = SplitString(stringData, separator);
  // The zeros set here are the answer for parts the loop skips, which keeps number i lined up with
  // part i. With "," and offset 10, the text "1,,x,3" gives 11, 0, 0, 13.
  std::vector<int32_t> numbers(parts.size(), 0);
  for (size_t i = 0; i < parts.size(); ++i) {
    // Only a truly empty part is passed over quietly; a part made of blanks reaches the parser,
    // fails there and is reported.
    if (parts[i].empty()) continue;
    int64_t n = 0;
    if (!ParseWholeNumber(parts[i], n) || n < INT32_MIN || n > INT32_MAX) {
      engine::Log::Warning("Helpers::SplitStringToInt: '" + engine::LogText(parts[i]) + "' is not a 32-bit whole number; 0 used");
      continue;
    }
    // The sum is formed in 64 bits, where two 32-bit values cannot overflow, and clamped
    // afterwards: 2147483647 with offset 1 stays 2147483647.
    numbers[i] = static_cast<int32_t>(std::clamp<int64_t>(n + offset, INT32_MIN, INT32_MAX));
  }
  return numbers;
}

// Inserts the whole separator, whereas SplitString uses only its first character. Joining "a" and
// "b" with "; " and splitting again therefore gives "a" and " b".
std::string Helpers::ConvertArrayToString(const std::vector<std::string>& stringArray, const std::string& separator) {
  std::string joined;
  for (size_t i = 0; i < stringArray.size(); ++i) {
    if (i > 0) joined += separator;
    joined += stringArray[i];
  }
  return joined;
}

std::vector<std::string> Helpers::ReadTextDataToLines(const std::string& path) {
  return LoadLines(path, "ReadTextDataToLines").value_or(std::vector<std::string>{});
}

Helpers::CsvData Helpers::ReadCSVData(const std::string& path, const std::string& separator) {
  CsvData data;
  const auto lines = LoadLines(path, "ReadCSVData");
  if (!lines) return data;
  // Warns once for the resource; calling SplitString for each line would repeat the warning every
  // time.
  if (separator.empty()) engine::Log::Warning("Helpers::ReadCSVData: empty separator; lines stay whole");
  for (size_t i = 0; i < lines->size(); ++i) {
    const std::string_view line = TrimBlanks((*lines)[i]);
    std::vector<std::string> parts = separator.empty() ? std::vector<std::string>{std::string(line)}
                                                       : SplitAt(line, separator.front());
    // The key is copied out before parts is moved into the map below. A later line that starts
    // with "labels" collides with the header's entry and is dropped with a warning.
    const std::string key = i == 0 ? std::string("labels") : parts.front();
    if (!data.try_emplace(key, std::move(parts)).second) WarnDuplicateKey("ReadCSVData", path, key);
  }
  return data;
}

Helpers::CsvDictionary Helpers::GetDictionaryFromCSV(const std::string& path) {
  CsvDictionary dictionary;
  const auto lines = LoadLines(path, "GetDictionaryFromCSV");
  if (!lines) return dictionary;
  const std::vector<std::string> header = SplitAt(TrimBlanks(lines->front()), ',');
  WarnRepeatedColumns("GetDictionaryFromCSV", path, header);
  for (size_t i = 1; i < lines->size(); ++i) {
    const std::vector<std::string> parts = SplitAt(TrimBlanks((*lines)[i]), ',');
    if (parts.size() > header.size())
      engine::Log::Warning("Helpers::GetDictionaryFromCSV: '" + path + "' line " + std::to_string(i + 1) +
                           " has more parts than the header; the extra parts are left out");
    std::map<std::string, std::string> row;
    // With the header "id,name,price", the line "7,,30" is stored under "7" with price "30" alone;
    // name is absent, not empty.
    for (size_t p = 1; p < parts.size() && p < header.size(); ++p)
      if (!parts[p].empty()) row.try_emplace(header[p], parts[p]);
    // Only row is moved, so parts.front() is still intact for the warning.
    if (!dictionary.try_emplace(parts.front(), std::move(row)).second)
      WarnDuplicateKey("GetDictionaryFromCSV", path, parts.front());
  }
  return dictionary;
}

Helpers::CsvTable Helpers::GetDictionaryFromCSVTable(const std::string& path) {
  CsvTable table;
  const auto lines = LoadLines(path, "GetDictionaryFromCSVTable");
  if (!lines) return table;
  const std::vector<std::string> header = SplitAt(TrimBlanks(lines->front()), ',');
  WarnRepeatedColumns("GetDictionaryFromCSVTable", path, header);
  // Starts at the header line itself, so "id,name" is stored under "id" with name mapped to
  // "name".
  for (const std::string& line : *lines) {
    const std::vector<std::string> parts = SplitAt(TrimBlanks(line), ',');
    std::map<std::string, std::optional<std::string>> row;
    // Walks the header rather than the line, so each row has all named columns: under
    // "id,name,price", the line "7,,30" gets name as none and price as "30". A blank line gives a
    // row of nones under the key "".
    for (size_t j = 1; j < header.size(); ++j) {
      std::optional<std::string> cell;
      if (j < parts.size() && !parts[j].empty()) cell = parts[j];
      row.try_emplace(header[j], std::move(cell));
    }
    if (!table.try_emplace(parts.front(), std::move(row)).second)
      WarnDuplicateKey("GetDictionaryFromCSVTable", path, parts.front());
  }
  return table;
}

}  // namespace brassmoor
