/*
 * Lists the active cameras in drawing order and converts points between world, viewport and screen
 * space. A world point goes through the view and projection matrices to a 0..1 viewport position,
 * and pixelRect turns that into pixels; the way back starts from a pixel and a distance. Matrices
 * and rectangles are worked out from the public fields at each call, so a changed field takes
 * effect at once.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene.h"
#include "engine/app/screen.h"

namespace engine {

// The stable sorts keep cameras of equal depth in the order the scene visits them. Depth ascends
// within each of the two groups, not across the whole result.
std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> screen;
  std::vector<Camera*> textures;
  if (Scene* scene = Scene::Current()) {
    scene->ForEachActive<Camera>([&](Camera& c) { (c.targetTexture ? textures : screen).push_back(&c); });
  }
  auto byDepth = [](const Camera* a, const Camera* b) { return a->depth < b->depth; };
  std::stable_sort(screen.begin(), screen.end(), byDepth);
  std::stable_sort(textures.begin(), textures.end(), byDepth);
  screen.insert(screen.end(), textures.begin(), textures.end());
  return screen;
}

// A tagged camera wins even when it draws into a texture, but the fallback must draw to the
// screen. The result is null when the only cameras are untagged ones with a target texture.
Camera* Camera::main() {
  Camera* fallback = nullptr;
  for (Camera* c : allCameras()) {
    if (c->gameObject().tag == "MainCamera") return c;
    if (!fallback && !c->targetTexture) fallback = c;
  }
  return fallback;
}

glm::vec2 Camera::targetSize() const {
  if (targetTexture) return {static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect Camera::pixelRect() const {
  // The viewport is clipped to the target, as a window onto it.
  const float x0 = std::clamp(rect.x, 0.0f, 1.0f);
  const float y0 = std::clamp(rect.y, 0.0f, 1.0f);
  // The far edge is clamped, not the width, so whatever lies outside the target is cut off: x =
  // -0.25 with width 0.5 gives edges 0 and 0.25, which is 200 of 800 pixels.
  const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f);
  const float y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
  const glm::vec2 size = targetSize();
  return {x0 * size.x, y0 * size.y, (x1 - x0) * size.x, (y1 - y0) * size.y};
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  // A viewport without height gets a ratio of 1, which avoids a division by zero.
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
  // The camera's own scale does not change what it sees.
  const Transform& t = transform();
  const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
  const float a = aspect();
  const float nearZ = nearClipPlane;
  const float farZ = std::max(farClipPlane, nearZ + 1e-4f);
  if (orthographic) {
    const float h = orthographicSize;
    return glm::orthoLH_ZO(-h * a, h * a, -h, h, nearZ, farZ);
  }
  // A perspective projection needs a near plane above zero, so it is raised to 1e-4 at least. The
  // orthographic branch takes the near plane as it is.
  return glm::perspectiveLH_ZO(glm::radians(fieldOfView), a, std::max(nearZ, 1e-4f), farZ);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
  const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = projectionMatrix() * view;
  // Keeps the division finite for a point in the camera's own plane. In perspective a point behind
  // the camera has a negative w and comes out mirrored, so callers must check that the returned z
  // is positive.
  const float w = std::abs(clip.w) > 1e-7f ? clip.w : 1e-7f;
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  const glm::vec3 v = WorldToViewportPoint(world);
  const Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
  const float nx = viewport.x * 2.0f - 1.0f;
  const float ny = viewport.y * 2.0f - 1.0f;
  const float z = viewport.z;
  float halfH = orthographicSize;
  // A perspective view widens with distance: at 60 degrees and z = 10 half its height is 10 *
  // tan(30°), about 5.77. An orthographic view has the same height at every z.
  if (!orthographic) halfH = z * std::tan(glm::radians(fieldOfView) * 0.5f);
  const glm::vec3 view(nx * halfH * aspect(), ny * halfH, z);
  return glm::vec3(glm::inverse(worldToCameraMatrix()) * glm::vec4(view, 1.0f));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  const Rect r = pixelRect();
  const float vx = r.width > 0.0f ? (screen.x - r.x) / r.width : 0.0f;
  const float vy = r.height > 0.0f ? (screen.y - r.y) / r.height : 0.0f;
  return ViewportToWorldPoint({vx, vy, screen.z});
}

bool Camera::Render() {
  RenderDevice* device = RenderDevice::Acquire();
  if (!device) return false;
  device->RenderCamera(*this);
  return true;
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPixels) const {
  const glm::vec3 nearPoint = ScreenToWorldPoint({screenPixels, nearClipPlane});
  if (orthographic) return {nearPoint, transform().forward()};
  // The far point lies at least one unit beyond the near one, so the difference has a length to
  // normalise.
  const glm::vec3 farPoint = ScreenToWorldPoint({screenPixels, std::max(farClipPlane, nearClipPlane + 1.0f)});
  return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

}  // namespace engine
