/*
 * Measures the room above the marker and sets the object's height from it, at the moment
 * adjustTime selects and, if asked, after size changes. Update only refreshes the read-outs.
 */
#include "presentation/set_variable_position.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "presentation/screen_orientation_manager.h"

namespace brassmoor {

void SetVariablePosition::Awake() {
  if (adjustTime == AdjustTime::WhenWoken) SetPostion();
}

void SetVariablePosition::OnEnable() {
  if (adjustTime == AdjustTime::WhenEnabled) SetPostion();
  if (updateOnWindowSizeChange)
    if (ScreenOrientationManager* som = ScreenOrientationManager::instance.get())
      som->RegisterOnSizeChanged(this, &SetVariablePosition::OnSizeChanged, 2);
}

void SetVariablePosition::Start() {
  if (adjustTime == AdjustTime::WhenStarted) SetPostion();
}

void SetVariablePosition::OnDisable() {
  if (ScreenOrientationManager* som = ScreenOrientationManager::instance.get())
    som->RemoveOnSizeChanged(this, &SetVariablePosition::OnSizeChanged, 2);
}

bool SetVariablePosition::Measure() {
  const engine::Camera* c = cam.get();
  const engine::GameObject* m = marker.get();
  if (!c || !m) return false;
  const float markerY = m->transform().position().y;
  // Takes the view's top as orthographicSize, which holds for a camera at height 0. With size 5
  // and the marker at -3, space is 8; a setPercent of 0.25 then places the object at -1.
  space = c->orthographicSize - markerY;
  dist = transform().position().y - markerY;
  percent = space != 0.0f ? dist / space : 0.0f;
  return true;
}

void SetVariablePosition::Update() { Measure(); }

void SetVariablePosition::SetPostion() {
  if (!Measure()) return;  // no camera or marker: left where it is
  if (minDist == 0.0f) minDist = maxDist != 0.0f ? maxDist : space * setPercent;
  if (maxDist == 0.0f) maxDist = space * setPercent;
  glm::vec3 p = transform().position();
  // std::clamp needs ordered bounds, so a minDist above maxDist is lowered to maxDist.
  p.y = marker->transform().position().y + std::clamp(space * setPercent, std::min(minDist, maxDist), maxDist);
  transform().SetPosition(p);
  Measure();
}

}  // namespace brassmoor
