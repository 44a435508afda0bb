#pragma once
// Fits the portrait game wheel (its title, reel, tiles and frame) into the room
// the view leaves between the top band (header, reward countdown, button bar)
// and the hint line at the bottom. Tall windows have room for the wheel at its
// authored size and place; wider ones are shorter in world units, so the wheel
// moves down and, when that is not enough, shrinks, never under the top band.
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace content {

class FitWheelToRoom : public engine::Component {
 public:
  engine::Ref<engine::Camera> camera;
  // A child that keeps its size and place on screen (the hint at the bottom
  // edge): it goes and comes with the wheel, but does not move or shrink with it.
  engine::Ref<engine::GameObject> hint;
  float roomTop = 4.8f;      // how far below the view's top edge the wheel's room begins
  float roomBottom = 0.8f;   // how far above the view's bottom edge it ends
  float maxHalfHeight = 0.0f;  // the supported window's half-height: the edge-fitted parts stop there
  float authoredY = 0.0f;    // the wheel's centre where there is room
  float spanTop = 8.0f, spanBottom = -8.0f;  // the wheel's extent at scale 1, from its centre

  void Start() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void Fit();

 private:
  float fittedHalf_ = -1.0f;
};

}  // namespace content
