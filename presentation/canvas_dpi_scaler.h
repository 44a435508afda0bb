#pragma once
// Sizes the menu canvas for the screen: a scale that grows with the pixel
// diagonal (against 1280) and shrinks on physically large screens, and, on
// desktop resizes, a menu container kept inside the supported aspect range
// (desktop landscape menus use 85 % of the supported width).
#include "engine/canvas/canvas.h"
#include "engine/scene/game_object.h"

namespace brassmoor {

class CanvasDpiScaler : public engine::Component {
 public:
  static inline engine::Ref<CanvasDpiScaler> instance;  // empty once destroyed

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::RectTransform> menuContainer;
  float startCanvasScale = 1.0f;
  float defaultDiagonale = 4.5f;
  float defaultPixelDiagonale = 1280.0f;
  float screenDpi = 0.0f, devicePixelDiagonale = 0.0f, deviceDiagonale = 0.0f;
  float sizeScaleFactorUnclamped = 0.0f, sizeScaleFactor = 0.0f, pixelScaleFactor = 0.0f, finalCanvasScale = 0.0f;
  float aspect = 0.0f, minAspect = 0.0f, maxAspect = 0.0f, calcAspect = 0.0f;
  bool isOverFlow = false;
  int maxWidth = 0, maxHeight = 0, widthOverflow = 0, heightOverflow = 0;
  float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  virtual void OnSizeChanged(float aspect, float minAspect, float maxAspect);
  void SetScaling(int width, int height);
  void SetContainerSize(float a, float min, float max);
};

}  // namespace brassmoor
