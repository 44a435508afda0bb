#pragma once
// One tile of the game selector wheel: shows its game's picture, fades and
// shrinks as it turns away from the front, faces the viewer, and flashes when
// chosen. The tile object's name is its game's name.
#include <memory>
#include <string>

#include "engine/scene/geometry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace brassmoor {

class GameSelector;

class GameButton : public engine::Component {
 public:
  static constexpr int NOTHING = 0;
  static constexpr int FADE_OUT = 1;

  int id = 0;
  float minScale = 0.9f;
  float maxScale = 1.0f;
  float distanceFactor = 99999.0f;  // 0 at the front, 1 at the side and behind
  engine::Color currentColor = engine::Color::White();
  engine::Ref<engine::SpriteRenderer> sr;
  engine::Ref<engine::GameObject> background;  // the child that holds the picture
  engine::Ref<GameSelector> gameSelector;
  int gameState = NOTHING;
  float stateTime = 0.0f;
  float maxFadeTime = 0.25f;

  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  void Init(int newId, const std::string& gameName, GameSelector* selector, std::shared_ptr<engine::Sprite> sprite);
  float UpdateButton();
  void SetColor();
  void SetScale();
  void SetTouch(bool isTouched);
  void SetFreeze(bool freeze);
  float GetDistanceFactor() const { return distanceFactor; }
  std::shared_ptr<engine::Sprite> GetLogo() const;
  // Whether the tile's picture, as `cam` shows it, covers a screen point (pixels,
  // origin bottom left). `depth` gets the picture's distance from the camera:
  // the nearer of two overlapping pictures is drawn over the other. A tile too
  // faint to make out, or on the hidden back half, covers nothing.
  bool CoversScreenPoint(const engine::Camera& cam, glm::vec2 point, float& depth) const;

 private:
  void FaceLookAtPos();
};

}  // namespace brassmoor
