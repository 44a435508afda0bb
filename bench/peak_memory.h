#pragma once
// The process's peak resident memory so far (VmHWM), in MB.
#include <fstream>
#include <string>

namespace bench_support {

// Starts the peak afresh at what the process holds now.
inline void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

inline double PeakMB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0.0;
}

}  // namespace bench_support
