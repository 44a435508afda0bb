/*
 * Builds flat grid boxes and resizes the 25-vertex one without stretching its corner pieces. Setup
 * records the start vertices and the renderer's start size; SetSize divides the wanted size by
 * that start size and passes the factors to SetScale, which moves the groups, hands the mesh to
 * the border and renews the second texture coordinates. SetSize and GetMinSize run Setup
 * themselves when needed, so callers need not wait for Start.
 */
#include "presentation/msg_box_mesh1.h"

#include "engine/render/mesh_filter.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"

namespace brassmoor {
namespace {

// The vertex at each point of the 5 × 5 grid, rows from the top (z = +2c) down,
// columns from the left (x = -2c).
constexpr std::array<std::array<int, 5>, 5> kGrid{{
    {2, 1, 7, 8, 19},
    {3, 0, 5, 12, 18},
    {4, 9, 6, 21, 20},
    {11, 10, 15, 22, 17},
    {14, 13, 16, 23, 24},
}};

}  // namespace

const std::array<std::vector<int>, 8> MsgBoxMesh1::vertIndicies{{
    {2, 3, 0, 1}, {7, 5}, {19, 8, 12, 18}, {20, 21}, {24, 23, 22, 17}, {16, 15}, {14, 13, 10, 11}, {4, 9},
}};

// `vertexAt` has to hold every number from 0 to side × side - 1 once, since each is used as an
// index; `coords` runs from low to high, which is why row 0 takes its last entry.
engine::Mesh BoxGridMesh(int side, std::span<const int> vertexAt, std::span<const float> coords) {
  engine::Mesh mesh;
  const auto n = static_cast<size_t>(side);
  mesh.vertices.assign(n * n, glm::vec3(0.0f));
  mesh.uv.assign(n * n, glm::vec2(0.0f));
  const float last = static_cast<float>(side - 1);
  auto at = [&](size_t row, size_t col) { return vertexAt[row * n + col]; };
  for (size_t row = 0; row < n; ++row)
    for (size_t col = 0; col < n; ++col) {
      const auto v = static_cast<size_t>(at(row, col));
      mesh.vertices[v] = {coords[col], 0.0f, coords[n - 1 - row]};
      mesh.uv[v] = {static_cast<float>(col) / last, 1.0f - static_cast<float>(row) / last};
    }
  for (size_t row = 0; row + 1 < n; ++row)
    for (size_t col = 0; col + 1 < n; ++col) {
      const int a = at(row, col), b = at(row, col + 1), d = at(row + 1, col), e = at(row + 1, col + 1);
      // Two triangles to a cell, split from top left to bottom right.
      mesh.triangles.insert(mesh.triangles.end(), {a, b, e, a, e, d});
    }
  mesh.RecalculateBounds();
  return mesh;
}

engine::Mesh MsgBoxMesh1::MakeMesh(float c) {
  const float coords[5] = {-2.0f * c, -c, 0.0f, c, 2.0f * c};
  return BoxGridMesh(5, std::span<const int>(&kGrid[0][0], 25), coords);
}

engine::Mesh* MsgBoxMesh1::OwnMesh() {
  auto* filter = gameObject().GetComponent<engine::MeshFilter>();
  return filter ? &filter->mesh() : nullptr;
}

void MsgBoxMesh1::Start() {
  if (!setupDone) Setup();
}

void MsgBoxMesh1::Setup() {
  engine::Mesh* mesh = OwnMesh();
  if (!mesh || mesh->vertices.size() < 25) return;
  startPos = mesh->vertices;
  SetUv2(*mesh);
  if (auto* r = gameObject().GetComponent<engine::Renderer>()) {
    startSize = size = r->bounds().size();
    r->SetEnabled(true);
  }
  if (engine::Transform* b = transform().Find("border")) border = b->gameObject().GetComponent<engine::MeshFilter>();
  setupDone = true;
}

void MsgBoxMesh1::SetSize(const glm::vec3& newSize) {
  if (!setupDone) Setup();
  if (!setupDone || (newSize.x == size.x && newSize.y == size.y)) return;
  // Without a renderer startSize stays zero and the mesh is left unstretched. From a start width
  // of 2, a wanted width of 3 gives a factor of 1.5.
  if (startSize.x > 0.0f && startSize.y > 0.0f) SetScale({newSize.x / startSize.x, newSize.y / startSize.y, 1.0f});
  size = newSize;
}

void MsgBoxMesh1::SetScale(const glm::vec3& newScale) {
  if (newScale == scale) return;
  engine::Mesh* mesh = OwnMesh();
  if (!mesh || startPos.size() < 25) return;
  // Of the 25 vertices only 6 keeps the value copied here; the others are worked out from
  // startPos, so repeated stretches don't add up.
  std::vector<glm::vec3> v = mesh->vertices;
  for (const auto& group : vertIndicies) {
    const glm::vec3 a0 = startPos[static_cast<size_t>(group[0])];
    const glm::vec3 a{a0.x * newScale.x, a0.y, a0.z * newScale.y};
    v[static_cast<size_t>(group[0])] = a;
    for (size_t i = 1; i < group.size(); ++i)
      v[static_cast<size_t>(group[i])] = a + (startPos[static_cast<size_t>(group[i])] - a0);
  }
  mesh->vertices = v;
  mesh->RecalculateBounds();
  if (engine::MeshFilter* b = border.get()) {
    auto* filter = gameObject().GetComponent<engine::MeshFilter>();
    b->sharedMesh = filter->sharedMesh;
  }
  SetUv2(*mesh);
  scale = newScale;
}

glm::vec2 MsgBoxMesh1::GetMinSize() {
  if (!setupDone) Setup();
  if (startPos.size() < 25) return glm::vec2(0.1f);
  // Room for two corner pieces and a gap of 0.1 each way, from the start shape: pieces 0.2 wide
  // give 2 × 0.2 + 0.1 = 0.5.
  return {std::abs(startPos[7].x - startPos[0].x) * 2.0f + 0.1f, std::abs(startPos[7].z - startPos[3].z) * 2.0f + 0.1f};
}

// Redone after each stretch because it follows the positions: with c = 1, vertex 0 lies (-1 + 2) /
// 4 = 0.25 across, and after doubling (-3 + 4) / 8 = 0.125. A box without extent on an axis gets 0
// there.
void MsgBoxMesh1::SetUv2(engine::Mesh& mesh) {
  if (mesh.vertices.size() < 25) return;
  const glm::vec3 c = mesh.vertices[14], e = mesh.vertices[19];
  const float dx = e.x - c.x, dz = e.z - c.z;
  mesh.uv2.resize(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i)
    mesh.uv2[i] = {dx != 0.0f ? (mesh.vertices[i].x - c.x) / dx : 0.0f, dz != 0.0f ? (mesh.vertices[i].z - c.z) / dz : 0.0f};
}

}  // namespace brassmoor
