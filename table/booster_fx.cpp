/*
 * Plays a two-part flash: each enabling clears the clock and takes the button's colour, then
 * Update raises the overlay's alpha, lowers it again and switches the object off.
 */
#include "table/booster_fx.h"

#include "core/easing.h"
#include "core/helpers.h"
#include "engine/app/time.h"
#include "engine/render/sprite_renderer.h"

namespace brassmoor {

void BoosterFX::OnEnable() {
  if (!background)
    if (engine::Transform* parent = transform().parent())
      if (engine::Transform* b = Helpers::GetTransformByName(parent, "background", true, false))
        background = b->gameObject().GetComponent<engine::SpriteRenderer>();
  if (!fxBackground)
    if (engine::Transform* f = Helpers::GetTransformByName(&transform(), "fxBg", true, false))
      fxBackground = f->gameObject().GetComponent<engine::SpriteRenderer>();
  maxFlashTime = _maxFlashTime * 0.5f;
  endColor = background ? background->color : engine::Color::White();
  endColor.a = 0.0f;
  SetAlpha(0.0f);
  count = 0;
  flashTime = 0.0f;
}

void BoosterFX::Update() {
  flashTime += engine::Time::deltaTime;
  if (maxFlashTime > 0.0f && flashTime < maxFlashTime) {
    const float t = flashTime / maxFlashTime;
    // The second half feeds 1 - t into the same easing, so the fall mirrors the rise: at 0.325 s
    // of a 0.65 s half both give 0.5 to the easing.
    SetAlpha(maxAlpha * Easing::OutQuadratic(count == 0 ? t : 1.0f - t));
    return;
  }
  if (count == 0) {
    count = 1;
    flashTime = 0.0f;
    SetAlpha(maxAlpha);
  } else {
    gameObject().SetActive(false);
  }
}

void BoosterFX::SetAlpha(float alpha) {
  if (engine::SpriteRenderer* fx = fxBackground.get()) {
    fx->color = endColor;
    fx->color.a = alpha;
  }
}

}  // namespace brassmoor
