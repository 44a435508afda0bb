/*
 * Turns the points into one quad per segment and hands them all to the draw list in a single call.
 * The quads are widened in camera space, and the inverse view matrix passed along with them brings
 * them back to the world. The vertex and index buffers are members that are cleared rather than
 * freed, so repeated draws can reuse their memory.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_device.h"

namespace engine {

void LineRenderer::SetPosition(int index, const glm::vec3& p) {
  if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : glm::vec3(0.0f);
}

glm::vec3 LineRenderer::WorldPoint(size_t i) const {
  return useWorldSpace ? positions[i] : transform().TransformPoint(positions[i]);
}

Bounds LineRenderer::bounds() const {
  if (positions.empty()) return TransformBounds(glm::mat4(1.0f), transform().position(), transform().position());
  glm::vec3 lo = WorldPoint(0), hi = lo;
  for (size_t i = 1; i < positions.size(); ++i) {
    lo = glm::min(lo, WorldPoint(i));
    hi = glm::max(hi, WorldPoint(i));
  }
  // The band turns with the camera, so half of the larger width is added on every axis, whichever
  // way it faces.
  const float half = std::max(startWidth, endWidth) * 0.5f;
  Bounds b;
  b.SetMinMax(lo - glm::vec3(half), hi + glm::vec3(half));
  return b;
}

void LineRenderer::Render(DrawList& list) {
  const size_t n = positions.size();
  if (n < 2) return;
  const Camera& camera = list.camera();
  // Built in the camera's space, where "facing the camera" is the x-y plane.
  const glm::mat4 view = camera.worldToCameraMatrix();
  const glm::mat4 toWorld = glm::inverse(view);
  const Color tint = materialColor();
  // Four points make three segments, or four when looped; the last one then has s = 3 and j = 4 %
  // 4 = 0, back at the first point.
  const size_t segments = loop ? n : n - 1;
  scratch_.clear();
  indices_.clear();
  for (size_t s = 0; s < segments; ++s) {
    const size_t i = s, j = (s + 1) % n;
    const glm::vec3 a(view * glm::vec4(WorldPoint(i), 1.0f));
    const glm::vec3 b(view * glm::vec4(WorldPoint(j), 1.0f));
    glm::vec2 dir(b.x - a.x, b.y - a.y);
    const float len = glm::length(dir);
    // A segment of no length, or one seen exactly end-on, has no direction across the view and
    // would divide by zero.
    if (len <= 1e-7f) continue;
    dir /= len;
    const glm::vec3 normal(-dir.y, dir.x, 0.0f);
    // Width and colour advance by segment count, not by length. With four segments and widths 0.1
    // to 0.5, the second runs from 0.25 to 0.5, so it widens from 0.2 to 0.3 however long it is.
    const float ta = static_cast<float>(s) / static_cast<float>(segments);
    const float tb = static_cast<float>(s + 1) / static_cast<float>(segments);
    const float wa = (startWidth + (endWidth - startWidth) * ta) * 0.5f;
    const float wb = (startWidth + (endWidth - startWidth) * tb) * 0.5f;
    const Color ca = Color::Lerp(startColor, endColor, ta) * tint;
    const Color cb = Color::Lerp(startColor, endColor, tb) * tint;
    const int base = static_cast<int>(scratch_.size());
    scratch_.push_back({a - normal * wa, {ta, 0.0f}, ca});
    scratch_.push_back({b - normal * wb, {tb, 0.0f}, cb});
    scratch_.push_back({b + normal * wb, {tb, 1.0f}, cb});
    scratch_.push_back({a + normal * wa, {ta, 1.0f}, ca});
    // Two triangles share the diagonal from the first corner to the third; base shifts them to
    // this segment's four vertices.
    for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
  }
  Texture* texture = sharedMaterial ? sharedMaterial->mainTexture.get() : nullptr;
  list.Add(texture, toWorld, scratch_.data(), scratch_.size(), indices_.data(), indices_.size());
}

}  // namespace engine
