// The log's levels: standard error shows warnings and errors unless the level
// is lowered; a sink hears every line whatever the level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/log.h"
#include "tests/support/log_capture.h"

namespace {

TEST(LogTest, StandardErrorShowsInfoOnlyWhenTheLevelIsLowered) {
  EXPECT_EQ(engine::Log::level(), engine::LogLevel::Warning) << "the default";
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
}

TEST(LogTest, TheSinkHearsInfoLinesAtAnyLevel) {
  engine::Log::SetLevel(engine::LogLevel::Error);
  testing_support::LogCapture log;
  engine::Log::Info("kept");
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"kept"});
}

}  // namespace
