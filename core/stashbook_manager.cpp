/*
 * Each typed save turns its value into text for the current settings store, and each typed load
 * gets its text through the string overload and parses it. A missing key takes the text form of
 * the default through that same parsing. The saves do not call Save() on the store themselves;
 * that is left to SaveToDisk().
 */
#include "core/stashbook_manager.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "core/stored_value.h"
#include "engine/storage/settings_store.h"

namespace brassmoor {
std::string StashbookManager::DecimalToText(Decimal value) {
  char buffer[64];
  // Shortest text that reads back to the same value; never in the locale's form.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value.value);
  // Reached only if the text does not fit the buffer.
  if (ec != std::errc()) return "0";
  return std::string(buffer, end);
}

// White space around the number and one leading plus are accepted, but the rest must be consumed
// to the end: " +1.5 " reads as 1.5, while "1,5" stops at the comma and gives the fallback.
Decimal StashbookManager::TextToDecimal(const std::string& text, Decimal fallback, const std::string& key) {
  const std::string t = stored_value::Trim(text);
  const char* first = t.data();
  const char* last = t.data() + t.size();
  // from_chars takes a minus sign but no plus, so the plus is stepped over here.
  if (first != last && *first == '+') ++first;
  long double v = 0;
  auto [ptr, ec] = std::from_chars(first, last, v);
  // from_chars also reads "inf" and "nan" without an error, so the finite test is what keeps them
  // out of the result.
  if (t.empty() || ec != std::errc() || ptr != last || !std::isfinite(v)) {
    stored_value::WarnUnreadable(key, text, "decimal");
    return fallback;
  }
  return Decimal{v};
}

void StashbookManager::SaveToStashbook(const std::string& dataName, Decimal dataValue) {
  engine::SettingsStore::Current().SetString(dataName, DecimalToText(dataValue));
}

void StashbookManager::SaveToStashbook(const std::string& dataName, bool dataValue) {
  engine::SettingsStore::Current().SetString(dataName, stored_value::FromBool(dataValue));
}

void StashbookManager::SaveToStashbook(const std::string& dataName, int dataValue) {
  engine::SettingsStore::Current().SetString(dataName, stored_value::FromInt(dataValue));
}

void StashbookManager::SaveToStashbook(const std::string& dataName, const std::string& dataValue) {
  engine::SettingsStore::Current().SetString(dataName, dataValue);
}

std::string StashbookManager::LoadFromStashbook(const std::string& dataName, const std::string& defaultValue) {
  const engine::SettingsStore& store = engine::SettingsStore::Current();
  return store.HasKey(dataName) ? store.GetString(dataName, defaultValue) : defaultValue;
}

Decimal StashbookManager::LoadFromStashbook(const std::string& dataName, Decimal defaultValue) {
  // The default serves twice: as text when the key is missing, and as the result when the stored
  // text does not parse.
  return TextToDecimal(LoadFromStashbook(dataName, DecimalToText(defaultValue)), defaultValue, dataName);
}

bool StashbookManager::LoadFromStashbook(const std::string& dataName, bool defaultValue) {
  return stored_value::ToBool(LoadFromStashbook(dataName, stored_value::FromBool(defaultValue)), defaultValue,
                              dataName);
}

int StashbookManager::LoadFromStashbook(const std::string& dataName, int defaultValue) {
  return stored_value::ToInt(LoadFromStashbook(dataName, stored_value::FromInt(defaultValue)), defaultValue, dataName);
}

void StashbookManager::SaveToDisk() { engine::SettingsStore::Current().Save(); }

}  // namespace brassmoor
