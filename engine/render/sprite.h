#pragma once
// A sprite: a rectangle of a texture with a pivot and a scale (pixels per world
// unit). Sprites cut from one sheet share its texture, so renderers of different
// sprites of a sheet batch into one draw.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/geometry.h"

namespace engine {

class Texture;

class Sprite {
 public:
  // `rect` in the texture's pixels (origin bottom left), clipped to the texture;
  // `pivot` normalised within the rectangle ((0.5, 0.5) is its centre); `border`
  // the sliced edges in pixels (left, bottom, right, top).
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, glm::vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.0f, glm::vec4 border = glm::vec4(0.0f));
  // The whole texture, centred.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);

  std::string name;
  std::shared_ptr<Texture> texture;
  Rect rect;
  glm::vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  glm::vec4 border{0.0f};

  // The size in world units, and the box around the pivot in local space.
  glm::vec2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
  glm::vec2 localMin() const { return -pivot * size(); }
  glm::vec2 localMax() const { return (glm::vec2(1.0f) - pivot) * size(); }
  // The rectangle's corners in texture coordinates (v up).
  glm::vec2 uvMin() const;
  glm::vec2 uvMax() const;
};

}  // namespace engine
