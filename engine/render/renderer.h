#pragma once
// Base of everything that draws: sprites, meshes, lines and text meshes.
// World bounds are available for hidden objects too, so layout code can measure
// what is not shown yet.
//
// Drawing order within a camera: sorting layer (SortingLayer order), then
// sortingOrder, then distance from the camera (farther first), then the order
// the renderers were added.
#include <memory>
#include <string>

#include "engine/scene/geometry.h"
#include "engine/scene/game_object.h"

namespace engine {

class DrawList;
class Material;

// The world-space box around a local box taken through `localToWorld`.
Bounds TransformBounds(const glm::mat4& localToWorld, const glm::vec3& lo, const glm::vec3& hi);

class Renderer : public Component {
 public:
  Renderer() = default;
  // The world-space box of what this renderer draws (also while hidden).
  virtual Bounds bounds() const = 0;
  // Sprite renderers answer true; layout helpers can restrict themselves to them.
  virtual bool isSprite() const { return false; }
  // Adds this renderer's triangles for the camera being drawn.
  virtual void Render(DrawList& /*list*/) {}

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  // The sorting layer by id (SortingLayer ids); setting it sets the name.
  int sortingLayerID() const;
  void SetSortingLayerID(int id);

  // The material shared with other renderers (may be empty: plain white).
  std::shared_ptr<Material> sharedMaterial;
  // This renderer's own material: the first call copies the shared one (or a new
  // white one), so later changes touch this renderer only.
  Material& material();
  // The colour of the material in use (white without one).
  Color materialColor() const;

 protected:
  // A copy shares the material until it asks for its own.
  Renderer(const Renderer& other)
      : Component(other),
        sortingLayerName(other.sortingLayerName),
        sortingOrder(other.sortingOrder),
        sharedMaterial(other.sharedMaterial) {}

 private:
  const Material* ownMaterial_ = nullptr;  // the copy material() made, while still in use
};

}  // namespace engine
