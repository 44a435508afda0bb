#pragma once
// Static access to the settings store with the same text encoding as Data's
// stored values, plus decimals. Used where Data is not at hand (the selector).
#include <string>

#include "core/msg.h"

namespace brassmoor {

class StashbookManager {
 public:
  StashbookManager() = delete;

  // Decimals are written with a point and no group separators, whatever the
  // locale, so a stored value reads back the same on every machine.
  static void SaveToStashbook(const std::string& dataName, Decimal dataValue);
  static void SaveToStashbook(const std::string& dataName, bool dataValue);
  static void SaveToStashbook(const std::string& dataName, int dataValue);
  static void SaveToStashbook(const std::string& dataName, const std::string& dataValue);
  static void SaveToStashbook(const std::string& dataName, const char* dataValue) {
    SaveToStashbook(dataName, std::string(dataValue ? dataValue : ""));
  }

  static Decimal LoadFromStashbook(const std::string& dataName, Decimal defaultValue);
  static bool LoadFromStashbook(const std::string& dataName, bool defaultValue);
  static int LoadFromStashbook(const std::string& dataName, int defaultValue);
  static std::string LoadFromStashbook(const std::string& dataName, const std::string& defaultValue);
  static std::string LoadFromStashbook(const std::string& dataName, const char* defaultValue) {
    return LoadFromStashbook(dataName, std::string(defaultValue ? defaultValue : ""));
  }

  // Flushes the store to disk.
  static void SaveToDisk();

  // The decimal text form, exposed for the tests of the encoding.
  static std::string DecimalToText(Decimal value);
  static Decimal TextToDecimal(const std::string& text, Decimal fallback, const std::string& key = {});
};

}  // namespace brassmoor
