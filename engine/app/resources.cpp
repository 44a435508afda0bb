/*
 * Three sorted maps in one static registry tie path strings to moulds, sprite sheets and clip
 * folders. Registering stores just a builder or maker. Sheets and clips are made by their first
 * load and kept in their entry, while a mould's builder runs anew for each Instantiate. Loads fall
 * back to a search that ignores case, but folder listings compare the prefix exactly.
 */
#include "engine/app/resources.h"

#include <cctype>
#include <map>
#include <string_view>

#include "engine/app/log.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

struct SheetEntry {
  Resources::SpriteSheetMaker maker;
  std::shared_ptr<const SpriteSheet> made;
};

struct ClipEntry {
  Resources::ClipMaker maker;
  std::vector<std::shared_ptr<AudioClip>> made;
  // Kept apart from `made` because a folder may hold no clips: an empty result still counts as
  // made, and the maker is not run again.
  bool isMade = false;
};

struct Registry {
  std::map<std::string, std::shared_ptr<const Mould>, std::less<>> moulds;
  std::map<std::string, SheetEntry, std::less<>> sheets;
  std::map<std::string, ClipEntry, std::less<>> clips;
};

Registry& Get() {
  // Built on first use, so a registration made while other statics are still being initialised
  // finds it ready.
  static Registry registry;
  return registry;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts are needed because tolower is undefined for negative values, which a plain char can
  // hold for non-ASCII bytes.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Paths are found without regard to case ("SpriteSheets/gui" and "spritesheets/gui"
// are one sheet); the exact spelling is tried first.
template <typename Map>
auto FindPath(Map& map, const std::string& path) {
  auto it = map.find(path);
  if (it != map.end()) return it;
  // When several keys differ from the path just in case, the first in sort order wins. Without a
  // match the iterator ends at map.end(), which the callers test for.
  for (it = map.begin(); it != map.end(); ++it)
    if (SameIgnoringCase(it->first, path)) return it;
  return it;
}

}  // namespace

std::shared_ptr<Sprite> SpriteSheet::Find(std::string_view name) const {
  for (const auto& sprite : sprites)
    if (sprite && sprite->name == name) return sprite;
  return nullptr;
}

void Resources::RegisterMould(const std::string& path, MouldBuilder builder) {
  // Holders share ownership, so a mould loaded earlier stays usable after its path is registered
  // again or the registry is cleared.
  Get().moulds[path] = std::make_shared<const Mould>(Mould{path, std::move(builder)});
}

void Resources::RegisterSpriteSheet(const std::string& path, SpriteSheetMaker maker) {
  Get().sheets[path] = SheetEntry{std::move(maker), nullptr};
}

void Resources::RegisterClips(const std::string& folder, ClipMaker maker) {
  Get().clips[folder] = ClipEntry{std::move(maker), {}, false};
}

std::shared_ptr<const Mould> Resources::Load(const std::string& path) {
  auto& moulds = Get().moulds;
  if (auto it = FindPath(moulds, path); it != moulds.end()) return it->second;
  Log::Warning("no resource at " + path);
  return nullptr;
}

std::shared_ptr<const SpriteSheet> Resources::LoadSpriteSheet(const std::string& path) {
  auto& sheets = Get().sheets;
  auto it = FindPath(sheets, path);
  if (it == sheets.end()) {
    Log::Warning("no sprite sheet at " + path);
    return nullptr;
  }
  SheetEntry& entry = it->second;
  // An entry without a maker gets an empty sheet, kept like the others, so null is left to mean an
  // unknown path.
  if (!entry.made) entry.made = std::make_shared<const SpriteSheet>(entry.maker ? entry.maker() : SpriteSheet{});
  return entry.made;
}

std::vector<std::shared_ptr<AudioClip>> Resources::LoadAllClips(const std::string& folder) {
  auto& clips = Get().clips;
  auto it = FindPath(clips, folder);
  if (it == clips.end()) {
    Log::Warning("no sound folder at " + folder);
    return {};
  }
  ClipEntry& entry = it->second;
  if (!entry.isMade) {
    if (entry.maker) entry.made = entry.maker();
    entry.isMade = true;
  }
  return entry.made;
}

namespace {

// Normalises a folder to end in "/" (an empty folder is the root).
std::string FolderPrefix(const std::string& folder) {
  if (folder.empty() || folder.back() == '/') return folder;
  return folder + "/";
}

template <typename Map>
std::vector<std::string> NamesIn(const Map& map, const std::string& folder) {
  const std::string prefix = FolderPrefix(folder);
  std::vector<std::string> names;
  // Keys with a common prefix lie together in the sorted map, so the walk starts at the first key
  // not below the prefix and stops at the first mismatch. For "a/" it visits "a/b" and "a/c/d" but
  // lists just "b", since "c/d" still holds a slash.
  for (auto it = map.lower_bound(prefix); it != map.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
    std::string rest = it->first.substr(prefix.size());
    if (!rest.empty() && rest.find('/') == std::string::npos) names.push_back(std::move(rest));
  }
  return names;
}

}  // namespace

std::vector<std::string> Resources::ListSpriteSheets(const std::string& folder) { return NamesIn(Get().sheets, folder); }

std::vector<std::string> Resources::ListMoulds(const std::string& folder) { return NamesIn(Get().moulds, folder); }

std::vector<std::shared_ptr<const Mould>> Resources::LoadAllMoulds(const std::string& folder) {
  std::vector<std::shared_ptr<const Mould>> out;
  const std::string prefix = FolderPrefix(folder);
  // Each name was cut from a key of this same map by this same prefix, so find cannot miss.
  for (const std::string& name : ListMoulds(folder)) out.push_back(Get().moulds.find(prefix + name)->second);
  return out;
}

GameObject* Resources::Instantiate(const Mould* mould, Transform* parent) {
  if (!mould || !mould->build) {
    Log::Warning("instantiate without a mould");
    return nullptr;
  }
  // The parent's own scene comes before the current one, so the scope opened below belongs to the
  // scene the parent is in.
  Scene* scene = parent ? &parent->gameObject().scene() : Scene::Current();
  if (!scene) {
    Log::Warning("instantiate " + mould->path + " without a scene");
    return nullptr;
  }
  GameObject* root = nullptr;
  {
    Scene::BuildScope scope(*scene);
    root = mould->build(*scene, parent);
  }  // the tree is complete: every Awake, then every OnEnable, runs here
  if (!root) Log::Warning("mould " + mould->path + " built nothing");
  return root;
}

void Resources::Clear() { Get() = Registry{}; }

}  // namespace engine
