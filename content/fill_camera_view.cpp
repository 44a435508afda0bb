/*
 * Derives the scale from the camera's full height, twice its orthographic size, plus 4% to overlap
 * the edges.
 */
#include "content/fill_camera_view.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace content {

void FillCameraView::Fit() {
  const engine::Camera* cam = camera.get();
  if (!cam || baseSize.x <= 0.0f || baseSize.y <= 0.0f) return;
  const float h = 2.0f * cam->orthographicSize * 1.04f;
  const float w = h * cam->aspect();
  glm::vec3 scale(w / baseSize.x, h / baseSize.y, 1.0f);
  // The larger factor covers both axes; the picture overhangs on the other.
  if (keepAspect) scale.x = scale.y = std::max(scale.x, scale.y);
  if (transform().localScale != scale) transform().localScale = scale;
}

}  // namespace content
