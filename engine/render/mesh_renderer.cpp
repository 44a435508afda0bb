/*
 * Draws the mesh found on the object's MeshFilter. Each draw looks the mesh up afresh, so a
 * swapped one shows at once, and rebuilds a list of tinted vertices with tiled texture
 * coordinates. Positions stay local, because the object's matrix goes to the draw list with them.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/render_device.h"

namespace engine {

const Mesh* MeshRenderer::FindMesh() const {
  const auto* filter = gameObject().GetComponent<MeshFilter>();
  return filter && filter->sharedMesh ? filter->sharedMesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
  const Mesh* mesh = FindMesh();
  // Without a mesh the box shrinks to the object's origin.
  if (!mesh) return TransformBounds(transform().localToWorldMatrix(), glm::vec3(0.0f), glm::vec3(0.0f));
  return TransformBounds(transform().localToWorldMatrix(), mesh->bounds().min(), mesh->bounds().max());
}

void MeshRenderer::Render(DrawList& list) {
  const Mesh* mesh = FindMesh();
  if (!mesh || mesh->vertices.empty() || mesh->triangles.size() < 3) return;
  const Material* mat = sharedMaterial.get();
  const Color tint = materialColor();
  // The tint multiplies every vertex colour, so at zero alpha nothing could show.
  if (tint.a <= 0.0f) return;
  const size_t n = mesh->vertices.size();
  // A set whose size differs from the vertex count is ignored as a whole, which keeps the indexing
  // below in range.
  const bool hasUv = mesh->uv.size() == n;
  const bool hasColors = mesh->colors.size() == n;
  scratch_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    DrawVertex& v = scratch_[i];
    v.position = mesh->vertices[i];
    const glm::vec2 uv = hasUv ? mesh->uv[i] : glm::vec2(0.0f);
    v.uv = mat ? mat->Transform(uv) : uv;
    v.color = hasColors ? mesh->colors[i] * tint : tint;
  }
  if (mat && mat->mainRenderTexture) {
    list.Add(mat->mainRenderTexture.get(), transform().localToWorldMatrix(), scratch_.data(), n, mesh->triangles.data(),
             mesh->triangles.size());
    return;
  }
  Texture* texture = mat ? mat->mainTexture.get() : nullptr;
  list.Add(texture, transform().localToWorldMatrix(), scratch_.data(), n, mesh->triangles.data(), mesh->triangles.size());
}

}  // namespace engine
