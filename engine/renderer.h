#pragma once
// Base of everything that draws: sprites, meshes, lines and text meshes.
// World bounds are available for hidden objects too, so layout code can measure
// what is not shown yet.
#include <string>

#include "engine/geometry.h"
#include "engine/object.h"

namespace engine {

class Renderer : public Component {
 public:
  // The world-space box of what this renderer draws (also while hidden).
  virtual Bounds bounds() const = 0;
  // Sprite renderers answer true; layout helpers can restrict themselves to them.
  virtual bool isSprite() const { return false; }

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
};

}  // namespace engine
