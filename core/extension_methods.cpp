/*
 * Derives a text mesh's font and character size from the screen height and the camera's
 * orthographic size. A missing mesh or camera, or a size of 0 or less, changes nothing.
 */
#include "core/extension_methods.h"

#include "engine/render/camera.h"
#include "engine/app/screen.h"
#include "engine/text/text_mesh.h"

namespace brassmoor {

void ExtensionMethods::UpdatePixelSize(engine::TextMesh* tm, const engine::Camera* cam) {
  if (!tm || !cam || cam->orthographicSize <= 0.0f) return;
  // At height 800 and orthographic size 5, ppu is 80; a text 0.5 units high gets font size 40 and,
  // at scale 1, character size 0.125.
  const float ppu = static_cast<float>(engine::Screen::height()) / (2.0f * cam->orthographicSize);
  tm->fontSize = static_cast<int>(ppu * tm->bounds().size().y);
  // A flattened text (scale 0) divides by 0.01 instead of by nothing.
  const float lossyY = tm->transform().lossyScale().y;
  const float scaleY = lossyY == 0.0f ? 0.01f : lossyY;
  tm->characterSize = (100.0f / ppu) * 0.1f / scaleY;
}

}  // namespace brassmoor
