#pragma once
// The engine's log: one line per call to standard error, with a level tag.
// Tests can capture the lines through a sink.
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
};

}  // namespace engine
