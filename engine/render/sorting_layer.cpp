/*
 * Keeps the program-wide list of sorting layers. A layer's index in the list is its drawing
 * position, while its id is a separate number that stays the same when the list is reordered.
 * Lookups scan the list and fall back to "Default".
 */
#include "engine/render/sorting_layer.h"

#include <algorithm>

#include "engine/app/log.h"

namespace engine {

namespace {

struct Layer {
  std::string name;
  int id;
};

// In drawing order.
std::vector<Layer>& Layers() {
  static std::vector<Layer> layers{{"Default", 0}};
  return layers;
}
int& NextId() {
  // Id 0 belongs to "Default", so new layers count from 1.
  static int next = 1;
  return next;
}
std::vector<std::string>& Warned() {
  static std::vector<std::string> warned;
  return warned;
}

void WarnOnce(std::string_view name) {
  auto& warned = Warned();
  if (std::find(warned.begin(), warned.end(), name) != warned.end()) return;
  warned.emplace_back(name);
  Log::Warning("unknown sorting layer \"" + std::string(name) + "\", drawn as Default");
}

int FindValue(std::string_view name) {
  const auto& layers = Layers();
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& names) {
  std::vector<Layer> next;
  // Searches the old list, which stays in place until the assignment at the end. A layer named
  // again therefore keeps its id, and a new name takes the next number.
  auto idOf = [](const std::string& n) {
    for (const Layer& l : Layers())
      if (l.name == n) return l.id;
    return NextId()++;
  };
  if (std::find(names.begin(), names.end(), "Default") == names.end()) next.push_back({"Default", 0});
  for (const std::string& n : names) {
    // A repeated name keeps its first place: from a fresh start {"A", "Default", "A"} gives A
    // position 0 and id 1, Default position 1 and id 0.
    if (std::any_of(next.begin(), next.end(), [&](const Layer& l) { return l.name == n; })) continue;
    next.push_back({n, n == "Default" ? 0 : idOf(n)});
  }
  // Layers not named again are gone. Their ids are not handed out again before a Reset, so an old
  // id resolves to "Default" and not to some other layer.
  Layers() = std::move(next);
}

int SortingLayer::Define(std::string_view name) {
  for (const Layer& l : Layers())
    if (l.name == name) return l.id;
  const int id = NextId()++;
  Layers().push_back({std::string(name), id});
  return id;
}

int SortingLayer::NameToID(std::string_view name) {
  for (const Layer& l : Layers())
    if (l.name == name) return l.id;
  WarnOnce(name);
  return 0;
}

std::string SortingLayer::IDToName(int id) {
  for (const Layer& l : Layers())
    if (l.id == id) return l.name;
  return "Default";
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
  // The common case first: most renderers stay on "Default".
  const int v = FindValue(name);
  if (v >= 0) return v;
  WarnOnce(name);
  // "Default" need not be at position 0, because SetLayers may list it later, so its place is
  // looked up.
  return FindValue("Default");
}

int SortingLayer::GetLayerValueFromID(int id) {
  const auto& layers = Layers();
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].id == id) return static_cast<int>(i);
  return FindValue("Default");
}

std::vector<std::string> SortingLayer::layers() {
  std::vector<std::string> out;
  for (const Layer& l : Layers()) out.push_back(l.name);
  return out;
}

void SortingLayer::Reset() {
  Layers() = {{"Default", 0}};
  // Numbering starts over, so an id kept from before may belong to a different layer afterwards.
  NextId() = 1;
  Warned().clear();
}

}  // namespace engine
