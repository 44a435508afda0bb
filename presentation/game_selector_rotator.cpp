/*
 * Feeds the wheel with turn angles in degrees, measured between directions from the rotator's
 * position to the point where the pointer's ray meets the cylinder. An accepted press stores its
 * direction and calls TouchStart on the wheel; while isTouched holds, Update passes on the turn
 * since the last frame and the turn since the press, and the release calls TouchEnd. A non-zero
 * swipeButtonDir on the wheel takes precedence over a touch and blocks new presses. Setup has to
 * come first, because without parentSelector neither presses nor updates do anything.
 */
#include "presentation/game_selector_rotator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/helpers.h"
#include "engine/render/camera.h"
#include "engine/input/input.h"
#include "engine/scene/layer_mask.h"
#include "engine/app/log.h"
#include "engine/input/physics.h"
#include "engine/text/text_mesh.h"
#include "engine/app/time.h"
#include "presentation/game_button.h"
#include "presentation/game_selector.h"

namespace brassmoor {
namespace {

// A missing root or marker logs a warning and yields the origin. With both markers missing the
// corners coincide, so IsInsideSelector is false everywhere and no touch starts.
glm::vec3 MarkerPosition(engine::Transform* root, const char* markerName) {
  engine::Transform* marker = root ? Helpers::GetTransformByName(root, markerName, true, true) : nullptr;
  if (!marker) {
    engine::Log::Warning(std::string("GameSelectorRotator: no ") + markerName);
    return glm::vec3(0.0f);
  }
  return marker->position();
}

}  // namespace

void GameSelectorRotator::Setup(GameSelector* selector) {
  parentSelector = selector;
  layerMask3d = engine::LayerMask::GetMask({"gameSelectorCylinder"});
  layerMask2d = engine::LayerMask::GetMask({"gameSelectorButtons"});
  engine::Transform* area = selector ? selector->transform().parent() : nullptr;
  topBorder = MarkerPosition(area, "marker_GameSelectorTop");
  btmBorder = MarkerPosition(area, "marker_GameSelectorBtm");
}

void GameSelectorRotator::OnPointerDown() {
  GameSelector* wheel = parentSelector.get();
  if (!on || !wheel || wheel->swipeButtonDir != 0 || !IsInsideSelector()) return;
  glm::vec3 h;
  if (!RaycastCylinder(h)) return;
  // Seeds the fallback of GetHitPoint3d, so a miss in the first Update gives this press's point
  // and not one from an earlier touch.
  lastHit_ = h;
  isTouched = true;
  startLookDir = currentLookDir = GetLookDir(h);
  startLookDirPerp = currentLookDirPerp = Perpendicular(startLookDir);
  wheel->TouchStart(nullptr);
}

void GameSelectorRotator::Update() {
  GameSelector* wheel = parentSelector.get();
  if (!wheel) return;
  if (wheel->swipeButtonDir != 0) {
    // Here lookAngle is accumulated, not measured: with a deltaTime of 0.02 and direction 1, each
    // frame adds 0.2.
    lookAngle += engine::Time::deltaTime * 10.0f * static_cast<float>(wheel->swipeButtonDir);
    wheel->UpdateSelector(lookAngle, 10.0f);
    return;
  }
  if (!isTouched) return;
  const glm::vec3 h = GetHitPoint3d();
  // The angle is taken against currentLookDir, so that field may move on to the new direction only
  // afterwards; updated first, it would make every turn zero.
  lookAngle = GetLookAngle(h);
  wheel->UpdateSelector(lookAngle, GetStartDiffAngle(h));
  currentLookDir = GetLookDir(h);
  currentLookDirPerp = Perpendicular(currentLookDir);
}

void GameSelectorRotator::OnPointerUp() {
  // Only a touch that OnPointerDown accepted ends here, so TouchEnd is not sent for a press that
  // was refused.
  if (!on || !isTouched) return;
  isTouched = false;
  if (GameSelector* wheel = parentSelector.get()) wheel->TouchEnd();
}

bool GameSelectorRotator::RaycastCylinder(glm::vec3& hitPoint) const {
  const GameSelector* wheel = parentSelector.get();
  const engine::Camera* cam = wheel ? wheel->cam.get() : nullptr;
  if (!cam) return false;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition()), 100.0f, layerMask3d, &hit))
    return false;
  hitPoint = hit.point;
  return true;
}

