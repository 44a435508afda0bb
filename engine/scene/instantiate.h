#pragma once
// Copying a scene object: the object and its subtree with names, layers,
// activation, local poses and every component that can be copied (see
// Component::Clone). A component that cannot is left out, with a log line.
// References a copied component holds are copied as they are, so components
// that find their parts by name should do that after the copy (at set-up).
// The copies wake as one tree: every Awake, then every OnEnable.
#include "engine/scene/game_object.h"

namespace engine {

// The copy, under `parent` (none: a root of the original's scene).
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

}  // namespace engine
