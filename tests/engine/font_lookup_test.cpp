// Fonts are found through fontconfig by family and style.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/font.h"

namespace {

using engine::Font;
using engine::FontStyle;

// Checks that font lookup returns the right file for each style of the default family, and an
// empty path for an unknown family unless a substitute is allowed.
bool EndsWith(const std::string& s, const std::string& tail) {
  // The size test must come first: the unsigned subtraction would wrap for a short string and
  // compare would throw.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(FontLookupTest, TheDefaultFamilyIsFoundInEveryStyle) {
  const struct {
    FontStyle style;
    // The leading slash makes the whole file name match.
    const char* file;
  } cases[] = {{FontStyle::Normal, "/DejaVuSans.ttf"},
               {FontStyle::Bold, "/DejaVuSans-Bold.ttf"},
               {FontStyle::Italic, "/DejaVuSans-Oblique.ttf"},
               {FontStyle::BoldAndItalic, "/DejaVuSans-BoldOblique.ttf"}};
  for (const auto& c : cases) {
    const std::string path = Font::FindFamilyFile(Font::kDefaultFamily, c.style);
    // Normal is first in the table, so a missing family skips here, while a single missing style
    // fails.
    if (path.empty() && c.style == FontStyle::Normal) GTEST_SKIP() << Font::kDefaultPackage << " is missing";
    EXPECT_TRUE(EndsWith(path, c.file)) << path;
  }
  EXPECT_NE(Font::Default(), nullptr);
}

TEST(FontLookupTest, AnUnknownFamilyIsNotFoundUnlessASubstituteIsTaken) {
  EXPECT_EQ(Font::FindFamilyFile("No Such Family Brassmoor", FontStyle::Normal), "");
  std::string found;
  const std::string substitute = Font::FindFamilyFile("No Such Family Brassmoor", FontStyle::Normal, true, &found);
  if (substitute.empty()) GTEST_SKIP() << "no fonts at all";
  EXPECT_NE(found, "No Such Family Brassmoor");
}

}  // namespace
