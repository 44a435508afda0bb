/*
 * Drives a flash from two clocks: gesamtTime moves the colour across the whole flash, while
 * waitTime and blendTime step the alpha through status 0, 1 and 2. OnEnable resets both, so each
 * switching-on plays from the start.
 */
#include "presentation/blend_me.h"

#include <algorithm>

#include "engine/app/time.h"
#include "engine/canvas/image.h"

namespace brassmoor {

void BlendMe::Init(const engine::Color& start, const engine::Color& end) {
  startColor = start;
  endColor = end;
  gameObject().SetActive(true);
}

void BlendMe::OnEnable() {
  if (!image) image = gameObject().GetComponent<engine::Image>();
  blendTime = waitTime = gesamtTime = 0.0f;
  status = 0;
  maxWaitTime = blendIn;
  maxGesamtTime = blendIn + maxBlendTime + blendOut;
  if (engine::Image* img = image.get()) img->color.a = 0.0f;
}

void BlendMe::Update() {
  const float dt = engine::Time::deltaTime;
  gesamtTime += dt;
  // A total length of zero jumps to the end colour instead of dividing by zero.
  const float f = gesamtTime >= maxGesamtTime || maxGesamtTime <= 0.0f ? 1.0f : gesamtTime / maxGesamtTime;
  engine::Color color = engine::Color::Lerp(startColor, endColor, f);

  float alpha = maxFactor;
  if (status == 0 || status == 2) {
    waitTime += dt;
    float t = maxWaitTime > 0.0f ? std::min(1.0f, waitTime / maxWaitTime) : 1.0f;
    const int phase = status;
    bool finished = false;
    if (waitTime >= maxWaitTime) {
      t = 1.0f;
      waitTime = 0.0f;
      // Prepares the limit for the fade-out, the next phase that uses waitTime.
      maxWaitTime = blendOut;
      ++status;
      finished = phase == 2;
    }
    const float u = 1.0f - t;
    // Cubic easing: halfway, at t = 0.5, both fades give 1 - 0.125 = 0.875 of the peak.
    factor = phase == 0 ? 1.0f - u * u * u : 1.0f - t * t * t;
    alpha = factor * maxFactor;
    color.a = alpha;
    if (engine::Image* img = image.get()) img->color = color;
    if (finished) gameObject().SetActive(false);
    return;
  }
  // Holding at the peak.
  blendTime += dt;
  if (blendTime >= maxBlendTime) {
    status = 2;
    blendTime = 0.0f;
    waitTime = 0.0f;
  }
  color.a = alpha;
  if (engine::Image* img = image.get()) img->color = color;
}

}  // namespace brassmoor
