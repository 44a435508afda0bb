#pragma once
// A stretchable box mesh whose corner pieces keep their size: the boards of the
// pay tables and of the double-up. The mesh lies in its object's x-z plane
// (width along x, height along z); its 25 vertices form four corner groups and
// four two-vertex edge groups around vertex 6, which never moves. A stretch
// moves each group's anchor with the factor and its followers with the anchor.
// A child "border" shares the stretched mesh; the second texture coordinates
// span the box from (0, 0) at vertex 14 to (1, 1) at vertex 19.
#include <array>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class MeshFilter;
}

namespace brassmoor {

// A flat box mesh on a side × side grid of vertices in the x-z plane:
// `vertexAt` gives the vertex number at each grid point (rows from the top,
// columns from the left), `coords` the grid lines' positions (left to right,
// the rows take them bottom to top); uv spans the box.
engine::Mesh BoxGridMesh(int side, std::span<const int> vertexAt, std::span<const float> coords);

class MsgBoxMesh1 : public engine::Component {
 public:
  glm::vec3 scale{1.0f};
  glm::vec3 size{1.0f};
  std::vector<glm::vec3> startPos;
  engine::Ref<engine::MeshFilter> border;
  glm::vec3 startSize{0.0f};
  bool setupDone = false;

  // Anchor first, then the followers.
  static const std::array<std::vector<int>, 8> vertIndicies;

  void Start() override;
  void Setup();
  void SetSize(const glm::vec3& newSize);
  void SetScale(const glm::vec3& newScale);
  glm::vec2 GetMinSize();
  static void SetUv2(engine::Mesh& mesh);

  // The mesh of this numbering: a 4c × 4c square on a 5 × 5 grid of vertices,
  // its corner pieces c wide, uv spanning the square.
  static engine::Mesh MakeMesh(float corner);

 private:
  engine::Mesh* OwnMesh();
};

}  // namespace brassmoor
