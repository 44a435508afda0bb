#pragma once
// Sorting layers: named groups of renderers drawn in a fixed order (a later layer
// over an earlier one). "Default" always exists, with id 0. Content declares the
// game's layers once at start-up, in drawing order.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
 public:
  // Makes the layers, in drawing order; "Default" keeps its place if listed, else
  // it is put first. Layers named before keep their ids.
  static void SetLayers(const std::vector<std::string>& namesInDrawingOrder);
  // Adds a layer drawn after all others (or returns the id it has).
  static int Define(std::string_view name);

  // Unknown names and ids count as "Default" (with a log line, once per name).
  static int NameToID(std::string_view name);
  static std::string IDToName(int id);
  // The drawing position of a layer: larger draws later.
  static int GetLayerValueFromName(std::string_view name);
  static int GetLayerValueFromID(int id);
  static std::vector<std::string> layers();

  // Back to "Default" alone (tests).
  static void Reset();
};

}  // namespace engine