glm::vec3 GameSelectorRotator::GetHitPoint3d() {
  glm::vec3 h;
  if (RaycastCylinder(h)) lastHit_ = h;
  return lastHit_;
}

// Drops the component along the wheel's axis (x in portrait, y in landscape), so sliding along the
// axis does not turn the wheel.
glm::vec2 GameSelectorRotator::GetLookDir(const glm::vec3& point) const {
  const glm::vec3 p = transform().position();
  const glm::vec2 d = Helpers::IsPortrait() ? glm::vec2(point.z - p.z, point.y - p.y)
                                             : glm::vec2(point.z - p.z, point.x - p.x);
  if (engine::TextMesh* t = debugText2.get()) t->text = " lookDir = " + std::to_string(d.x) + ", " + std::to_string(d.y);
  return d;
}

float GameSelectorRotator::UnsignedAngle(glm::vec2 a, glm::vec2 b) {
  const float la = glm::length(a), lb = glm::length(b);
  if (la <= 0.0f || lb <= 0.0f) return 0.0f;
  // Rounding can push the quotient just past 1 or -1, where acos would return NaN.
  const float cosine = std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
  return glm::degrees(std::acos(cosine));
}

float GameSelectorRotator::GetLookAngle(const glm::vec3& point) {
  const glm::vec2 d = GetLookDir(point);
  const float a = UnsignedAngle(currentLookDir, d);
  lookDot = glm::dot(d, currentLookDirPerp);
  // The perpendicular gives the unsigned angle its sign. From direction (1, 0) the perpendicular
  // is (0, -1); a move to (1, 1) gives a dot product of -1 and so +45, a move to (1, -1) gives
  // -45.
  lookAngle = lookDot > 0.0f ? -a : a;
  if (engine::TextMesh* t = debugText.get()) t->text = " oLangle = " + std::to_string(lookAngle);
  return lookAngle;
}

float GameSelectorRotator::GetStartDiffAngle(const glm::vec3& point) const {
  const glm::vec2 d = GetLookDir(point);
  const float a = UnsignedAngle(startLookDir, d);
  return glm::dot(d, startLookDirPerp) > 0.0f ? -a : a;
}

bool GameSelectorRotator::IsInsideSelector() const {
  const GameSelector* wheel = parentSelector.get();
  const engine::Camera* cam = wheel ? wheel->cam.get() : nullptr;
  if (!cam) return false;
  const glm::vec2 mouse = engine::Input::mousePosition();
  const glm::vec3 w = cam->ScreenToWorldPoint({mouse.x, mouse.y, cam->nearClipPlane});
  // The comparisons are strict, so a point on the border counts as outside.
  return topBorder.x < w.x && w.x < btmBorder.x && btmBorder.y < w.y && w.y < topBorder.y;
}

void GameSelectorRotator::SetOn(bool isOn) {
  on = isOn;
  // Dropping the touch here also makes the later OnPointerUp return early, without a TouchEnd.
  if (!isOn) isTouched = false;
}

GameButton* GameSelectorRotator::GetHitGameButton2d() const {
  const GameSelector* wheel = parentSelector.get();
  const engine::Camera* cam = wheel ? wheel->cam.get() : nullptr;
  if (!cam) return nullptr;
  const glm::vec2 mouse = engine::Input::mousePosition();
  const glm::vec3 w = cam->ScreenToWorldPoint({mouse.x, mouse.y, cam->nearClipPlane});
  engine::BoxCollider2D* hit = engine::Physics2D::OverlapPoint({w.x, w.y}, layerMask2d);
  GameButton* button = hit ? hit->gameObject().GetComponent<GameButton>() : nullptr;
  engine::Log::Info(name() + " GetHitGameButton2d... " + (button ? button->name() : std::string("none")));
  return button;
}

}  // namespace brassmoor
