/*
 * Stretches a 16-vertex box without stretching its corners, and fits a MsgBoxMesh1 box to a
 * placeholder's size. Setup keeps the start vertices and each one's distance from its corner
 * anchor; SetSize turns a wanted size into factors of the start size, and SetScale rebuilds the
 * mesh from the kept values. Setup therefore has to see the unstretched mesh. MsgBoxMeshSizeRef
 * does its work once and measures the placeholder before switching it off.
 */
#include "presentation/msg_box_mesh.h"

#include <cmath>

#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "presentation/msg_box_mesh1.h"

namespace brassmoor {
namespace {

// The vertex at each point of the 4 × 4 grid, rows from the top down.
constexpr std::array<std::array<int, 4>, 4> kGrid{{
    {1, 0, 3, 2},
    {11, 10, 9, 8},
    {15, 13, 12, 14},
    {5, 7, 6, 4},
}};

}  // namespace

// Each group is one corner piece with its outermost vertex first; that anchor alone is scaled.
const std::array<std::array<int, 4>, 4> MsgBoxMesh::vertIndicies{{
    {1, 0, 10, 11}, {5, 7, 13, 15}, {2, 3, 9, 8}, {4, 6, 12, 14},
}};

engine::Mesh MsgBoxMesh::MakeMesh(float c) {
  const float coords[4] = {-2.0f * c, -c, c, 2.0f * c};
  return BoxGridMesh(4, std::span<const int>(&kGrid[0][0], 16), coords);
}

engine::Mesh* MsgBoxMesh::OwnMesh() {
  auto* filter = gameObject().GetComponent<engine::MeshFilter>();
  return filter ? &filter->mesh() : nullptr;
}

void MsgBoxMesh::Start() {
  if (!setupDone) Setup();
}

void MsgBoxMesh::Setup() {
  engine::Mesh* mesh = OwnMesh();
  if (!mesh || mesh->vertices.size() < 16) return;
  startPos = mesh->vertices;
  offset.assign(startPos.size(), glm::vec3(0.0f));
  for (const auto& group : vertIndicies)
    for (int v : group)
      offset[static_cast<size_t>(v)] = startPos[static_cast<size_t>(group[0])] - startPos[static_cast<size_t>(v)];
  startSize = size = {2.0f * std::fabs(startPos[1].x), 2.0f * std::fabs(startPos[1].z), 0.0f};
  // Set before the SetSize below, which would otherwise call Setup again without end.
  setupDone = true;
  if (engine::GameObject* ref = sizeRefObject.get())
    if (auto* r = ref->GetComponent<engine::Renderer>()) SetSize(r->bounds().size());
}

void MsgBoxMesh::SetSize(const glm::vec3& newSize) {
  if (!setupDone) Setup();
  if (!setupDone || newSize == size) return;
  if (startSize.x > 0.0f && startSize.y > 0.0f) SetScale({newSize.x / startSize.x, newSize.y / startSize.y, 1.0f});
  size = newSize;
}

void MsgBoxMesh::SetScale(const glm::vec3& newScale) {
  if (newScale == requestedScale) return;
  ps = transform().localScale;
  if (engine::Transform* p = transform().parent()) {
    ps *= p->localScale;
    if (engine::Transform* g = p->parent()) ps *= g->localScale;
  }
  Reset();
  engine::Mesh* mesh = OwnMesh();
  // A zero in the combined scale stops here, before the division, with the start shape restored
  // and requestedScale unchanged.
  if (!mesh || startPos.size() < 16 || ps.x == 0.0f || ps.y == 0.0f) return;
  // Asked for 3 under a combined scale of 1.5, the mesh itself is stretched by 2.
  const float fx = newScale.x / ps.x, fz = newScale.y / ps.y;
  std::vector<glm::vec3> v = startPos;
  for (const auto& group : vertIndicies) {
    glm::vec3& a = v[static_cast<size_t>(group[0])];
    a.x = startPos[static_cast<size_t>(group[0])].x * fx;
    a.z = startPos[static_cast<size_t>(group[0])].z * fz;
    // With c = 1 and factors of 2, anchor 1 goes from (-2, 2) to (-4, 4) and vertex 10 from (-1,
    // 1) to (-3, 3), so the corner stays 1 wide.
    for (size_t i = 1; i < 4; ++i) v[static_cast<size_t>(group[i])] = a - offset[static_cast<size_t>(group[i])];
  }
  mesh->vertices = v;
  mesh->RecalculateBounds();
  scale = {fx, fz, newScale.z};
  requestedScale = newScale;
}

void MsgBoxMesh::Reset() {
  engine::Mesh* mesh = OwnMesh();
  if (!mesh || startPos.empty()) return;
  mesh->vertices = startPos;
  mesh->RecalculateBounds();
}

void MsgBoxMeshSizeRef::Start() {
  if (setupDone) return;
  engine::Transform* parent = transform().parent();
  engine::Transform* ref = parent ? parent->Find("fieldSizeRef") : nullptr;
  auto* box = gameObject().GetComponent<MsgBoxMesh1>();
  const engine::Renderer* refRenderer = ref ? ref->gameObject().GetComponent<engine::Renderer>() : nullptr;
  if (!box || !refRenderer) return;
  const glm::vec3 r = refRenderer->bounds().size();
  const glm::vec2 m = box->GetMinSize();
  if (r.y <= 0.0f) return;
  // For a 6 × 2 placeholder and a least height of 0.5, d is 0.25: the box is built 1.5 × 0.5, then
  // scaled by 4 to 6 × 2. GetMinSize returns at least 0.1, so d is never zero.
  const float d = m.y / r.y;
  box->SetSize({r.x * d, r.y * d, 0.0f});
  transform().localPosition = ref->localPosition;
  transform().localScale = glm::vec3(1.0f / d);
  setupDone = true;
  if (auto* own = gameObject().GetComponent<engine::Renderer>()) own->SetEnabled(true);
  if (transform().childCount() > 0)
    if (auto* child = transform().GetChild(0)->gameObject().GetComponent<engine::Renderer>()) child->SetEnabled(true);
  gameObject().SetActive(true);
  ref->gameObject().SetActive(false);
}

}  // namespace brassmoor
