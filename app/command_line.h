#pragma once
// The game's command line: what the player asked for, checked before anything starts.
#include <string>

namespace app {

struct Options {
  bool headless = false;
  int frames = -1;  // -1: until the player quits
  std::string screenshot;
  std::string dataDir;
  int width = 0;  // 0: from the stored shape
  int height = 0;
  bool portrait = false;
  bool landscape = false;
  bool verbose = false;
  bool offline = false;  // the network counts as unreachable: no video is offered
  std::string ads;       // a script for the local test ad network
};

// The largest window or canvas side, in pixels: past it the software renderer's
// buffers no longer fit in 32-bit sizes and a frame takes seconds.
inline constexpr int kMaxSide = 8192;
// The most frames a run may be told to take (about 90 hours at 30 frames a second).
inline constexpr int kMaxFrames = 10'000'000;

// Parses argv into `options`. Returns -1 to go on; otherwise the exit status:
// 0 after --help (usage on standard output), 2 for a bad command line (one line
// naming the flag and the value, then the usage, on standard error).
int ParseCommandLine(int argc, char** argv, Options& options);

}  // namespace app
