/*
 * Keeps one process-wide registry of moulds, sprite sheets and clip folders, each under a text
 * path. Registering stores only a recipe; sheets and clips are made on first need, either a piece
 * at a time through the Prepare calls or in one go by a Load call, which finishes whatever pieces
 * are left. Both work on the same entry, so a prepared sheet is not made twice. Moulds are not
 * cached products: Instantiate runs the builder anew for each object tree.
 */
#include "engine/app/resources.h"

#include <cctype>
#include <map>
#include <string_view>

#include "engine/app/log.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

// Something made in pieces: the plan runs on the first step, each step makes
// one piece, and the whole is kept once the last piece is made.
template <typename T>
struct MadeInPieces {
  using Piece = std::function<void(T&)>;
  std::function<std::vector<Piece>()> plan;
  std::vector<Piece> pieces;
  size_t next = 0;
  bool planned = false;
  // Holds the half-made value between steps; it is moved into made at the end, so callers never
  // see it unfinished.
  T building{};
  std::shared_ptr<const T> made;

  // With four pieces the calls return 0.25, 0.5 and 0.75; the fourth makes the last piece, falls
  // through to publish the whole and returns 1. Later calls return 1 at once. A missing plan or an
  // empty list of pieces publishes a default-constructed value on the first call.
  float Step() {
    if (made) return 1.0f;
    if (!planned) {
      planned = true;
      if (plan) pieces = plan();
    }
    if (next < pieces.size()) {
      // An empty piece is skipped but still counted, so next always reaches the end and Finish()
      // cannot loop forever.
      if (const Piece& piece = pieces[next]) piece(building);
      ++next;
    }
    if (next < pieces.size()) return static_cast<float>(next) / static_cast<float>(pieces.size());
    made = std::make_shared<const T>(std::move(building));
    pieces.clear();  // what the pieces shared goes with them
    return 1.0f;
  }
  const std::shared_ptr<const T>& Finish() {
    while (Step() < 1.0f) {
    }
    return made;
  }
};

// The next piece of what `path` names in `entries`; 1 (with a log line) for
// a path nothing registered.
template <typename Map>
float NextPiece(Map& entries, const std::string& path, const char* what);

using SheetEntry = MadeInPieces<SpriteSheet>;
using ClipEntry = MadeInPieces<std::vector<std::shared_ptr<AudioClip>>>;

struct Registry {
  std::map<std::string, std::shared_ptr<const Mould>, std::less<>> moulds;
  std::map<std::string, SheetEntry, std::less<>> sheets;
  std::map<std::string, ClipEntry, std::less<>> clips;
};

Registry& Get() {
  static Registry registry;
  return registry;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The cast matters: std::tolower is undefined for a negative char other than EOF, which bytes
  // above 127 can be.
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
  // This scan is linear and runs only when the exact lookup misses; if several keys differ only in
  // case, the first in map order wins.
  for (it = map.begin(); it != map.end(); ++it)
    if (SameIgnoringCase(it->first, path)) return it;
  return it;
}

template <typename Map>
float NextPiece(Map& entries, const std::string& path, const char* what) {
  auto it = FindPath(entries, path);
  if (it == entries.end()) {
    Log::Warning(std::string("no ") + what + " at " + path);
    // An unknown path reports itself as done, so a caller that repeats until it gets 1 does not
    // wait forever.
    return 1.0f;
  }
  return it->second.Step();
}

}  // namespace

std::shared_ptr<Sprite> SpriteSheet::Find(std::string_view name) const {
  for (const auto& sprite : sprites)
    if (sprite && sprite->name == name) return sprite;
  return nullptr;
}

void Resources::RegisterMould(const std::string& path, MouldBuilder builder) {
  Get().moulds[path] = std::make_shared<const Mould>(Mould{path, std::move(builder)});
}

