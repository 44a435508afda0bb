/*
 * Swings the sprite's alpha between 0.1 and 1.0 until showTime has passed, then deactivates its
 * object.
 */
#include "content/blink_off.h"

#include <cmath>

#include "engine/app/time.h"
#include "engine/render/sprite_renderer.h"

namespace content {

// Restarts the time, so the hint can be shown again.
void BlinkOff::OnEnable() { shown_ = 0.0f; }

void BlinkOff::Update() {
  shown_ += engine::Time::deltaTime;
  if (auto* r = gameObject().GetComponent<engine::SpriteRenderer>())
    r->color.a = 0.55f + 0.45f * std::cos(shown_ * 12.0f);
  if (shown_ >= showTime) gameObject().SetActive(false);
}

}  // namespace content
