// Text from outside the program as it reaches a log line: one line, readable,
// bounded, and never mistaken for another line.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/log_text.h"

namespace {

using namespace std::string_literals;

TEST(LogText, EscapesWhatCouldForgeOrBreakALine) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"1000", "1000"},
      {"", ""},
      {"Straße ♠♥ 役 🂡", "Straße ♠♥ 役 🂡"},  // valid UTF-8 stays readable
      {"7\n[warning] bank reset", "7\\n[warning] bank reset"},
      {"a\r\tb", "a\\r\\tb"},
      {"nul\0x\x1b[31m\x7f"s, "nul\\x00x\\x1b[31m\\x7f"},
      {"say \"hi\" \\n", "say \\\"hi\\\" \\\\n"},  // a literal backslash-n is not a line break
      {"\xff\xfe ok", "\\xff\\xfe ok"},
      {"\xc0\xaf", "\\xc0\\xaf"},           // overlong '/'
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
      {"\xe2\x82", "\\xe2\\x82"},           // cut short
      {"a\xc2\x85" "b", "a\\u{0085}b"},      // NEL
      {"a\u2028b\u202ec", "a\\u{2028}b\\u{202e}c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(engine::LogText(c.in), c.out);
  }
}

TEST(LogText, CutsLongTextAtACharacterBoundary) {
  EXPECT_EQ(engine::LogText(std::string(100000, 'x'), 8), "xxxxxxxx... (100000 bytes)");
  EXPECT_EQ(engine::LogText("abcdefgh", 8), "abcdefgh");
  // "é" takes two bytes: the cut falls before it rather than through it.
  EXPECT_EQ(engine::LogText("abcdefg\xc3\xa9", 8), "abcdefg... (9 bytes)");
  EXPECT_LE(engine::LogText(std::string(5000, '\n')).size(), 2 * engine::kLogTextLimit + 20);
}

}  // namespace
