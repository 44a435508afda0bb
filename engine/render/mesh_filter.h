#pragma once
// Holds the mesh that the MeshRenderer on the same object draws. Objects may share
// one mesh; mesh() gives this object its own copy first, so changing it changes
// this object only.
#include <memory>

#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"

namespace engine {

class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  explicit MeshFilter(std::shared_ptr<Mesh> m) : sharedMesh(std::move(m)) {}
  // A copy shares the mesh until it changes it.
  MeshFilter(const MeshFilter& other) : Component(other), sharedMesh(other.sharedMesh) {}
  std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshFilter>(*this); }

  std::shared_ptr<Mesh> sharedMesh;

  Mesh& mesh() {
    if (!sharedMesh || sharedMesh.get() != own_) {
      sharedMesh = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : std::make_shared<Mesh>();
      own_ = sharedMesh.get();
    }
    return *sharedMesh;
  }

 private:
  const Mesh* own_ = nullptr;  // the copy mesh() made, while still in use
};

}  // namespace engine
