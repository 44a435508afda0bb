/*
 * Puts a sink into the global log that copies each line into a vector, and answers queries by
 * scanning that vector.
 */
#include "tests/support/log_capture.h"

namespace testing_support {

LogCapture::LogCapture(bool quiet) {
  engine::Log::SetQuiet(quiet);
  // The sink holds this, so the destructor has to remove it; the text is copied because a view
  // does not own its characters.
  engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); });
}

LogCapture::~LogCapture() {
  engine::Log::SetSink({});
  engine::Log::SetQuiet(false);
}

std::vector<std::string> LogCapture::Texts(engine::LogLevel atLeast) const {
  std::vector<std::string> out;
  for (const Line& l : lines)
    if (l.level >= atLeast) out.push_back(l.text);
  return out;
}

int LogCapture::Count(engine::LogLevel level) const {
  int n = 0;
  for (const Line& l : lines)
    if (l.level == level) ++n;
  return n;
}

int LogCapture::CountContaining(std::string_view part) const {
  int n = 0;
  for (const Line& l : lines)
    if (l.text.find(part) != std::string::npos) ++n;
  return n;
}

}  // namespace testing_support
