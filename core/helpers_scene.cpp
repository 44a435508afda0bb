// Scene search: nodes by name, sorted child lists, renderer bounds, tree setters.
#include <algorithm>
#include <functional>
#include <locale>
#include <stdexcept>

#include "core/data.h"
#include "core/helpers.h"
#include "engine/app/log.h"
#include "engine/render/renderer.h"

namespace brassmoor {
namespace {

using engine::Transform;

// An empty searchName makes the partial test true for each name, because find reports a match at
// position 0, while the full test then accepts just nodes with an empty name.
bool Matches(const std::string& name, const std::string& searchName, bool fullName) {
  return fullName ? name == searchName : name.find(searchName) != std::string::npos;
}

void Trace(const char* operation, const std::string& searchName, const Transform* node) {
  engine::Log::Info(std::string("Helpers::") + operation + " '" + searchName + "' at '" + node->name() + "'");
}

// A missing node is a caller's mistake; the searches answer "nothing found".
bool Missing(const Transform* t, const char* operation) {
  if (t) return false;
  engine::Log::Warning(std::string("Helpers::") + operation + ": no node given");
  return true;
}

// The user's locale for ordering names like the desktop does; the classic
// (ordinal) one when the environment names a locale that is not installed.
const std::locale& UserLocale() {
  // The lambda runs once, on the first call, and its result lives until the program ends. A later
  // change of the environment's locale has no effect on the order, and references into this locale
  // stay valid between calls.
  static const std::locale locale = [] {
    try {
      return std::locale("");
    } catch (const std::runtime_error&) {
      return std::locale::classic();
    }
  }();
  return locale;
}

// The renderers on the active nodes of t's subtree (t included), in tree order.
std::vector<engine::Renderer*> ActiveRenderers(const Transform* t) {
  return t->gameObject().GetComponentsInChildren<engine::Renderer>(false);
}

// Compares exactly and on all three axes, so a flat box with extents (1, 1, 0) does not count as
// zero size.
bool HasZeroSize(const engine::Bounds& b) { return b.extents == glm::vec3(0.0f); }

}  // namespace

// If the first child A holds a node B and a later sibling of A is also called B, a search with
// searchAll returns the B under A; without searchAll it returns the sibling.
Transform* Helpers::GetTransformByName(Transform* t, const std::string& searchName, bool fullName, bool searchAll,
                                       bool debug) {
  if (Missing(t, "GetTransformByName")) return nullptr;
  for (Transform* child : t->children()) {
    if (debug) Trace("GetTransformByName", searchName, child);
    if (Matches(child->name(), searchName, fullName)) return child;
    // The recursion looks only below the child, which is enough because the child itself was
    // tested just above. A hit is handed straight up through the levels, so later siblings are not
    // visited.
    if (searchAll)
      if (Transform* found = GetTransformByName(child, searchName, fullName, true, false)) return found;
  }
  return nullptr;
}

// One list is passed by reference through the whole recursion, so matches land in it in visiting
// order. A null t leaves it as it was.
std::vector<Transform*>& Helpers::GetTransformListByName(Transform* t, const std::string& searchName, bool fullName,
                                                         bool searchAll, std::vector<Transform*>& tList, bool debug) {
  if (Missing(t, "GetTransformListByName")) return tList;
  for (Transform* child : t->children()) {
    if (debug) Trace("GetTransformListByName", searchName, child);
    if (Matches(child->name(), searchName, fullName)) tList.push_back(child);
    // Descends below a match too, so a matching node inside another matching node is listed after
    // it.
    if (searchAll) GetTransformListByName(child, searchName, fullName, true, tList, false);
  }
  return tList;
}

std::vector<Transform*> Helpers::GetTransformListByName(Transform* t, const std::string& searchName, bool fullName,
                                                        bool searchAll, bool debug) {
  std::vector<Transform*> list;
  GetTransformListByName(t, searchName, fullName, searchAll, list, debug);
  return list;
}

std::vector<Transform*> Helpers::GetTransformArrayByName(Transform* t, const std::string& searchName, bool fullName,
                                                         bool searchAll, bool debug) {
  return GetTransformListByName(t, searchName, fullName, searchAll, debug);
}

std::vector<Transform*> Helpers::CreateSortedArrayByName(Transform* inputTransform) {
  if (Missing(inputTransform, "CreateSortedArrayByName")) return {};
  // Sorting works on a copy; the order of the children in the scene stays untouched.
  std::vector<Transform*> list = inputTransform->children();
  const auto& collate = std::use_facet<std::collate<char>>(UserLocale());
  // The stable sort leaves children whose names compare equal in their scene order, so the result
  // is the same on repeated calls.
  std::stable_sort(list.begin(), list.end(), [&](const Transform* a, const Transform* b) {
    const std::string& x = a->name();
    const std::string& y = b->name();
    return collate.compare(x.data(), x.data() + x.size(), y.data(), y.data() + y.size()) < 0;
  });
  return list;
}

std::vector<Transform*> Helpers::CreateSortedArrayByPositionX(Transform* inputTransform) {
  if (Missing(inputTransform, "CreateSortedArrayByPositionX")) return {};
  // Reads each world position once and sorts the pairs, so the comparison does not have to ask the
  // transforms again. Children at x = 3, -1, 3 come out as -1 and then the two 3s in scene order.
  std::vector<std::pair<float, Transform*>> keyed;
  keyed.reserve(inputTransform->children().size());
  for (Transform* child : inputTransform->children()) keyed.emplace_back(child->position().x, child);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Transform*> list;
  list.reserve(keyed.size());
  for (const auto& k : keyed) list.push_back(k.second);
  return list;
}

engine::Bounds Helpers::GetCombinedBounds2D(Transform* objTransform, bool spritesOnly) {
  if (Missing(objTransform, "GetCombinedBounds2D")) return {};
  engine::Bounds combined;
  // A flag, not the box size, marks the first renderer, so a first box of zero size still counts.
  // A point at x = 5 followed by a box from 0 to 1 gives 0 to 5, whereas GetCombinedBounds would
  // drop the point.
  bool first = true;
  for (const engine::Renderer* r : ActiveRenderers(objTransform)) {
    if (spritesOnly && !r->isSprite()) continue;
    if (first) {
      combined = r->bounds();
      first = false;
    } else {
      combined.Encapsulate(r->bounds());
    }
  }
  return combined;
}

engine::Bounds Helpers::GetCombinedBounds(Transform* objTransform) {
  if (Missing(objTransform, "GetCombinedBounds")) return {};
  std::vector<engine::Renderer*> renderers;
  // The own renderer is fetched separately, without the filter for active nodes. On an active node
  // ActiveRenderers lists it again, which is harmless because growing a box by one it already
  // contains changes nothing.
  if (auto* own = objTransform->gameObject().GetComponent<engine::Renderer>()) renderers.push_back(own);
  for (engine::Renderer* r : ActiveRenderers(objTransform)) renderers.push_back(r);
  engine::Bounds combined;
  for (const engine::Renderer* r : renderers) {
    if (HasZeroSize(combined))
      combined = r->bounds();
    else
      combined.Encapsulate(r->bounds());
  }
  return combined;
}

void Helpers::SetLayerInChildren(engine::GameObject* obj, int layer, bool setToSubChildren) {
  if (!obj) {
    engine::Log::Warning("Helpers::SetLayerInChildren: no object given");
    return;
  }
  obj->layer = layer;
  for (Transform* child : obj->transform().children()) {
    // The recursive call sets the child's own layer first, so both branches cover the direct
    // children and differ only in whether they go deeper.
    if (setToSubChildren)
      SetLayerInChildren(&child->gameObject(), layer, true);
    else
      child->gameObject().layer = layer;
  }
}

void Helpers::SetShadowOtions(Transform* /*t*/, bool /*receiveShadows*/, ShadowCastingMode /*castShadows*/,
                              bool /*allChildren*/) {
  // Nothing to set: the renderers draw no shadows and keep no shadow settings.
}

void Helpers::ShowNames(Transform* t) {
  // Unlike the searches above, a null node is passed over here without a warning.
  if (!Data::isDebug || !t) return;
  // A std::function is needed because the lambda calls itself by name. Capturing it by reference
  // is fine since it runs only before this method returns.
  std::function<void(const Transform*, int)> list = [&](const Transform* node, int depth) {
    engine::Log::Info(std::string(static_cast<size_t>(depth) * 2, ' ') + node->name());
    for (const Transform* child : node->children()) list(child, depth + 1);
  };
  list(t, 0);
}

}  // namespace brassmoor
