/*
 * Computes world boxes for renderers and resolves their sorting layer and material. The layer is
 * stored by name and translated to or from an id on request, while the material stays shared until
 * material() is called.
 */
#include "engine/render/renderer.h"

#include "engine/render/material.h"
#include "engine/render/sorting_layer.h"

namespace engine {

Bounds TransformBounds(const glm::mat4& m, const glm::vec3& lo, const glm::vec3& hi) {
  glm::vec3 mn(0.0f), mx(0.0f);
  for (int k = 0; k < 8; ++k) {
    // The bits of k choose the corner: k = 5 gives (hi.x, lo.y, hi.z). All eight are needed, since
    // under rotation any corner can be the outermost.
    const glm::vec3 p((k & 1) ? hi.x : lo.x, (k & 2) ? hi.y : lo.y, (k & 4) ? hi.z : lo.z);
    const glm::vec3 w(m * glm::vec4(p, 1.0f));
    // The first corner replaces the zero start value, which would otherwise pull the world origin
    // into the box.
    mn = k == 0 ? w : glm::min(mn, w);
    mx = k == 0 ? w : glm::max(mx, w);
  }
  Bounds b;
  b.SetMinMax(mn, mx);
  return b;
}

int Renderer::sortingLayerID() const { return SortingLayer::NameToID(sortingLayerName); }

void Renderer::SetSortingLayerID(int id) { sortingLayerName = SortingLayer::IDToName(id); }

Material& Renderer::material() {
  // A shared material assigned after the copy was made is shared again: copy anew.
  if (!sharedMaterial || sharedMaterial.get() != ownMaterial_) {
    // A copied renderer starts with a null ownMaterial_, so it lands here too and leaves the
    // original's material alone.
    sharedMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
    ownMaterial_ = sharedMaterial.get();
  }
  return *sharedMaterial;
}

Color Renderer::materialColor() const { return sharedMaterial ? sharedMaterial->color : Color::White(); }

}  // namespace engine
