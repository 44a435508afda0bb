/*
 * Keeps texts in one process-wide map, built on first use so that registering also works during
 * static initialisation; Find returns a copy, which stays valid after Clear or a replacement.
 */
#include "engine/text/text_asset.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, std::string, std::less<>>& Registry() {
  static std::map<std::string, std::string, std::less<>> texts;
  return texts;
}
}  // namespace

void TextAssets::Register(const std::string& path, std::string text) { Registry()[path] = std::move(text); }

std::optional<std::string> TextAssets::Find(const std::string& path) {
  const auto& texts = Registry();
  auto it = texts.find(path);
  if (it == texts.end()) return std::nullopt;
  return it->second;
}

void TextAssets::Clear() { Registry().clear(); }

}  // namespace engine
