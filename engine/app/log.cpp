/*
 * A line goes first to the sink, when one is set, and then to standard error unless quiet mode or
 * the lowest level holds it back.
 */
#include "engine/app/log.h"

#include <cstdio>

namespace engine {
namespace {
Log::Sink& SinkRef() {
  static Log::Sink sink;
  return sink;
}
bool quietFlag = false;
LogLevel lowestLevel = LogLevel::Warning;
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  if (SinkRef()) SinkRef()(level, text);
  if (quietFlag || level < lowestLevel) return;
  const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
  // A string_view need not end in a zero byte, so its length is passed as the precision.
  std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
}

void Log::SetSink(Sink sink) { SinkRef() = std::move(sink); }
void Log::SetQuiet(bool quiet) { quietFlag = quiet; }
void Log::SetLevel(LogLevel lowest) { lowestLevel = lowest; }
LogLevel Log::level() { return lowestLevel; }

}  // namespace engine
