// Splitting and joining texts, enumeration names, and the table readers, with
// their answers to bad input.
#include <gtest/gtest.h>

#include <climits>
#include <list>
#include <string>
#include <vector>

#include "core/helpers.h"
#include "engine/app/log.h"
#include "engine/text/text_asset.h"
#include "core/orientation.h"
#include "rewards/video_reward_type.h"
#include "tests/support/log_capture.h"

namespace {

using brassmoor::Helpers;
using brassmoor::Orientation;
using brassmoor::VideoRewardType;
using Parts = std::vector<std::string>;

// Counts the warnings written while it lives, and keeps them off the console.
class WarningCounter {
 public:
  // Counts from the construction of this object, so it has to be created before the call whose
  // warnings matter.
  int count() const { return log_.Count(engine::LogLevel::Warning); }

 private:
  testing_support::LogCapture log_;
};

// One text to split, its expected parts, and whether a warning must be written along the way.
struct SplitCase {
  std::string text;
  std::string separator;
  Parts expected;
  bool warns;
};

// In the first row the outer blanks go first, which leaves "a;;b;". Splitting that at each ";"
// gives a, an empty part, b and an empty last part, so empty parts are kept. Of the separator ";x"
// only the ";" counts, and the x stays in the text.
TEST(SplitString, TrimsThenSplitsAtTheSeparatorsFirstCharacter) {
  const SplitCase cases[] = {
      // The trailing blank is trimmed before splitting; the separator before it stays.
      {"  a;;b; ", ";", {"a", "", "b", ""}, false},
      {"\t a b \r\n", ";", {"a b"}, false},
      {"a;xb", ";x", {"a", "xb"}, false},
      {"abc", ";", {"abc"}, false},
      {"", ";", {""}, false},
      {";", ";", {"", ""}, false},
      // No separator: nothing to split at, the trimmed text stays whole.
      {" a;b ", "", {"a;b"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("'" + c.text + "' / '" + c.separator + "'");
    // A new counter for each row keeps the warnings of one row out of the next.
    WarningCounter warnings;
    EXPECT_EQ(Helpers::SplitString(c.text, c.separator), c.expected);
    EXPECT_EQ(warnings.count() > 0, c.warns);
  }
}

// The offset is added to each number that can be read; expected already contains it.
struct ToIntCase {
  std::string text;
  int offset;
  std::vector<int32_t> expected;
  bool warns;
};

// An empty part gives a plain 0 without the offset and without a warning: "1,,3" with 10 becomes
// 11, 0, 13. A part that cannot be read also gives 0 without the offset, as "+" with 5 shows, but
// it does warn. A number outside 32 bits counts as unreadable, whereas a sum that leaves the range
// is held at the limit: 2147483647 plus 1 stays 2147483647.
TEST(SplitStringToInt, AddsTheOffsetToEveryNumberAndAnswersBadPartsWithZero) {
  const ToIntCase cases[] = {
      {"1,,3", 10, {11, 0, 13}, false},
      {" -5 , +7 ", 0, {-5, 7}, false},
      {"-2147483648,2147483647", 0, {INT32_MIN, INT32_MAX}, false},
      // The sum saturates at the 32-bit limits.
      {"2147483647,-2147483648", 1, {INT32_MAX, INT32_MIN + 1}, false},
      {"-2147483648", -1, {INT32_MIN}, false},
      // Bad parts give 0 and leave the others alone.
      {"1,x,3", 0, {1, 0, 3}, true},
      {"2147483648", 0, {0}, true},
      {"-2147483649", 0, {0}, true},
      {"99999999999999999999999", 0, {0}, true},
      {"1.5", 0, {0}, true},
      {"12abc", 0, {0}, true},
      {"+", 5, {0}, true},
      {"- 5", 0, {0}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("'" + c.text + "' + " + std::to_string(c.offset));
    WarningCounter warnings;
    EXPECT_EQ(Helpers::SplitStringToInt(c.text, ",", c.offset), c.expected);
    EXPECT_EQ(warnings.count() > 0, c.warns);
  }
  WarningCounter warnings;
  // Without a separator the whole text is one part, so 12 plus 1 gives a single 13.
  EXPECT_EQ(Helpers::SplitStringToInt("12", "", 1), (std::vector<int32_t>{13}));
}

TEST(ConvertArrayToString, JoinsWithSeparatorsBetweenNeighboursOnly) {
  EXPECT_EQ(Helpers::ConvertArrayToString({}, ";"), "");
  EXPECT_EQ(Helpers::ConvertArrayToString({"a"}, ";"), "a");
  // An empty element keeps both of its separators, so the number of parts survives the joining.
  EXPECT_EQ(Helpers::ConvertArrayToString({"a", "", "b"}, ", "), "a, , b");
  // Joining the parts of a split gives back the trimmed text.
  EXPECT_EQ(Helpers::ConvertArrayToString(Helpers::SplitString("  x;;y; ", ";"), ";"), "x;;y;");
}

// Blanks around the text are ignored, and the name must match as a whole, so "Booster" and "2x"
// give 0. Numbers are taken as they are, even 9 and -1, which have no name; a caller cannot rely
// on getting a named value. A number too large for 32 bits gives 0.
TEST(StringToEnum, NamesIgnoreCaseNumbersPassAndTheRestIsZero) {
  const std::pair<const char*, int> rewards[] = {
      {"Booster2x", 2}, {"bOOSTER2X", 2}, {"  booster2x\t", 2}, {"DoubleTimeReward", 4},
      {"3", 3},         {" +1 ", 1},      {"9", 9},             {"-1", -1},
      {"", 0},          {"Booster", 0},   {"2x", 0},            {"Booster2x!", 0},
      {"99999999999", 0}, {"All", 5},
  };
  for (const auto& [text, value] : rewards) {
    SCOPED_TRACE(text);
    EXPECT_EQ(static_cast<int>(Helpers::StringToEnum<VideoRewardType>(text)), value);
  }
  EXPECT_EQ(Helpers::StringToEnum<Orientation>("landscapeleft"), Orientation::LandscapeLeft);
  EXPECT_EQ(Helpers::StringToEnum<Orientation>("PortraitUpsideDown"), Orientation::PortraitUpsideDown);
  // Unknown is the zero value of this enumeration, so unreadable text and a written "Unknown" give
  // the same answer.
  EXPECT_EQ(Helpers::StringToEnum<Orientation>("sideways"), Orientation::Unknown);
}

// The position in the list is the value, which the loop below uses when it takes the value read
// from a name as an index. That holds only while the values run from 0 without gaps.
TEST(EnumNameList, ListsTheNamesInValueOrder) {
  EXPECT_EQ(Helpers::GetEnumNameList<VideoRewardType>(),
            (Parts{"Nothing", "GambleCoins", "Booster2x", "DoubleUp", "DoubleTimeReward", "All"}));
  EXPECT_EQ(Helpers::GetEnumNameList<Orientation>(),
            (Parts{"Unknown", "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight", "AutoRotation"}));
  // Every name reads back as its own value.
  for (const std::string& name : Helpers::GetEnumNameList<Orientation>())
    EXPECT_EQ(Helpers::GetEnumNameList<Orientation>()[static_cast<size_t>(Helpers::StringToEnum<Orientation>(name))],
              name);
  EXPECT_EQ(Helpers::GetIEnumerableListCount(std::list<int>{1, 2, 3}), 3);
}

TEST(ReadTextDataToLines, SplitsAtLineBreaksOnly) {
  // Only the "\n" splits, so the "\r" stays at the end of the first line, and the final break adds
  // an empty last line.
  engine::TextAssets::Register("tests/helpers/lines", "a\r\nb\n\nc\n");
  EXPECT_EQ(Helpers::ReadTextDataToLines("tests/helpers/lines"), (Parts{"a\r", "b", "", "c", ""}));
  engine::TextAssets::Register("tests/helpers/empty", "");
  // An empty resource has one empty line, whereas a missing one has no lines and writes a warning.
  // Callers can tell the two apart.
  EXPECT_EQ(Helpers::ReadTextDataToLines("tests/helpers/empty"), (Parts{""}));
  WarningCounter warnings;
  EXPECT_TRUE(Helpers::ReadTextDataToLines("tests/helpers/missing").empty());
  EXPECT_EQ(warnings.count(), 1);
}

// Parts come out trimmed, so the "\r" after y and the blanks around the foo line are gone. The bar
// line is short and is not filled up. The break at the end of the text makes one more line, which
// is stored under the empty key.
TEST(ReadCSVData, StoresTheHeaderAsLabelsAndEveryLineUnderItsFirstPart) {
  engine::TextAssets::Register("tests/helpers/csv", "name;x;y\r\n foo;1;2 \nbar;3\n");
  const Helpers::CsvData data = Helpers::ReadCSVData("tests/helpers/csv", ";");
  EXPECT_EQ(data, (Helpers::CsvData{
                      {"labels", {"name", "x", "y"}}, {"foo", {"foo", "1", "2"}}, {"bar", {"bar", "3"}}, {"", {""}}}));
}

TEST(ReadCSVData, RepeatedKeysKeepTheFirstLine) {
  // "labels" as a line's key collides with the header's; blank lines share "".
  engine::TextAssets::Register("tests/helpers/csv_dup", "h;1\nfoo;1\nfoo;2\n\nlabels;9\n");
  WarningCounter warnings;
  const Helpers::CsvData data = Helpers::ReadCSVData("tests/helpers/csv_dup", ";");
  EXPECT_EQ(data, (Helpers::CsvData{{"labels", {"h", "1"}}, {"foo", {"foo", "1"}}, {"", {""}}}));
  // The three warnings are for the second foo line, the labels line and the second blank line, the
  // one after the final break.
  EXPECT_EQ(warnings.count(), 3);
  EXPECT_TRUE(Helpers::ReadCSVData("tests/helpers/missing", ";").empty());
  // The same counter runs on, so the missing resource adds a fourth warning to the three before.
  EXPECT_EQ(warnings.count(), 4);
}

// The first column is the key and not a cell. An empty cell is left out of its row: r1 has only a,
// and r2 has only b. The parts 3 and 4 of r3 have no column and are dropped with one warning for
// the line, and the second r1 does not replace the first.
TEST(GetDictionaryFromCSV, MapsTheHeaderToEveryFilledCell) {
  engine::TextAssets::Register("tests/helpers/dict", "id,a,b\r\nr1,1,\r\nr2,,2\r\nr3,1,2,3,4\r\nr1,7,7");
  WarningCounter warnings;
  const Helpers::CsvDictionary dict = Helpers::GetDictionaryFromCSV("tests/helpers/dict");
  EXPECT_EQ(dict, (Helpers::CsvDictionary{{"r1", {{"a", "1"}}}, {"r2", {{"b", "2"}}}, {"r3", {{"a", "1"}, {"b", "2"}}}}));
  EXPECT_EQ(warnings.count(), 2);  // r3's extra parts, the second r1
}

// Unlike GetDictionaryFromCSV, the header becomes a row of its own that maps each column to its
// name. A cell that is empty or lies beyond the end of a short line is present as nullopt, so the
// rows here have the same columns. The extra 9 in the r2 line is dropped without a warning.
TEST(GetDictionaryFromCSVTable, KeepsTheHeaderLineAndMarksEmptyCells) {
  engine::TextAssets::Register("tests/helpers/table", "id,a,b\nr1,1\nr2,,2,9");
  WarningCounter warnings;
  const Helpers::CsvTable table = Helpers::GetDictionaryFromCSVTable("tests/helpers/table");
  EXPECT_EQ(table, (Helpers::CsvTable{{"id", {{"a", "a"}, {"b", "b"}}},
                                      {"r1", {{"a", "1"}, {"b", std::nullopt}}},
                                      {"r2", {{"a", std::nullopt}, {"b", "2"}}}}));
  EXPECT_EQ(warnings.count(), 0);
}

TEST(TableReaders, RepeatedColumnsKeepTheFirstAndMissingResourcesGiveNothing) {
  // Each test registers under a name of its own, because these tests build no world that would
  // clear the registry between them.
  engine::TextAssets::Register("tests/helpers/cols", "id,a,a\nr1,1,2");
  WarningCounter warnings;
  EXPECT_EQ(Helpers::GetDictionaryFromCSV("tests/helpers/cols"), (Helpers::CsvDictionary{{"r1", {{"a", "1"}}}}));
  EXPECT_EQ(Helpers::GetDictionaryFromCSVTable("tests/helpers/cols"),
            (Helpers::CsvTable{{"id", {{"a", "a"}}}, {"r1", {{"a", "1"}}}}));
  // Both readers keep the 1 of the first column a and drop the 2; together they write two
  // warnings. The two missing resources below bring the total to four.
  EXPECT_EQ(warnings.count(), 2);
  EXPECT_TRUE(Helpers::GetDictionaryFromCSV("tests/helpers/missing").empty());
  EXPECT_TRUE(Helpers::GetDictionaryFromCSVTable("tests/helpers/missing").empty());
  EXPECT_EQ(warnings.count(), 4);
}

}  // namespace
