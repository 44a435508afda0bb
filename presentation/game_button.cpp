/*
 * Derives a tile's look from where it stands on the wheel. UpdateButton turns the tile's depth
 * relative to the wheel's axle into distanceFactor, and the tint, the scale and the selector's
 * choice of the front tile all follow from that one cached number. It must therefore run after
 * each turn of the wheel: LateUpdate sees to it while the wheel moves, the selector when it comes
 * to rest. CoversScreenPoint is the separate hit test for taps.
 */
#include "presentation/game_button.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/input/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/app/time.h"
#include "presentation/game_selector.h"
#include "presentation/game_selector_rotator.h"

namespace brassmoor {
namespace {

// Below this alpha a faded tile is too faint to make out.
constexpr float kMinVisibleAlpha = 0.1f;

// Positive when b points counter-clockwise from a, negative when clockwise, 0 when they are
// parallel.
float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

void GameButton::Awake() {
  // The last direct child of that name holds the picture.
  background.reset();
  for (engine::Transform* child : transform().children())
    if (child->name() == "background") background = &child->gameObject();
}

void GameButton::Init(int newId, const std::string& gameName, GameSelector* selector,
                      std::shared_ptr<engine::Sprite> sprite) {
  id = newId;
  gameObject().name = gameName;
  gameSelector = selector;
  if (selector) currentColor = selector->defaultColor;
  // Without a sprite sr is not set here; while it is empty, SetColor and SetScale leave the tile
  // alone and CoversScreenPoint reports no hit.
  if (!sprite) return;
  if (engine::GameObject* bg = background.get()) sr = bg->GetComponent<engine::SpriteRenderer>();
  if (engine::SpriteRenderer* picture = sr.get()) picture->sprite = sprite;
  if (auto* collider = gameObject().GetComponent<engine::BoxCollider2D>()) collider->size = sprite->size();
}

float GameButton::UpdateButton() {
  GameSelector* selector = gameSelector.get();
  engine::Transform* rotator = transform().parent();
  if (!selector || !rotator) return distanceFactor;
  const float radius = std::abs(selector->touchCenter);
  const float rotatorZ = rotator->position().z, tileZ = transform().position().z;
  const float c = radius > 0.0f ? std::clamp((rotatorZ - tileZ) / radius, 0.0f, 1.0f) : 0.0f;
  // c is 1 at the front and 0 at the side, and the cube makes the fade steep: a tile 15 degrees
  // off the front gets about 0.1, one at 60 degrees (c = 0.5) already 0.875.
  distanceFactor = 1.0f - c * c * c;
  if (tileZ < rotatorZ) {
    if (engine::GameObject* bg = background.get()) bg->SetActive(true);
    SetColor();
    SetScale();
    FaceLookAtPos();
  } else if (engine::GameObject* bg = background.get()) {
    bg->SetActive(false);  // the back half of the wheel is not drawn
  }
  return distanceFactor;
}

void GameButton::FaceLookAtPos() {
  const GameSelector* selector = gameSelector.get();
  if (!selector) return;
  const glm::vec3 direction = selector->lookAtPos - transform().position();
  // Normalising a zero vector would give a rotation full of NaN.
  if (glm::dot(direction, direction) < 1e-12f) return;
  transform().SetRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f)));
}

void GameButton::SetColor() {
  // A tile without a picture keeps its look.
  engine::SpriteRenderer* picture = sr.get();
  const GameSelector* selector = gameSelector.get();
  if (!picture || !selector) return;
  picture->color = engine::Color::Lerp(currentColor, selector->fadeColor, distanceFactor);
}

void GameButton::SetScale() {
  if (!sr) return;
  // distanceFactor starts at 99999, so it is clamped before use. At 0.875 the default scales give
  // 0.9 + 0.1 * 0.125 = 0.9125.
  const float f = std::clamp(distanceFactor, 0.0f, 1.0f);
  transform().localScale = glm::vec3(minScale + (maxScale - minScale) * (1.0f - f));
}

void GameButton::SetTouch(bool isTouched) {
  // A second touch during the flash does not restart it.
  if (!isTouched || gameState == FADE_OUT) return;
  if (const GameSelector* selector = gameSelector.get()) currentColor = selector->selectColor;
  SetColor();
  gameState = FADE_OUT;
  stateTime = 0.0f;
}

void GameButton::SetFreeze(bool freeze) {
  if (auto* collider = gameObject().GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(!freeze);
}

std::shared_ptr<engine::Sprite> GameButton::GetLogo() const {
  const engine::SpriteRenderer* picture = sr.get();
  return picture ? picture->sprite : nullptr;
}

bool GameButton::CoversScreenPoint(const engine::Camera& cam, glm::vec2 point, float& depth) const {
  const engine::SpriteRenderer* picture = sr.get();
  if (!picture || !picture->sprite || !picture->enabled() || !picture->gameObject().activeInHierarchy() ||
      picture->color.a < kMinVisibleAlpha)
    return false;
  glm::vec2 lo, hi;
  picture->LocalBox(lo, hi);
  const glm::mat4 toWorld = picture->transform().localToWorldMatrix();
  // The corners run round the rectangle in order, which the edge test below relies on.
  const glm::vec2 local[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
  glm::vec2 corner[4];
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 s = cam.WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(local[i], 0.0f, 1.0f)));
    corner[i] = {s.x, s.y};
  }
  // A picture seen edge-on covers nothing.
  if (std::abs(Cross(corner[2] - corner[0], corner[3] - corner[1])) < 1e-3f) return false;
  // Inside a convex quad: on the same side of all four edges, whichever way round they run.
  bool anyLeft = false, anyRight = false;
  for (int i = 0; i < 4; ++i) {
    // For a square from (0,0) to (10,10), the point (5,5) gives four positive sides and is inside;
    // (12,5) gives a negative one at the right edge and is outside. A point exactly on an edge
    // gives 0 and counts as covered.
    const float side = Cross(corner[(i + 1) % 4] - corner[i], point - corner[i]);
    anyLeft |= side > 0.0f;
    anyRight |= side < 0.0f;
  }
  if (anyLeft && anyRight) return false;
  depth = cam.WorldToScreenPoint(picture->bounds().center).z;
  return true;
}

void GameButton::Update() {
  if (gameState != FADE_OUT) return;
  stateTime += engine::Time::deltaTime;
  // Stays 1 on the last step, so the flash ends on exactly the default colour however long the
  // frame was.
  float ratio = 1.0f;
  if (stateTime >= maxFadeTime)
    gameState = NOTHING;
  else
    ratio = stateTime / maxFadeTime;
  if (const GameSelector* selector = gameSelector.get())
    currentColor = engine::Color::Lerp(selector->selectColor, selector->defaultColor, ratio);
}

void GameButton::LateUpdate() {
  const GameSelector* selector = gameSelector.get();
  if (!selector) return;
  const auto state = selector->gameSelectorState();
  // In the other states the wheel stands still and the last look holds; code that turns it there,
  // such as the selector's SnapTo, updates the tiles itself.
  if (selector->isTouched() || state == GameSelector::GameSelectorState::SPIN ||
      state == GameSelector::GameSelectorState::MoveTo)
    UpdateButton();
}

}  // namespace brassmoor
