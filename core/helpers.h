#pragma once
// Static utilities every part of the game leans on: finding scene nodes by name,
// measuring renderers, splitting and joining texts, naming enumeration values and
// reading small comma-separated tables from text resources.
//
// Helpers keeps no state: every operation is static and walks its input anew.
// The sections below each live in their own source file (helpers_<section>.cpp).
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "core/enum_names.h"
#include "engine/scene/geometry.h"
#include "engine/scene/game_object.h"
#include "core/orientation.h"

namespace engine {
class Camera;
class Mesh;
class Sprite;
class Texture;
}  // namespace engine

namespace brassmoor {

// How a renderer casts shadows. The engine draws no shadows, so nothing reads it;
// it keeps SetShadowOtions callable with the usual arguments.
enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

class Helpers {
 public:
  Helpers() = delete;

  // ------------------------------------------------------------ Scene search
  // (helpers_scene.cpp)
  //
  // Names compare as exact character sequences (case matters, nothing trimmed).
  // fullName true: the name equals searchName; false: the name contains it.
  // searchAll false: only the direct children of t; true: its whole subtree.
  // t itself is never examined. Inactive nodes are searched like any other.
  // debug writes a trace line per examined node to the log.

  // The first match in depth-first pre-order (a node before its descendants, a
  // subtree before the next sibling), or none.
  static engine::Transform* GetTransformByName(engine::Transform* t, const std::string& searchName, bool fullName,
                                               bool searchAll, bool debug = false);
  // Appends every match, in depth-first pre-order, to tList and returns tList.
  // Earlier entries stay; nothing is de-duplicated.
  static std::vector<engine::Transform*>& GetTransformListByName(engine::Transform* t, const std::string& searchName,
                                                                 bool fullName, bool searchAll,
                                                                 std::vector<engine::Transform*>& tList,
                                                                 bool debug = false);
  // Every match in a new list.
  static std::vector<engine::Transform*> GetTransformListByName(engine::Transform* t, const std::string& searchName,
                                                                bool fullName, bool searchAll, bool debug = false);
  static std::vector<engine::Transform*> GetTransformArrayByName(engine::Transform* t, const std::string& searchName,
                                                                 bool fullName, bool searchAll, bool debug = false);

  // The T components (enabled or not) of t and of the levels below it, node by node
  // in pre-order, down to level maxCount (level 1 = the children; the children are
  // always taken). Callers pass counter 0.
  template <class T>
  static std::vector<T*> GetComponentsInSubChildren(engine::Transform* t, int counter, int maxCount);
  // The same appended to tmpList, without t's own components.
  template <class T>
  static std::vector<T*>& GetComponentsInSubChildren(engine::Transform* t, std::vector<T*>& tmpList, int counter,
                                                     int maxCount);

  // The direct children (active or not) in a new list, sorted by name in the
  // user's locale, or by world x position, smallest first.
  static std::vector<engine::Transform*> CreateSortedArrayByName(engine::Transform* inputTransform);
  static std::vector<engine::Transform*> CreateSortedArrayByPositionX(engine::Transform* inputTransform);

  // The box around the renderers of the node and its descendants that lie on
  // active nodes (only sprite renderers when spritesOnly). Empty (zero centre and
  // size) when there is none.
  static engine::Bounds GetCombinedBounds2D(engine::Transform* objTransform, bool spritesOnly);
  // The box around the node's own renderer and the renderers of the node and its
  // active descendants, grown from an empty box: while the running box has zero
  // size it is replaced by the next renderer's box instead of grown.
  static engine::Bounds GetCombinedBounds(engine::Transform* objTransform);

  // Sets obj's layer and its direct children's; with setToSubChildren the whole
  // subtree's.
  static void SetLayerInChildren(engine::GameObject* obj, int layer, bool setToSubChildren);
  // Does nothing: the engine has no shadows, and no renderer keeps shadow settings.
  static void SetShadowOtions(engine::Transform* t, bool receiveShadows, ShadowCastingMode castShadows,
                              bool allChildren);
  // While Data::isDebug is set, writes the names of t's subtree to the log.
  static void ShowNames(engine::Transform* t);

