#pragma once
// Application services: frame rate, quitting, paths, platform facts and links.
#include <csignal>
#include <string>

namespace engine {

class Application {
 public:
  // Frames per second the loop aims for; -1 means the backend's default (60).
  static inline int targetFrameRate = -1;
  static inline std::string version = "1.0.0";
  static inline std::string persistentDataPath;  // the user's data folder (see DefaultDataPath)
  static inline bool isEditor = false;
  static inline bool isHeadless = false;

  static void Quit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_ || quitSignal_ != 0; }
  static void ResetQuit() {
    quitRequested_ = false;
    quitSignal_ = 0;
  }
  // SIGTERM, SIGINT and SIGHUP then ask for a quit like the window's close
  // button does, so the game ends through its normal path and saves. A second
  // signal of the same kind ends the process at once (a hung quit can still be
  // interrupted).
  static void InstallQuitSignals();
  // The signal that asked for the quit; 0 if none did.
  static int quitSignal() { return quitSignal_; }

  // $XDG_DATA_HOME/brassmoor, else ~/.local/share/brassmoor.
  static std::string DefaultDataPath();
  // Creates the folder (and its parents) if missing; false if that fails.
  static bool EnsureFolder(const std::string& path);

  static std::string platform() { return "Linux"; }
  static std::string operatingSystem();
  static std::string deviceType() { return "Desktop"; }

 private:
  static inline bool quitRequested_ = false;
  static inline volatile std::sig_atomic_t quitSignal_ = 0;
  static void OnQuitSignal(int signal);
};

}  // namespace engine
