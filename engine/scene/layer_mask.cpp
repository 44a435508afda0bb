/*
 * Keeps one table of 32 layer names for the whole program, where the position is the layer index
 * and an empty string marks an unnamed slot. Lookups scan it and Define writes to it, so a name
 * must be defined before a mask is built from it.
 */
#include "engine/scene/layer_mask.h"

#include <array>

#include "engine/app/log.h"

namespace engine {

namespace {

std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Without this an empty name would match the first unnamed slot.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < 32; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= 32) return {};
  return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    if (layer < 0) {
      Log::Warning("unknown layer " + std::string(name));
      continue;
    }
    // Layers 0 and 5 give 1 | 32 = 33.
    mask |= 1 << layer;
  }
  return mask;
}

int LayerMask::Define(std::string_view name) {
  if (name.empty()) return -1;
  if (const int existing = NameToLayer(name); existing >= 0) return existing;
  auto& names = Names();
  // Starting at 8 leaves unnamed lower slots alone, so 24 names can be added.
  for (int i = 8; i < 32; ++i) {
    if (names[static_cast<size_t>(i)].empty()) {
      names[static_cast<size_t>(i)] = std::string(name);
      return i;
    }
  }
  Log::Error("no free layer for " + std::string(name));
  return -1;
}

}  // namespace engine
