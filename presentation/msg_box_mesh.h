#pragma once
// The smaller box mesh of the label box: 16 vertices in four corner groups,
// stretched from its start vertices every time, with the factors corrected by
// the scales of the box, its parent and its grandparent, so the box's world
// size follows the size asked for.
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace brassmoor {

class MsgBoxMesh : public engine::Component {
 public:
  glm::vec3 scale{1.0f};
  glm::vec3 size{1.0f};
  std::vector<glm::vec3> startPos;
  std::vector<glm::vec3> offset;
  static const std::array<std::array<int, 4>, 4> vertIndicies;
  glm::vec3 startSize{0.0f};
  engine::Ref<engine::GameObject> sizeRefObject;
  bool setupDone = false;
  glm::vec3 ps{1.0f};
  // The factors last asked for; `scale` holds them after the parents' scales
  // are taken out, so a repeat is told by this one.
  glm::vec3 requestedScale{1.0f};

  void Start() override;
  void Setup();
  void SetSize(const glm::vec3& newSize);
  void SetScale(const glm::vec3& newScale);
  void Reset();

  // The mesh of this numbering: a 4c × 4c square on a 4 × 4 grid, corners c wide.
  static engine::Mesh MakeMesh(float corner);

 private:
  engine::Mesh* OwnMesh();
};

// Fits the MsgBoxMesh1 on its object to the sibling placeholder "fieldSizeRef".
class MsgBoxMeshSizeRef : public engine::Component {
 public:
  bool setupDone = false;
  void Start() override;
};

}  // namespace brassmoor
