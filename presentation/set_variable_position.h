#pragma once
// Places its object at a share of the free height above a marker: the room
// between the marker and the top of the camera's view, times `setPercent`,
// kept between `minDist` and `maxDist`. A distance left at 0 is filled from
// the first placement and kept for later ones.
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}

namespace brassmoor {

class SetVariablePosition : public engine::Component {
 public:
  enum class AdjustTime : int32_t { WhenEnabled = 0, WhenWoken = 1, WhenStarted = 2 };

  AdjustTime adjustTime = AdjustTime::WhenStarted;
  engine::Ref<engine::GameObject> marker;
  engine::Ref<engine::Camera> cam;
  float setPercent = 0.0f, minDist = 0.0f, maxDist = 0.0f;
  bool updateOnWindowSizeChange = false;
  float space = 0.0f, dist = 0.0f, percent = 0.0f;  // read-outs

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;
  void SetPostion();
  void OnSizeChanged() { SetPostion(); }

 private:
  bool Measure();
};

}  // namespace brassmoor
