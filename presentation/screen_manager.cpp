/*
 * Fits a camera's view to the screen's aspect and keeps other objects at their distance from the
 * view's edges. Setup records the start values once, and Init repeats the fit on later enables. On
 * a camera object CameraInit works out the view size; on any other object NonCameraInit copies
 * those results from the ScreenManager on its `camera` and moves the object along its aligned
 * edges. Each fit starts from the recorded values, so repeated fits don't drift.
 */
#include "presentation/screen_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/helpers.h"
#include "engine/render/camera.h"
#include "engine/app/log.h"
#include "engine/app/screen.h"
#include "engine/text/text_mesh.h"
#include "presentation/screen_orientation_manager.h"

namespace brassmoor {

bool ScreenManager::isCameraObject() const { return gameObject().GetComponent<engine::Camera>() != nullptr; }

void ScreenManager::OnEnable() {
  // Cameras register with 0 and other objects with 1; the others copy the camera's results, so the
  // camera's fit has to come first.
  if (ScreenOrientationManager* som = ScreenOrientationManager::instance.get())
    som->RegisterOnSizeChanged(this, &ScreenManager::OnSizeChanged, isCameraObject() ? 0 : 1);
  if (!setupDone)
    Setup();
  else
    Init(false);
}

void ScreenManager::OnDisable() {
  if (ScreenOrientationManager* som = ScreenOrientationManager::instance.get())
    som->RemoveOnSizeChanged(this, &ScreenManager::OnSizeChanged);
}

void ScreenManager::Setup() {
  if (setupDone) return;
  if (isCameraObject()) {
    if (!camera) camera = gameObject().GetComponent<engine::Camera>();
    CameraSetup();
  } else {
    NonCameraSetup();
  }
  // Set before Init, which calls Setup while the flag is false.
  setupDone = true;
  Init(false);
}

void ScreenManager::Init(bool /*fit*/) {
  if (!setupDone) {
    Setup();
    return;
  }
  if (isCameraObject())
    CameraInit();
  else
    NonCameraInit();
}

// ---------------------------------------------------------------- cameras

void ScreenManager::CameraSetup() {
  // Taken before CameraInit changes the camera; a later reading would use an already fitted view
  // as the base.
  originalAspect = originalWidth / originalHeight;
  startOrthoSize = camera ? camera->orthographicSize : 0.0f;
  startHorizontalOrthoSize = originalWidth / (originalHeight / startOrthoSize);
  startPos = transform().position();
}

void ScreenManager::CameraInit() {
  engine::Camera* cam = camera.get();
  if (!cam) return;
  const float lo = minAspect, hi = maxAspect;
  const float s = startOrthoSize, m = maxOffset;
  const float screenW = static_cast<float>(Helpers::screenWidth());
  const float screenH = static_cast<float>(Helpers::screenHeight());

  realAspect = Helpers::GetCameraAspect(cam);
  camAspect_clamped = std::clamp(realAspect, lo, hi);
  // 0 at the narrowest supported aspect and 1 at the widest: with limits 1.5 and 2, an aspect of
  // 1.75 gives 0.5. Limits that leave no range give 1.
  const float f = hi > lo ? (realAspect - lo) / (hi - lo) : 1.0f;
  scaleFactor = factor = f;

  if (realAspect >= lo && realAspect <= hi) {
    // Narrower screens see more height: with s = 5, m = 1 and f = 0.5 the offset is 0.5 and the
    // size 5.5.
    offset = (1.0f - f) * m;
    newOrthoSize = s + offset;
    newHorizontalOrthoSize = screenH > 0.0f ? screenW / (screenH / newOrthoSize) : 0.0f;
    windowSize = {2.0f * newHorizontalOrthoSize, 2.0f * newOrthoSize};
  } else {
    // The supported window is measured in the screen's own pixels, not in the
    // sizes the utilities swap while an orientation change is pending: those
    // would show a window narrower than the screen and cut the stage's edges.
    const float rawW = static_cast<float>(engine::Screen::width());
    const float rawH = static_cast<float>(engine::Screen::height());
    const float a = realAspect < lo ? lo : hi;
    if (f > 1.0f) {  // too wide
      // At a limit of 2, a 2400 × 1000 screen gets a window of 2000 × 1000.
      maxWidth = static_cast<int>(a * rawH);
      maxHeight = static_cast<int>(static_cast<float>(maxWidth) / a);
    } else {  // too tall
      maxHeight = static_cast<int>(rawW / a);
      maxWidth = static_cast<int>(a * static_cast<float>(maxHeight));
    }
    if (maxWidth == 0 || maxHeight == 0) {
      // A screen without size: nothing sensible to fit to.
      engine::Log::Warning(name() + " h w = 0");
      return;
    }
    if (factor > 1.0f) {
      scaleFactor = 1.0f;
      offset = 0.0f;
      newOrthoSize = s;
      windowSize = {2.0f * s * hi, 2.0f * s};
    } else {
      const float heightDiff = rawH / static_cast<float>(maxHeight);
      scaleFactor = std::fabs(f);
      // Enlarges the view until the supported window fills the screen's width: with lo = 1.5, s =
      // 5 and m = 1, a 900 × 1000 screen has maxHeight 600, so the size is 6 × 1000 / 600 = 10 and
      // the window 18 × 12.
      newOrthoSize = (s + m) * heightDiff;
      offset = newOrthoSize - s;
      windowSize = {2.0f * (s + m) * lo, 2.0f * (s + m)};
    }
    newHorizontalOrthoSize = static_cast<float>(maxWidth) / (static_cast<float>(maxHeight) / newOrthoSize);
  }
  orthoSizeScaleFactor = s > 0.0f ? newOrthoSize / s : 1.0f;
  newAspect = Helpers::GetCameraAspect(cam);
  if (debugTxt) UpdateDebugText();

  if (cam->orthographic) {
    cam->orthographicSize = newOrthoSize;
  } else {
    // From the start place, so repeated fits land on the same spot.
    transform().SetPosition(startPos - transform().forward() * offset);
  }
}

// ---------------------------------------------------------------- other objects

void ScreenManager::NonCameraSetup() {
  ScreenManager* ref = camera ? camera->gameObject().GetComponent<ScreenManager>() : nullptr;
  if (ref && ref != this) {
    // The camera's start values must exist before they are copied, whichever object is enabled
    // first; Setup returns at once when already done.
    ref->Setup();
    maxAspect = ref->maxAspect;
    minAspect = ref->minAspect;
    maxOffset = ref->maxOffset;
    originalWidth = ref->originalWidth;
    originalHeight = ref->originalHeight;
    originalAspect = ref->originalAspect;
    startOrthoSize = ref->startOrthoSize;
    startHorizontalOrthoSize = ref->startHorizontalOrthoSize;
    parentSM = ref;
  } else {
    parentSM = this;
  }
  startPos = transform().position();
  const glm::vec3 p = parentSM->startPos;
  const float s = startOrthoSize, r = originalAspect;
  // Offsets from the object to the view's top, right, bottom and left edges at the start. With the
  // camera at y = 0, s = 5 and the object at y = -4, the bottom entry is 0 - 5 + 4 = -1.
  borderDistanceList[0] = p.y + s - startPos.y;
  borderDistanceList[1] = p.x + s * r - startPos.x;
  borderDistanceList[2] = p.y - s - startPos.y;
  borderDistanceList[3] = p.x - s * r - startPos.x;
}

void ScreenManager::NonCameraInit() {
  ScreenManager* ref = parentSM.get();
  if (!ref || ref == this) {
    // Without a fitted reference camera there is no view to keep a distance to.
    engine::Log::Warning(name() + " ScreenManager: no reference camera; not fitted");
    return;
  }
  camAspect_clamped = ref->camAspect_clamped;
  scaleFactor = ref->scaleFactor;
  factor = ref->factor;
  offset = ref->offset;
  newOrthoSize = ref->newOrthoSize;
  newHorizontalOrthoSize = ref->newHorizontalOrthoSize;
  orthoSizeScaleFactor = ref->orthoSizeScaleFactor;
  newAspect = ref->newAspect;

  // A tall screen beyond the range keeps the object at the supported window's edge.
  newOrthoSize = std::min(newOrthoSize, startOrthoSize + maxOffset);
  const float ortho = newOrthoSize;
  const glm::vec3 p = ref->startPos;
  engine::Transform& t = transform();
  glm::vec3 pos = t.position();
  // A view size of 5.5 puts that object at 0 - 5.5 + 1 = -4.5, still 1 above the bottom edge.
  // Bottom wins over top and left over right; an axis without a flag keeps its position.
  if (alignBottom)
    pos.y = p.y - ortho - borderDistanceList[2];
  else if (alignTop)
    pos.y = p.y + ortho - borderDistanceList[0];
  if (alignLeft)
    pos.x = p.x - ortho * camAspect_clamped - borderDistanceList[3];
  else if (alignRight)
    pos.x = p.x + ortho * camAspect_clamped - borderDistanceList[1];
  t.SetPosition(pos);
}

// CameraInit calls this once a fit's numbers are set, so a fit that stops early on a screen
// without size leaves the old text.
void ScreenManager::UpdateDebugText() {
  engine::TextMesh* t = debugTxt.get();
  if (!t) return;
  const char* orientation = ScreenOrientationManager::instance
                                ? OrientationName(ScreenOrientationManager::instance->screenOrientation())
                                : "none";
  t->text = name() + "\norientation " + orientation + "\naspect " + std::to_string(realAspect) + " clamped " +
            std::to_string(camAspect_clamped) + "\northo " + std::to_string(newOrthoSize) + " horizontal " +
            std::to_string(newHorizontalOrthoSize) + "\nwindow " + std::to_string(windowSize.x) + " x " +
            std::to_string(windowSize.y);
}

}  // namespace brassmoor
