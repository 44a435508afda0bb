/*
 * Empties, measures and builds vertex data, where the box is a stored result that goes stale until
 * RecalculateBounds runs.
 */
#include "engine/render/mesh.h"

namespace engine {

void Mesh::Clear() {
  vertices.clear();
  triangles.clear();
  uv.clear();
  uv2.clear();
  colors.clear();
  bounds_ = {};
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds_ = {};
    return;
  }
  // Starting from a vertex rather than zero keeps the origin out of the box when the mesh lies
  // away from it.
  glm::vec3 lo = vertices[0], hi = vertices[0];
  for (const glm::vec3& v : vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  bounds_.SetMinMax(lo, hi);
}

Mesh Mesh::Quad(float width, float height) {
  Mesh m;
  const float w = width * 0.5f, h = height * 0.5f;
  m.vertices = {{-w, -h, 0.0f}, {w, -h, 0.0f}, {w, h, 0.0f}, {-w, h, 0.0f}};
  m.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Both triangles run counter-clockwise with x right and y up.
  m.triangles = {0, 1, 2, 0, 2, 3};
  m.RecalculateBounds();
  return m;
}

}  // namespace engine