void Resources::RegisterSpriteSheet(const std::string& path, SpriteSheetMaker maker) {
  // A maker that builds the whole sheet becomes a plan with a single piece, so both kinds of
  // registration share one path. An empty maker yields an empty sheet, not a null one.
  RegisterSpriteSheetPieces(path, [maker = std::move(maker)] {
    return std::vector<SheetPiece>{[maker](SpriteSheet& sheet) {
      if (maker) sheet = maker();
    }};
  });
}

void Resources::RegisterClips(const std::string& folder, ClipMaker maker) {
  ClipEntry entry;
  entry.plan = [maker = std::move(maker)] {
    return std::vector<ClipEntry::Piece>{[maker](std::vector<std::shared_ptr<AudioClip>>& clips) {
      if (maker) clips = maker();
    }};
  };
  Get().clips[folder] = std::move(entry);
}

void Resources::RegisterSpriteSheetPieces(const std::string& path, SheetPlan plan) {
  SheetEntry entry;
  entry.plan = std::move(plan);
  // Registering a path again drops the made sheet along with its plan, and the next load makes it
  // anew. Sheets already handed out live on through their shared pointers.
  Get().sheets[path] = std::move(entry);
}

void Resources::RegisterClipPieces(const std::string& folder, std::vector<ClipPiece> pieces) {
  ClipEntry entry;
  entry.plan = [pieces = std::move(pieces)] {
    std::vector<ClipEntry::Piece> steps;
    for (const ClipPiece& piece : pieces)
      steps.emplace_back([piece](std::vector<std::shared_ptr<AudioClip>>& clips) {
        // Clips keep the order of their pieces. An empty piece adds no entry, so the list can be
        // shorter than the pieces registered.
        if (piece) clips.push_back(piece());
      });
    return steps;
  };
  Get().clips[folder] = std::move(entry);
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
  return it->second.Finish();
}

std::vector<std::shared_ptr<AudioClip>> Resources::LoadAllClips(const std::string& folder) {
  auto& clips = Get().clips;
  auto it = FindPath(clips, folder);
  if (it == clips.end()) {
    Log::Warning("no sound folder at " + folder);
    return {};
  }
  // The caller gets its own copy of the list, but the clips in it are shared with the registry.
  return *it->second.Finish();
}

float Resources::PrepareSpriteSheet(const std::string& path) { return NextPiece(Get().sheets, path, "sprite sheet"); }

bool Resources::HasSpriteSheet(const std::string& path) {
  auto& sheets = Get().sheets;
  return FindPath(sheets, path) != sheets.end();
}

float Resources::PrepareClips(const std::string& folder) { return NextPiece(Get().clips, folder, "sound folder"); }

namespace {

// Normalises a folder to end in "/" (an empty folder is the root).
std::string FolderPrefix(const std::string& folder) {
  // The closing slash keeps a folder "gui" from also matching paths under "gui2/".
  if (folder.empty() || folder.back() == '/') return folder;
  return folder + "/";
}

template <typename Map>
std::vector<std::string> NamesIn(const Map& map, const std::string& folder) {
  const std::string prefix = FolderPrefix(folder);
  std::vector<std::string> names;
  // Keys are sorted, so those with the prefix stand together, starting at lower_bound. The prefix
  // is compared exactly, case included.
  for (auto it = map.lower_bound(prefix); it != map.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
    std::string rest = it->first.substr(prefix.size());
    // Only direct children count: for folder "a", the key "a/x" gives "x", while "a/b/y" is left
    // out.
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
  // The names come from this same map and prefix, so find always hits and needs no check against
  // end().
  for (const std::string& name : ListMoulds(folder)) out.push_back(Get().moulds.find(prefix + name)->second);
  return out;
}

GameObject* Resources::Instantiate(const Mould* mould, Transform* parent) {
  if (!mould || !mould->build) {
    Log::Warning("instantiate without a mould");
    return nullptr;
  }
  // A parent decides the scene, even when another one is current; the current scene serves only
  // for a tree without a parent.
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

// Drops recipes and made values alike, so paths must be registered again before use; whatever
// callers still hold stays alive.
void Resources::Clear() { Get() = Registry{}; }

}  // namespace engine
