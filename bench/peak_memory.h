#pragma once
// The process's peak resident memory so far (VmHWM), in MB.
#include <malloc.h>

#include <fstream>
#include <string>

namespace bench_support {

// Starts the peak afresh at what the process holds now. What was freed goes
// back to the system first: the heap an earlier repetition grew and freed
// would otherwise count as resident, and every repetition after the first
// read some 50 MB high.
inline void ResetPeak() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

inline double PeakMB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0.0;
}

}  // namespace bench_support
