/*
 * Chooses and creates the data folder, names the system and turns quit signals into a flag. The
 * handler only stores the signal number, so nothing ends until some code polls quitRequested().
 */
#include "engine/app/application.h"

#include <signal.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

std::string Application::DefaultDataPath() {
  // An empty variable counts as unset; otherwise the path would start at the root.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/brassmoor";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/brassmoor";
  return "./brassmoor-data";
}

bool Application::EnsureFolder(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // This check alone decides the result, so a folder that already exists counts as success.
  return std::filesystem::is_directory(path, ec);
}

void Application::OnQuitSignal(int signal) {
  // Storing to a volatile sig_atomic_t is among the few things a signal handler may do.
  quitSignal_ = signal;
}

void Application::InstallQuitSignals() {
  for (int s : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction action {};
    action.sa_handler = &Application::OnQuitSignal;
    action.sa_flags = SA_RESETHAND;  // the next one of its kind is not caught
    sigemptyset(&action.sa_mask);
    sigaction(s, &action, nullptr);
  }
}

std::string Application::operatingSystem() {
  utsname u{};
  if (uname(&u) != 0) return "Linux";
  return std::string(u.sysname) + " " + u.release;
}

}  // namespace engine