  // ------------------------------------------- Text, tables and enumerations
  // (helpers_text.cpp)
  //
  // None of these throws. Bad input gets the result documented at each operation
  // and, where it is a caller's mistake or broken content, a warning in the log.

  // Trims white space from both ends of stringData, then splits at every
  // occurrence of separator's first character (the rest of separator is unused).
  // Empty parts stay; an empty text gives one empty part. An empty separator
  // leaves the trimmed text whole, as one part (warning).
  static std::vector<std::string> SplitString(const std::string& stringData, const std::string& separator);
  // Splits like SplitString and converts each part as a decimal whole number
  // (blanks around it and a leading sign allowed), adding offset. An empty part
  // gives 0 without the offset. A part that is not a whole number or lies outside
  // 32 bits also gives 0 (warning); a sum outside 32 bits saturates.
  static std::vector<int32_t> SplitStringToInt(const std::string& stringData, const std::string& separator,
                                               int offset);
  // The elements with separator between neighbours; an empty list gives "".
  static std::string ConvertArrayToString(const std::vector<std::string>& stringArray, const std::string& separator);

  // The value of T named by value (blanks around it ignored, letter case not), or
  // the value of the decimal number it holds (also one T names no value for);
  // anything else gives the value 0 of T. Never fails.
  template <class T>
  static T StringToEnum(std::string_view value);
  // The names of T's values, in the order of the values.
  template <class T>
  static std::vector<std::string> GetEnumNameList();
  // The number of elements of a sequence.
  template <std::ranges::range Sequence>
  static int GetIEnumerableListCount(const Sequence& list) {
    return static_cast<int>(std::ranges::distance(list));
  }

  // The table readers load the text resource at path (engine::TextAssets) and
  // split it into lines at "\n"; a "\r" before it stays on its line, and a text
  // that ends with "\n" has an empty last line. A missing resource gives an empty
  // result (warning). Two lines with the same key: the first one is kept
  // (warning); blank lines have the key "".
  using CsvData = std::map<std::string, std::vector<std::string>>;
  using CsvDictionary = std::map<std::string, std::map<std::string, std::string>>;
  using CsvTable = std::map<std::string, std::map<std::string, std::optional<std::string>>>;

  // The lines as they are.
  static std::vector<std::string> ReadTextDataToLines(const std::string& path);
  // Each line split as by SplitString; the first line's parts under "labels", every
  // other line's parts under its first part (which stays the first element).
  static CsvData ReadCSVData(const std::string& path, const std::string& separator);
  // Lines split at ","; the first line is the header and is not stored. Each other
  // line maps header part i to its part i for every i from 1 whose part is not
  // empty, stored under its first part. Parts beyond the header are left out
  // (warning); a column name that repeats keeps its first column (warning).
  static CsvDictionary GetDictionaryFromCSV(const std::string& path);
  // Lines split at ","; every line, the header included, maps each header part j
  // from 1 on to its part j, or to none when the line has no such part or it is
  // empty, stored under its first part. A column name that repeats keeps its
  // first column (warning).
  static CsvTable GetDictionaryFromCSVTable(const std::string& path);

  // ------------------------------------------- Screen, geometry and images
  // (helpers_screen.cpp)
  //
  // The screen operations answer for the orientation the layout is built for
  // (the orientation manager's), not for the one the device reports this
  // moment: while the layout is landscape and the device still reports another
  // orientation (outside the editor), width and height are swapped.

  // The manager's folded orientation is Portrait; without a manager, the screen
  // is narrower than high (a square screen is not portrait).
  static bool IsPortrait();
  // The device's orientation now; writing asks the device to take one.
  static Orientation screenOrientation();
  static void SetScreenOrientation(Orientation orientation);
  // Pixels, swapped in the case above.
  static int screenWidth();
  static int screenHeight();
  // The camera's width / height, or screen height / width in the swapped case.
  // Without a camera, the screen's width / height.
  static float GetCameraAspect(const engine::Camera* camera);
  // Running inside the development editor (engine::Application::isEditor).
  static bool IsEditor();
  // A canvas rectangle of `rectSize` on `rectangle`: its size times the world
  // scale, centred on the world position.
  static engine::Rect RectTransformToScreenSpace(const engine::Transform& rectangle, glm::vec2 rectSize);

