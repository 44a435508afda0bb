#include "platform/link_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "engine/app/log.h"

extern char** environ;

namespace platform {

bool IsOpenableLink(const std::string& url) {
  std::string lower(url.size(), '\0');
  std::transform(url.begin(), url.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const bool scheme = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0 || lower.rfind("mailto:", 0) == 0;
  // Control characters have no place in a link and could confuse the opener.
  const bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
  return scheme && clean;
}

namespace {
LinkHandler& Handler() {
  static LinkHandler handler;
  return handler;
}
}  // namespace

void SetLinkHandler(LinkHandler handler) { Handler() = std::move(handler); }

bool OpenURL(const std::string& url) {
  if (!IsOpenableLink(url)) {
    engine::Log::Warning("link refused: only http, https and mailto links are opened");
    return false;
  }
  if (Handler()) return Handler()(url);
  pid_t pid = 0;
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    engine::Log::Warning("could not start xdg-open for a link");
    return false;
  }
  // The opener returns quickly after handing the link on; reap it so no zombie stays.
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform
