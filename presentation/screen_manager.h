#pragma once
// Fits the stage to the screen. On an object with a camera it sets the camera's
// zoom from the screen's aspect: inside the orientation's aspect range a
// narrower screen shows a little more height, so the authored width always fits;
// outside it the camera shows a window of the nearest supported aspect with
// scene around it. On an object without a camera it keeps the object at its
// authored distance from chosen edges of the reference camera's view.
// Cameras refit at size-change priority 0, other objects at priority 1.
#include <array>

#include <glm/glm.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
class TextMesh;
}  // namespace engine

namespace brassmoor {

class ScreenManager : public engine::Component {
 public:
  // On a camera object its own camera; elsewhere the reference camera (scene).
  engine::Ref<engine::Camera> camera;
  float maxOffset = 5.0f;  // extra half-height shown at the minimum aspect
  float minAspect = 0.56f;
  float maxAspect = 0.75f;
  bool alignTop = false, alignBottom = false, alignLeft = false, alignRight = false;
  float originalWidth = 768.0f;
  float originalHeight = 1024.0f;
  float originalAspect = 0.75f;
  float startOrthoSize = 0.0f;
  float startHorizontalOrthoSize = 0.0f;
  glm::vec3 startPos{0.0f};
  std::array<float, 4> borderDistanceList{};  // top, right, bottom, left
  float camAspect_clamped = 0.0f;
  float scaleFactor = 0.0f;
  float factor = 0.0f;
  float offset = 0.0f;
  float newOrthoSize = 0.0f;
  float newAspect = 0.0f;
  float newHorizontalOrthoSize = 0.0f;
  float orthoSizeScaleFactor = 1.0f;
  engine::Ref<ScreenManager> parentSM;
  int maxWidth = 0, maxHeight = 0;
  float realAspect = 0.0f;
  glm::vec2 windowSize{0.0f};
  engine::Ref<engine::TextMesh> debugTxt;
  bool setupDone = false;

  void OnEnable() override;
  void OnDisable() override;

  void OnSizeChanged() { Init(false); }
  void Setup();
  void Init(bool fit = false);
  void UpdateDebugText();

  // This object carries the camera it fits.
  bool isCameraObject() const;

 private:
  void CameraSetup();
  void NonCameraSetup();
  void CameraInit();
  void NonCameraInit();
};

}  // namespace brassmoor
