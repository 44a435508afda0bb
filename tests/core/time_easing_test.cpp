// The easing curves, the clock object and the local date-time value.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "core/date_time.h"
#include "core/easing.h"
#include "core/my_time.h"
#include "engine/scene/scene.h"
#include "engine/app/time.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::DateTime;
using brassmoor::Easing;
using brassmoor::MyTime;
using testing_support::TestWorld;

struct CurveCase {
  const char* curve;
  // A plain function pointer, which is enough because the curves are called without an object.
  float (*fn)(float);
  float t;
  float expected;
};

// Rows outside 0 to 1 would expose a clamp: InQuadratic(2) must give 4, not 1. The in-out curves
// also continue the formula of their own half there. InOutQuadratic(-1) is 2 * 1 = 2 from the
// first half, and InOutQuadratic(1.5) is 1 - 1/2 = 0.5 from the second.
TEST(Easing, CurvesFollowTheirFormulasAndDoNotClamp) {
  const CurveCase cases[] = {
      {"InQuadratic", Easing::InQuadratic, 0.5f, 0.25f},
      {"InQuadratic", Easing::InQuadratic, 2.0f, 4.0f},
      {"OutQuadratic", Easing::OutQuadratic, 0.5f, 0.75f},
      {"OutQuadratic", Easing::OutQuadratic, 2.0f, 0.0f},
      {"InOutQuadratic", Easing::InOutQuadratic, 0.25f, 0.125f},
      {"InOutQuadratic", Easing::InOutQuadratic, 0.5f, 0.5f},
      {"InOutQuadratic", Easing::InOutQuadratic, 0.75f, 0.875f},
      {"InOutQuadratic", Easing::InOutQuadratic, -1.0f, 2.0f},
      {"InOutQuadratic", Easing::InOutQuadratic, 1.5f, 0.5f},
      {"InCubic", Easing::InCubic, 0.5f, 0.125f},
      {"InCubic", Easing::InCubic, -1.0f, -1.0f},
      {"OutCubic", Easing::OutCubic, 0.5f, 0.875f},
      {"OutCubic", Easing::OutCubic, 2.0f, 2.0f},
      {"InOutCubic", Easing::InOutCubic, 0.25f, 0.0625f},
      {"InOutCubic", Easing::InOutCubic, 0.5f, 0.5f},
      {"InOutCubic", Easing::InOutCubic, 0.75f, 0.9375f},
      {"InOutCubic", Easing::InOutCubic, 1.5f, 1.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.curve) + "(" + std::to_string(c.t) + ")");
    EXPECT_FLOAT_EQ(c.fn(c.t), c.expected);
  }
  // Whatever its shape, each curve has to start at 0 and end at 1, or an animation would jump at
  // its ends.
  for (auto fn : {Easing::InQuadratic, Easing::OutQuadratic, Easing::InOutQuadratic, Easing::InCubic,
                  Easing::OutCubic, Easing::InOutCubic}) {
    EXPECT_FLOAT_EQ(fn(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(fn(1.0f), 1.0f);
  }
}

// Looks at root objects only and skips those already marked as destroyed, so an object on its way
// out is not counted as a second clock.
int CountObjectsNamed(const engine::Scene& scene, const std::string& name) {
  int count = 0;
  for (const engine::GameObject* root : scene.roots())
    if (root->name == name && !root->destroyed()) ++count;
  return count;
}

TEST(MyTime, OneClockObjectThatSurvivesSceneLoadsAndComesBackAfterDestruction) {
  TestWorld world;
  engine::Scene& scene = world.scene();
  // Made first while a scene loads: it must stay when that scene goes.
  engine::Scene::RegisterSceneBuilder("MyTimeTestScene", [](engine::Scene& s) {
    s.CreateObject("sceneObject");
    // The first call creates the clock while the scene is still being built, which is when it
    // could wrongly become part of that scene.
    MyTime::Instance();
  });
  ASSERT_TRUE(scene.LoadScene("MyTimeTestScene"));
  MyTime* clock = MyTime::Instance();
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(MyTime::Instance(), clock);
  EXPECT_EQ(CountObjectsNamed(scene, "MyTime"), 1);

  scene.UnloadScene("MyTimeTestScene");
  world.Frame();
  // The ordinary object going away proves that the unload took effect, so the clock below stayed
  // by its own doing.
  EXPECT_EQ(CountObjectsNamed(scene, "sceneObject"), 0);
  EXPECT_EQ(CountObjectsNamed(scene, "MyTime"), 1);
  EXPECT_EQ(MyTime::Instance(), clock);

  scene.Destroy(&clock->gameObject());
  world.Frame();
  EXPECT_EQ(CountObjectsNamed(scene, "MyTime"), 0);
  // The old pointer is dead after the frame above. The next request makes a new clock, so callers
  // should ask for the instance again and not hold on to it across a destruction.
  MyTime* again = MyTime::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(CountObjectsNamed(scene, "MyTime"), 1);
  EXPECT_EQ(MyTime::Instance(), again);
}

// Runs a test in a fixed time zone (Central European, with summer time), so that
// local dates differ from UTC ones.
class LocalZone : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied before setenv replaces the value. The optional keeps a variable that was not set
    // apart from one that was set to an empty text, and TearDown needs that difference.
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
    // A rule in POSIX form, so no time zone database is needed. The sign is reversed there: CET-1
    // is one hour ahead of UTC. Summer time runs from the last Sunday in March to the last Sunday
    // in October.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
  }
  void TearDown() override {
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    // The C library takes over the restored zone only when it is told to read the variable again.
    tzset();
  }
  // An instant given in UTC.
  static std::chrono::system_clock::time_point Utc(int y, int mo, int d, int h, int mi, int s, int ticks = 0) {
    const auto days = std::chrono::sys_days(std::chrono::year(y) / mo / d);
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        days + std::chrono::hours(h) + std::chrono::minutes(mi) + std::chrono::seconds(s) + DateTime::Ticks(ticks));
  }

 private:
  std::optional<std::string> saved_;
};

