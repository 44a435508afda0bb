#pragma once
// The build's release type: "Dev" in a debug build, else "Release". Tests may
// set another to see how the game behaves in that build.
#include <string>

namespace platform {

class BuildParameters {
 public:
  static const std::string& ReleaseType() { return override_.empty() ? Built() : override_; }
  static void SetReleaseType(std::string type) { override_ = std::move(type); }  // empty: the build's own

 private:
  static const std::string& Built() {
#ifdef NDEBUG
    static const std::string type = "Release";
#else
    static const std::string type = "Dev";
#endif
    return type;
  }
  static inline std::string override_;
};

}  // namespace platform