  // `vec` turned counter-clockwise by `angle` degrees.
  static glm::vec2 rotateVector2D(glm::vec2 vec, float angle);
  // The signed area of the triangle; positive when the points run counter-clockwise.
  static float Area(glm::vec2 p1, glm::vec2 p2, glm::vec2 p3);
  // The world point of the mesh surface at a texture coordinate; the zero vector
  // when no triangle holds it. The first triangle that holds it (edge included) wins.
  static glm::vec3 UvTo3D(glm::vec2 uv, const engine::Mesh& mesh, const engine::Transform& t);
  // The shoelace sum over the closed outline is 0 or more.
  static bool IsVertListClockwise(const std::vector<glm::vec2>& vertList);
  // Whole degrees counter-clockwise from straight up: up 0, left 90, down 180, right 270.
  static int GetAngle360(glm::vec2 hitDir);
  // A new picture of the sprite's pixels (of its rectangle when it is cut from a sheet).
  static std::shared_ptr<engine::Texture> GetTextureFromSprite(const engine::Sprite& sprite);
  // The sheet itself for a sprite as wide as its sheet; otherwise a new, tinted
  // picture of the sprite's rectangle.
  static std::shared_ptr<engine::Texture> GetTextureFromSprite(const engine::Sprite& sprite, engine::Color tintColor);
  // Every pixel multiplied by tintColor, into a new picture or back into `tex`.
  static std::shared_ptr<engine::Texture> TintTexture(const std::shared_ptr<engine::Texture>& tex,
                                                      engine::Color tintColor, bool createNewTexture);

  // Text pieces the enumeration templates use, open to any caller (ASCII only).
  static std::string_view TrimBlanks(std::string_view text);
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
  // A decimal whole number with an optional sign, nothing else; false otherwise.
  static bool ParseWholeNumber(std::string_view text, int64_t& out);
};

// ------------------------------------------------------------- templates

template <class T>
std::vector<T*> Helpers::GetComponentsInSubChildren(engine::Transform* t, int counter, int maxCount) {
  std::vector<T*> list;
  if (!t) return list;
  for (const auto& c : t->gameObject().components())
    if (auto* found = dynamic_cast<T*>(c.get())) list.push_back(found);
  GetComponentsInSubChildren(t, list, counter, maxCount);
  return list;
}

template <class T>
std::vector<T*>& Helpers::GetComponentsInSubChildren(engine::Transform* t, std::vector<T*>& tmpList, int counter,
                                                     int maxCount) {
  if (!t) return tmpList;
  for (engine::Transform* child : t->children()) {
    for (const auto& c : child->gameObject().components())
      if (auto* found = dynamic_cast<T*>(c.get())) tmpList.push_back(found);
    if (counter + 1 < maxCount) GetComponentsInSubChildren(child, tmpList, counter + 1, maxCount);
  }
  return tmpList;
}

template <class T>
T Helpers::StringToEnum(std::string_view value) {
  const std::string_view text = TrimBlanks(value);
  for (const auto& entry : EnumNames<T>::entries)
    if (EqualsIgnoreCase(entry.name, text)) return entry.value;
  int64_t number = 0;
  if (ParseWholeNumber(text, number) && number >= INT32_MIN && number <= INT32_MAX)
    return static_cast<T>(static_cast<int>(number));
  return static_cast<T>(0);
}

template <class T>
std::vector<std::string> Helpers::GetEnumNameList() {
  std::vector<std::string> names;
  names.reserve(EnumNames<T>::entries.size());
  for (const auto& entry : EnumNames<T>::entries) names.emplace_back(entry.name);
  return names;
}

}  // namespace brassmoor
