#pragma once
// Text resources found by path (a path inside the resource folders, without
// extension, e.g. "Tables/paytables"). Content registers its texts at start-up;
// tests register their own.
#include <optional>
#include <string>

namespace engine {

class TextAssets {
 public:
  // Files `text` under `path`; a text already filed there is replaced.
  static void Register(const std::string& path, std::string text);
  // The text filed under `path`, or none.
  static std::optional<std::string> Find(const std::string& path);
  // Forgets every filed text (tests start from none).
  static void Clear();
};

}  // namespace engine
