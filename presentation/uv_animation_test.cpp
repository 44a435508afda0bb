/*
 * Start works out where the strip begins, and LateUpdate then lowers the x offset by rate times
 * frame time and hands it to the material. While the renderer is disabled the offset stands still.
 */
#include "presentation/uv_animation_test.h"

#include "engine/app/log.h"
#include "engine/app/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace brassmoor {

void UVAnimationTest::Start() {
  if (idFromParent) {
    const engine::Transform* parent = transform().parent();
    const std::string& parentName = parent ? parent->gameObject().name : std::string();
    const char last = parentName.empty() ? '\0' : parentName.back();
    if (last >= '0' && last <= '9') {
      // Names count from 1 and ids from 0: "strip3" gives id 2, which at idOffset 0.1 shifts the
      // start by 0.2.
      id = last - '0' - 1;
    } else {
      engine::Log::Warning(name() + " UVAnimationTest: the parent's name ends in no digit; id 0");
      id = 0;
    }
  }
  if (offsetById) uvOffset.x += idOffset * static_cast<float>(id);
}

void UVAnimationTest::LateUpdate() {
  auto* renderer = gameObject().GetComponent<engine::Renderer>();
  if (!renderer || !renderer->enabled()) return;
  if (materialIndex != 0) return;  // a renderer here has one material
  uvOffset.x -= uvAnimationRate.x * engine::Time::deltaTime;
  if (uvOffset.x < 0.0f) uvOffset.x = 2.0f;
  renderer->material().SetTextureOffset(textureName, uvOffset);
}

}  // namespace brassmoor
