#pragma once
// Application services: frame rate, quitting, paths, platform facts and links.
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
  static bool quitRequested() { return quitRequested_; }
  static void ResetQuit() { quitRequested_ = false; }

  // $XDG_DATA_HOME/brassmoor, else ~/.local/share/brassmoor.
  static std::string DefaultDataPath();
  // Creates the folder (and its parents) if missing; false if that fails.
  static bool EnsureFolder(const std::string& path);

  static std::string platform() { return "Linux"; }
  static std::string operatingSystem();
  static std::string deviceType() { return "Desktop"; }

 private:
  static inline bool quitRequested_ = false;
};

}  // namespace engine
