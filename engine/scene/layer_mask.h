#pragma once
// Named layers. An object's `layer` is an index 0..31; cameras, ray casts and
// pointer events select layers with a bit mask (bit i = layer i).
//
// "Default" is layer 0 and "Ignore Raycast" layer 2, as content built for the
// usual engine conventions expects; the game's own layers are defined by name
// (content does it at start-up) and get the free indexes from 8 upwards.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  static constexpr int kAll = ~0;

  // The index of a layer name, or -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // The name of a layer index; empty for an unnamed or out-of-range index.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing (with a log line).
  static int GetMask(std::initializer_list<std::string_view> names);
  // Gives `name` a layer index (the same one again when it has one already);
  // -1 with a log line when all 32 are taken.
  static int Define(std::string_view name);

  static bool Contains(int mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }
};

}  // namespace engine
