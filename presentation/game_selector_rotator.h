#pragma once
// The touch surface of the game selector wheel, on the wheel's cylinder (the
// rotator's first child): turns pointer input into wheel turns by measuring how
// far the finger moved around the wheel axis each frame.
#include <glm/glm.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class TextMesh;
}

namespace brassmoor {

class GameButton;
class GameSelector;

class GameSelectorRotator : public engine::Component {
 public:
  bool on = true;
  engine::Ref<engine::TextMesh> debugText, debugText2;  // scene, optional
  int layerMask3d = 0;  // "gameSelectorCylinder"
  engine::Ref<GameSelector> parentSelector;
  glm::vec3 topBorder{0.0f}, btmBorder{0.0f};  // upper-left and lower-right corner of the touch area
  int layerMask2d = 0;  // "gameSelectorButtons"
  bool isTouched = false;
  glm::vec2 startLookDir{0.0f}, startLookDirPerp{1.0f, 1.0f};
  glm::vec2 currentLookDirPerp{1.0f, 1.0f}, currentLookDir{0.0f};
  float lookAngle = 0.0f;
  float lookDot = 0.0f;

  void Setup(GameSelector* selector);
  void Update() override;
  // A surface put away mid-touch never hears that release: it drops the touch.
  void OnDisable() override { isTouched = false; }
  void OnPointerDown() override;
  void OnPointerUp() override;

  // Where the pointer's ray meets the cylinder. A ray that misses gives the
  // last point that hit, so a finger that slips off the wheel turns nothing.
  glm::vec3 GetHitPoint3d();
  // The same without the fallback: false on a miss.
  bool RaycastCylinder(glm::vec3& hitPoint) const;
  glm::vec2 GetLookDir(const glm::vec3& point) const;
  float GetLookAngle(const glm::vec3& point);
  float GetStartDiffAngle(const glm::vec3& point) const;
  bool IsInsideSelector() const;
  void SetOn(bool isOn);
  GameButton* GetHitGameButton2d() const;

  // The unsigned angle in degrees (0..180) between two directions; 0 when either is zero.
  static float UnsignedAngle(glm::vec2 a, glm::vec2 b);
  static glm::vec2 Perpendicular(glm::vec2 d) { return {d.y, -d.x}; }

 private:
  glm::vec3 lastHit_{0.0f};
};

}  // namespace brassmoor
