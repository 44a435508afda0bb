#pragma once
// A mesh built at run time: vertices, triangles (three vertex indexes each), two
// sets of texture coordinates and vertex colours. uv, uv2 and colors are used
// when they have one entry per vertex.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/geometry.h"

namespace engine {

class Mesh {
 public:
  std::string name;
  std::vector<glm::vec3> vertices;
  std::vector<int> triangles;
  std::vector<glm::vec2> uv;
  std::vector<glm::vec2> uv2;
  std::vector<Color> colors;

  void Clear();
  // The local box around the vertices; kept current by RecalculateBounds, which
  // every change of the vertices should be followed by.
  const Bounds& bounds() const { return bounds_; }
  void RecalculateBounds();

  // A flat rectangle in the x-y plane, centred, with uv 0..1 (a common start).
  static Mesh Quad(float width, float height);

 private:
  Bounds bounds_;
};

}  // namespace engine
