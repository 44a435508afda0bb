// The log's levels: standard error shows warnings and errors unless the level
// is lowered; a sink hears every line whatever the level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/log.h"

namespace {

TEST(LogTest, StandardErrorShowsInfoOnlyWhenTheLevelIsLowered) {
  const engine::LogLevel before = engine::Log::level();
  engine::Log::SetLevel(engine::LogLevel::Warning);
  testing::internal::CaptureStderr();
  engine::Log::Info("quiet start");
  engine::Log::Warning("a warning");
  engine::Log::Error("an error");
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out, "[warning] a warning\n[error] an error\n");

  engine::Log::SetLevel(engine::LogLevel::Info);
  testing::internal::CaptureStderr();
  engine::Log::Info("verbose start");
  out = testing::internal::GetCapturedStderr();
  EXPECT_EQ(out, "[info] verbose start\n");
  engine::Log::SetLevel(before);
}

TEST(LogTest, TheSinkHearsInfoLinesAtAnyLevel) {
  const engine::LogLevel before = engine::Log::level();
  engine::Log::SetLevel(engine::LogLevel::Error);
  std::vector<std::string> lines;
  engine::Log::SetSink([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
  engine::Log::SetQuiet(true);
  engine::Log::Info("kept");
  engine::Log::SetQuiet(false);
  engine::Log::SetSink({});
  engine::Log::SetLevel(before);
  EXPECT_EQ(lines, std::vector<std::string>{"kept"});
}

}  // namespace
