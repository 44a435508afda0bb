#pragma once
// Catches the engine's log lines for the life of the object, so a test can read
// what was logged; the lines do not go to standard error meanwhile (quiet).
// Destroying it gives the log back its normal output. Make it after the test's
// TestWorld (as a later member or local): making a world resets the log too.
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/log.h"

namespace testing_support {

class LogCapture {
 public:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };

  explicit LogCapture(bool quiet = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> lines;

  // The texts of the lines at `level` or above, in order.
  std::vector<std::string> Texts(engine::LogLevel atLeast = engine::LogLevel::Info) const;
  int Count(engine::LogLevel level) const;
  // Lines that contain `part`.
  int CountContaining(std::string_view part) const;
  void Clear() { lines.clear(); }
};

}  // namespace testing_support
