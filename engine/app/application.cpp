#include "engine/app/application.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

std::string Application::DefaultDataPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/brassmoor";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/brassmoor";
  return "./brassmoor-data";
}

bool Application::EnsureFolder(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return std::filesystem::is_directory(path, ec);
}

std::string Application::operatingSystem() {
  utsname u{};
  if (uname(&u) != 0) return "Linux";
  return std::string(u.sysname) + " " + u.release;
}

}  // namespace engine
