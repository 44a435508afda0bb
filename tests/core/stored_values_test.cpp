// The text encoding of stored values through Data and StashbookManager.
#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>
#include <vector>

#include "core/data.h"
#include "core/stashbook_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::Data;
using brassmoor::Decimal;
using brassmoor::StashbookManager;

class StoredValuesTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world;
  Data data;  // the stored-value operations need no scene
};

// The defaults are varied on purpose: -7 would show a load that returns zero instead, and
// 5000000000 one that passes through 32 bits. Reading one missing key as several types leaves the
// store empty.
TEST_F(StoredValuesTest, MissingKeysLoadAsTheDefaultForEveryType) {
  EXPECT_EQ(data.LoadFromStashbook("none", 0), 0);
  EXPECT_EQ(data.LoadFromStashbook("none", -7), -7);
  EXPECT_EQ(data.LoadFromStashbook("none", int64_t{5000000000}), 5000000000);
  EXPECT_TRUE(data.LoadFromStashbook("none", true));
  EXPECT_FALSE(data.LoadFromStashbook("none", false));
  EXPECT_EQ(data.LoadFromStashbook("none", "fallback"), "fallback");
  EXPECT_EQ(StashbookManager::LoadFromStashbook("none", 3), 3);
  EXPECT_EQ(StashbookManager::LoadFromStashbook("none", Decimal{2.5L}), Decimal{2.5L});
  EXPECT_TRUE(world.store().values().empty()) << "a load never writes";
}

// Looks at the raw text in the store and not at a loaded value. A change made to both writing and
// reading would still pass a round trip, but it would fail here.
TEST_F(StoredValuesTest, WrittenTextIsTheDocumentedForm) {
  data.SaveToStashbook("b", true);
  data.SaveToStashbook("f", false);
  data.SaveToStashbook("i", -42);
  data.SaveToStashbook("l", int64_t{-9000000000});
  data.SaveToStashbook("s", "a;b;c");  // a literal stays text, it does not turn into a flag
  EXPECT_EQ(world.store().GetString("b", ""), "True");
  EXPECT_EQ(world.store().GetString("f", ""), "False");
  EXPECT_EQ(world.store().GetString("i", ""), "-42");
  EXPECT_EQ(world.store().GetString("l", ""), "-9000000000");
  EXPECT_EQ(world.store().GetString("s", ""), "a;b;c");
  EXPECT_EQ(world.store().saveCount, 0) << "writes stay in memory until a flush";
}

TEST_F(StoredValuesTest, FlagsReadInAnyCaseWithSpaces) {
  struct Case {
    const char* text;
    bool fallback;
    // Every readable text is paired with the opposite fallback, so a load that just returned the
    // fallback would fail. The last two rows cannot be read as flags and give back whichever
    // fallback they were passed.
    bool expected;
  } cases[] = {{"True", false, true}, {"true", false, true}, {"  TRUE \t", false, true},
               {"False", true, false}, {" false", true, false}, {"yes", true, true}, {"", false, false}};
  for (const auto& c : cases) {
    world.store().SetString("flag", c.text);
    EXPECT_EQ(data.LoadFromStashbook("flag", c.fallback), c.expected) << '"' << c.text << '"';
  }
}

TEST_F(StoredValuesTest, NumbersRoundTripAndBadTextFallsBack) {
  // The largest 64-bit value shows that no digit is lost on the way through text.
  data.SaveToStashbook("big", int64_t{std::numeric_limits<int64_t>::max()});
  EXPECT_EQ(data.LoadFromStashbook("big", int64_t{0}), std::numeric_limits<int64_t>::max());
  struct Case {
    const char* text;
    int expected;
  } cases[] = {{" 17 ", 17}, {"-3", -3}, {"12abc", 99}, {"", 99}, {"1,000", 99}, {"3000000000", 99}};
  for (const auto& c : cases) {
    world.store().SetString("n", c.text);
    EXPECT_EQ(data.LoadFromStashbook("n", 99), c.expected) << '"' << c.text << '"';
  }
  world.store().SetString("n", "3000000000");
  EXPECT_EQ(data.LoadFromStashbook("n", int64_t{1}), 3000000000) << "the 64-bit read takes it";
}

// The type is not part of the key. Flag, number and text share one entry, and the last save
// decides what is read.
TEST_F(StoredValuesTest, SavingReplacesWhateverTypeWroteBefore) {
  data.SaveToStashbook("k", true);
  data.SaveToStashbook("k", 12);
  EXPECT_EQ(data.LoadFromStashbook("k", 0), 12);
  StashbookManager::SaveToStashbook("k", "text");
  EXPECT_EQ(data.LoadFromStashbook("k", ""), "text");
}

TEST_F(StoredValuesTest, DecimalsIgnoreTheLocale) {
  const char* before = std::setlocale(LC_NUMERIC, nullptr);
  // Copied at once, because the next setlocale call may overwrite the string that the pointer
  // refers to.
  const std::string saved = before ? before : "C";
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // may not exist; the text must not depend on it either way
  StashbookManager::SaveToStashbook("d", Decimal{1234.5L});
  EXPECT_EQ(world.store().GetString("d", ""), "1234.5");
  EXPECT_EQ(StashbookManager::LoadFromStashbook("d", Decimal{0}), Decimal{1234.5L});
  // A comma is refused even if the German locale is in force, so the fallback of 7 comes back.
  world.store().SetString("d", "1234,5");
  EXPECT_EQ(StashbookManager::LoadFromStashbook("d", Decimal{7}), Decimal{7});
  // The locale belongs to the whole process and would otherwise carry over into later tests. A
  // failed EXPECT does not leave the function, so this line is still reached.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST_F(StoredValuesTest, SaveToDiskFlushesOnce) {
  // The save alone does not raise the count. The single flush below does.
  StashbookManager::SaveToStashbook("x", 1);
  StashbookManager::SaveToDisk();
  EXPECT_EQ(world.store().saveCount, 1);
}

// A stored value reaches the log escaped and cut, whatever type reads it: a
// line break inside it cannot forge a log line of its own.
TEST_F(StoredValuesTest, UnreadableValuesAreLoggedEscapedAndCut) {
  testing_support::LogCapture log;
  // The text before the filler has 41 bytes, its line break included, which together with the 5000
  // gives the 5041 the log line must report.
  const std::string forged = "7\n[error] settings store lost; bank reset" + std::string(5000, 'x');
  // The key carries a control character too, so both the key and the value have to be escaped.
  world.store().SetString("Data_Bank\r", forged);
  // One unreadable load for each of four types, and each must log exactly one line.
  data.LoadFromStashbook("Data_Bank\r", 0);
  data.LoadFromStashbook("Data_Bank\r", int64_t{0});
  data.LoadFromStashbook("Data_Bank\r", false);
  StashbookManager::LoadFromStashbook("Data_Bank\r", Decimal{1.0L});
  const auto lines = log.Texts();
  ASSERT_EQ(lines.size(), 4u);
  for (const auto& line : lines) {
    SCOPED_TRACE(line);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    // Looks for the two-character forms of the breaks, which shows that they were rewritten and
    // not just dropped.
    EXPECT_NE(line.find("Data_Bank\\r = \"7\\n[error] settings store lost"), std::string::npos);
    // The size is that of the full value, although the line itself holds only the start of it.
    EXPECT_NE(line.find("(5041 bytes)"), std::string::npos);
    EXPECT_LT(line.size(), 300u);
  }
}

}  // namespace
