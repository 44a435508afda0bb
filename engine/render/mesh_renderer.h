#pragma once
#include <memory>
// Draws the mesh of the MeshFilter on the same object with its material: the main
// texture sampled at uv × tiling + offset (repeating when the texture does), the
// vertex colours times the material's colour.
#include <vector>

#include "engine/render/render_device.h"
#include "engine/render/renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshRenderer>(*this); }
  Bounds bounds() const override;
  void Render(DrawList& list) override;

 private:
  const Mesh* FindMesh() const;
  std::vector<DrawVertex> scratch_;
};

}  // namespace engine