struct LocalCase {
  const char* what;
  std::chrono::system_clock::time_point instant;
  int year, month, day, dayOfYear, hour, minute, second, millisecond;
};

TEST_F(LocalZone, NowIsTheInjectedWallClockInLocalTime) {
  // In the first row, 10:30 UTC is 12:30 in summer time, and 1,234,567 ticks are 123.4567 ms, cut
  // to 123. July 15 is day 182 + 15 = 197 of a leap year. In the next two rows one hour is enough
  // to change the date or the year.
  const LocalCase cases[] = {
      {"summer time", Utc(2024, 7, 15, 10, 30, 0, 1'234'567), 2024, 7, 15, 197, 12, 30, 0, 123},
      {"the zone moves the date", Utc(2024, 1, 10, 23, 30, 5), 2024, 1, 11, 11, 0, 30, 5, 0},
      {"the zone moves the year", Utc(2023, 12, 31, 23, 30, 0), 2024, 1, 1, 1, 0, 30, 0, 0},
      {"leap day", Utc(2024, 2, 29, 12, 0, 0), 2024, 2, 29, 60, 13, 0, 0, 0},
      {"last day of a leap year", Utc(2024, 12, 31, 12, 0, 0), 2024, 12, 31, 366, 13, 0, 0, 0},
  };
  TestWorld world;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Time::SetWallClock([&] { return c.instant; });
    const DateTime now = MyTime::Instance()->Now();
    EXPECT_EQ(now.year(), c.year);
    EXPECT_EQ(now.month(), c.month);
    EXPECT_EQ(now.day(), c.day);
    EXPECT_EQ(now.dayOfYear(), c.dayOfYear);
    EXPECT_EQ(now.hour(), c.hour);
    EXPECT_EQ(now.minute(), c.minute);
    EXPECT_EQ(now.second(), c.second);
    EXPECT_EQ(now.millisecond(), c.millisecond);
    // The local value stands for the same instant again.
    EXPECT_EQ(now.ToTimePoint(), c.instant);
    // The part below a second, at full precision. The millisecond check above would miss the last
    // four digits of 1,234,567, so they are added back as ticks for the comparison.
    const auto fraction = c.instant - std::chrono::floor<std::chrono::seconds>(c.instant);
    EXPECT_EQ(now, DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second) +
                       std::chrono::duration_cast<DateTime::Ticks>(fraction));
  }
}

TEST(DateTime, TicksCountHundredNanosecondsFromTheYearOne) {
  EXPECT_EQ(DateTime().ticks(), 0);
  EXPECT_EQ(DateTime(1, 1, 1).year(), 1);
  EXPECT_EQ(DateTime(1, 1, 1).dayOfYear(), 1);
  // 738,885 days lie between the first day of year 1 and this date, each with 864,000,000,000
  // ticks. The next line adds 31 + 29 = 60 days, so it includes the leap day.
  EXPECT_EQ(DateTime(2024, 1, 1).ticks(), 638'396'640'000'000'000);
  EXPECT_EQ(DateTime(2024, 3, 1).ticks(), 638'448'480'000'000'000);
  EXPECT_EQ(DateTime(2023, 12, 31).dayOfYear(), 365);
  // The century rule: 2000 is divisible by 400 and has a February 29, 1900 is not and has none.
  // March 1 therefore falls one day earlier in the count.
  EXPECT_EQ(DateTime(2000, 3, 1).dayOfYear(), 61);
  EXPECT_EQ(DateTime(1900, 3, 1).dayOfYear(), 60);
  // Fields beyond their range roll over like a calendar.
  EXPECT_EQ(DateTime(2023, 13, 1), DateTime(2024, 1, 1));
  // February 2024 has 29 days, so a thirtieth becomes March 1.
  EXPECT_EQ(DateTime(2024, 2, 30), DateTime(2024, 3, 1));
  EXPECT_EQ(DateTime(2024, 1, 1, 24, 0, 0), DateTime(2024, 1, 2));
  const DateTime a(2024, 5, 6, 7, 8, 9, 10);
  // 07:08:09 is 25,689 seconds, and the 10 milliseconds add 100,000 ticks.
  EXPECT_EQ(a - DateTime(2024, 5, 6), DateTime::Ticks(((7 * 60 + 8) * 60 + 9) * DateTime::kTicksPerSecond + 100'000));
  EXPECT_EQ((a + std::chrono::seconds(1800)).minute(), 38);
  EXPECT_LT(DateTime(2024, 5, 6), a);
}

}  // namespace
