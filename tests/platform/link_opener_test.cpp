// Which links the opener hands to the desktop: only http, https and mailto,
// and nothing with control characters in it.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/log.h"
#include "platform/link_opener.h"
#include "tests/support/log_capture.h"

namespace {

struct LinkCase {
  std::string url;
  bool openable;
};

TEST(LinkOpenerTest, OnlyWebAndMailLinksAreOpenable) {
  const LinkCase cases[] = {
      {"https://example.com/app?id=1&x=%20", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"mailto:support@example.com?subject=Brassmoor%20-%20Feedback", true},
      {"MailTo:a@b.c", true},
      {"", false},
      {"example.com", false},
      {"ftp://example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=x", false},
      {"--help", false},
      {" https://example.com", false},
      {"https:example.com", false},
      {"httpsx://example.com", false},
      {"https://example.com/\nrm -rf", false},
      {"mailto:a@b.c\r\nBcc: x@y.z", false},
      {std::string("https://example.com/\0x", 22), false},
      {"https://example.com/\x7f", false},
  };
  for (const LinkCase& c : cases) EXPECT_EQ(platform::IsOpenableLink(c.url), c.openable) << c.url;
}

TEST(LinkOpenerTest, RefusedLinksAreNeverHandedOn) {
  testing_support::LogCapture quiet;
  // Refused before any program starts, so these return at once.
  EXPECT_FALSE(platform::OpenURL("file:///etc/passwd"));
  EXPECT_FALSE(platform::OpenURL("javascript:alert(1)"));
  EXPECT_FALSE(platform::OpenURL(""));
}

}  // namespace
