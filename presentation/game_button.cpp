#include "presentation/game_button.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/input/box_collider_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/app/time.h"
#include "presentation/game_selector.h"
#include "presentation/game_selector_rotator.h"

namespace brassmoor {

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
  const float f = std::clamp(distanceFactor, 0.0f, 1.0f);
  transform().localScale = glm::vec3(minScale + (maxScale - minScale) * (1.0f - f));
}

void GameButton::SetTouch(bool isTouched) {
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

void GameButton::Update() {
  if (gameState != FADE_OUT) return;
  stateTime += engine::Time::deltaTime;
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
  if (selector->isTouched() || state == GameSelector::GameSelectorState::SPIN ||
      state == GameSelector::GameSelectorState::MoveTo)
    UpdateButton();
}

}  // namespace brassmoor
