#pragma once
// A picture in an element's rectangle: a sprite stretched over it (Simple), a
// sprite whose borders keep their size while the middle stretches (Sliced), or,
// without a sprite, the rectangle filled with the colour.
#include <memory>

#include "engine/canvas/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced };
  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  bool fillCenter = true;
  // Simple type: the sprite keeps its shape, as large as fits and centred in the rectangle.
  bool preserveAspect = false;
  // Sprite pixels per canvas unit at 100 pixels per world unit of the sprite.
  float pixelsPerUnitMultiplier = 1.0f;

  // The sprite's size in canvas units (0 without a sprite).
  glm::vec2 nativeSize() const;
  void SetNativeSize();

 protected:
  void Populate(std::vector<CanvasQuad>& out, const Rect& rect, float pixelsPerUnit) override;
  bool ContentChanged() const override;

 private:
  mutable const Sprite* builtSprite_ = nullptr;
  mutable Type builtType_ = Type::Simple;
  mutable bool builtAspect_ = false;
};

}  // namespace engine
