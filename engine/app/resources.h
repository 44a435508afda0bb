#pragma once
// Resources by path, registered by content/ at start-up:
// - moulds: builders of an object tree ("Moulds/portrait"), instantiated with
//   the full life cycle (every Awake of the tree, then every OnEnable);
// - sprite sheets: named sprites ("SpriteSheets/gameButtonsPortrait"), made on
//   first use and kept;
// - folders of sound clips ("Audio"), made on first use and kept.
// A sheet or folder may be registered as pieces (a sprite, a clip, a part of a
// shared picture): loading makes all that are left, preparing makes one, so a
// loading screen can make them a few a frame.
// A path that nothing registered loads as none, with a log line.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/game_object.h"
#include "engine/render/sprite.h"

namespace engine {

class Scene;

// Builds a tree under `parent` (none: a root) and returns its root.
using MouldBuilder = std::function<GameObject*(Scene& scene, Transform* parent)>;

struct Mould {
  std::string path;
  MouldBuilder build;
};

struct SpriteSheet {
  std::vector<std::shared_ptr<Sprite>> sprites;  // in the sheet's order
  // The first sprite of that name, or none.
  std::shared_ptr<Sprite> Find(std::string_view name) const;
};

class Resources {
 public:
  using SpriteSheetMaker = std::function<SpriteSheet()>;
  using ClipMaker = std::function<std::vector<std::shared_ptr<AudioClip>>()>;
  // A piece adds to the sheet being made; a plan, run once when making starts,
  // lists the pieces (and makes what they share, a picture they paint into).
  using SheetPiece = std::function<void(SpriteSheet&)>;
  using SheetPlan = std::function<std::vector<SheetPiece>()>;
  using ClipPiece = std::function<std::shared_ptr<AudioClip>()>;

  // Registering a path again replaces what it held (and drops a kept sheet or
  // folder, so the next load makes it afresh).
  static void RegisterMould(const std::string& path, MouldBuilder builder);
  static void RegisterSpriteSheet(const std::string& path, SpriteSheetMaker maker);
  static void RegisterClips(const std::string& folder, ClipMaker maker);
  static void RegisterSpriteSheetPieces(const std::string& path, SheetPlan plan);
  static void RegisterClipPieces(const std::string& folder, std::vector<ClipPiece> pieces);

  // The mould of that path, or none.
  static std::shared_ptr<const Mould> Load(const std::string& path);
  // The sheet of that path, or none.
  static std::shared_ptr<const SpriteSheet> LoadSpriteSheet(const std::string& path);
  // Every clip of the folder in its order; empty for an unknown folder.
  static std::vector<std::shared_ptr<AudioClip>> LoadAllClips(const std::string& folder);
  // Makes the next piece of the sheet (the folder) and tells how much of it is
  // made, 0 to 1; 1 once it is complete, and for a path nothing registered
  // (with the log line of a load).
  static float PrepareSpriteSheet(const std::string& path);
  static bool HasSpriteSheet(const std::string& path);
  static float PrepareClips(const std::string& folder);

  // Folders: a folder is a path prefix ending in "/" ("SpriteSheets/cards/"). The
  // names (the rest of the path) of the sheets, or the moulds, directly in it, in
  // name order; a deeper path ("a/b/c" in "a/") is not listed.
  static std::vector<std::string> ListSpriteSheets(const std::string& folder);
  static std::vector<std::string> ListMoulds(const std::string& folder);
  // Every mould directly in the folder, by name.
  static std::vector<std::shared_ptr<const Mould>> LoadAllMoulds(const std::string& folder);

  // Builds the mould's tree under `parent` (none: a root of the current
  // scene) inside one Scene::BuildScope, and returns its root; none, with a log
  // line, without a mould or a scene.
  static GameObject* Instantiate(const Mould* mould, Transform* parent = nullptr);
  static GameObject* Instantiate(const std::shared_ptr<const Mould>& mould, Transform* parent = nullptr) {
    return Instantiate(mould.get(), parent);
  }

  // Forgets every registration (tests).
  static void Clear();
};

}  // namespace engine
