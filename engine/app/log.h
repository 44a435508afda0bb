#pragma once
// The engine's log: one line per call to standard error, with a level tag.
// Standard error shows warnings and errors unless the level is lowered (the
// command line's --verbose shows info lines too). Tests can capture every line,
// whatever the level, through a sink. Any thread may write (the settings
// store's writer does); a sink is called with the log locked and must not log.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // Replaces the output (standard error) with `sink`; an empty function restores it.
  using Sink = std::function<void(LogLevel, std::string_view)>;
  static void SetSink(Sink sink);
  // Silences standard-error output (the sink still receives lines).
  static void SetQuiet(bool quiet);
  // The lowest level written to standard error (Warning unless changed).
  static void SetLevel(LogLevel lowest);
  static LogLevel level();
};

}  // namespace engine
