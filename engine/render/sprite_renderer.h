#pragma once
// Draws a sprite in its object's x-y plane around the sprite's pivot, tinted by
// `color` (and the material's colour). Sliced drawing stretches the middle of the
// sprite to `size` while its borders keep their size.
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<SpriteRenderer>(*this); }
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<Sprite> s) : sprite(std::move(s)) {}

  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  // The drawn size in local units while sliced; (0, 0): the sprite's own size.
  glm::vec2 size{0.0f, 0.0f};

  Bounds bounds() const override;
  bool isSprite() const override { return true; }
  void Render(DrawList& list) override;

  // The local box drawn (before flipping), in the object's units.
  void LocalBox(glm::vec2& lo, glm::vec2& hi) const;
};

}  // namespace engine
