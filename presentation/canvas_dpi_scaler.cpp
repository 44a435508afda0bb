/*
 * Works out one scale factor for the menu canvas and the offsets that keep the menu container
 * inside a range of aspects. Awake stores the canvas's own scale, applies a first scaling and
 * hands the orientation manager a callback. A size change then runs from OnSizeChanged to
 * SetContainerSize, which fits a width and height into the range and passes them to SetScaling.
 * The intermediate results stay in members, so they show the last fit.
 */
#include "presentation/canvas_dpi_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "presentation/screen_orientation_manager.h"

namespace brassmoor {

void CanvasDpiScaler::Awake() {
  instance = this;
  canvas = gameObject().GetComponent<engine::Canvas>();
  if (engine::Transform* c = transform().Find("menuContainer")) menuContainer = engine::RectTransform::Of(c->gameObject());
  // Read before the first SetScaling overwrites scaleFactor. Later scalings multiply this stored
  // value, so they do not build on each other.
  if (canvas) startCanvasScale = canvas->scaleFactor;
  defaultPixelDiagonale = 1280.0f;
  SetScaling(engine::Screen::width(), engine::Screen::height());
  ScreenOrientationManager::UseCanvasScaler(this, [this](float a, float mn, float mx) { OnSizeChanged(a, mn, mx); });
}

void CanvasDpiScaler::OnDestroy() {
  // A scaler that has already been replaced as the instance must not clear its successor.
  if (instance.get() == this) instance.reset();
}

void CanvasDpiScaler::Update() {
  if (!engine::Input::GetKeyUp(engine::KeyCode::K)) return;
  ScreenOrientationManager* som = ScreenOrientationManager::instance.get();
  if (!som) return;
  // Runs before realAspect and the orientation are read, so the refit uses the values this check
  // leaves behind.
  som->CheckCamAspect(Orientation::Unknown);
  const Orientation o = som->screenOrientation();
  OnSizeChanged(som->realAspect, ScreenOrientationManager::GetMinCamAspect(o),
                ScreenOrientationManager::GetMaxCamAspect(o));
}

void CanvasDpiScaler::OnSizeChanged(float a, float mn, float mx) { SetContainerSize(a, mn, mx); }

void CanvasDpiScaler::SetScaling(int width, int height) {
  // A minimised window (no pixels) or an unknown density leaves the scale as it is.
  const float dpi = engine::Screen::dpi();
  if (width <= 0 || height <= 0 || !(dpi > 0.0f)) {
    engine::Log::Info("CanvasDpiScaler: no size or dpi, scaling skipped");
    return;
  }
  screenDpi = dpi;
  // The squares are taken in 64 bits, as an int overflows from a side of 46341 pixels.
  devicePixelDiagonale = std::sqrt(static_cast<float>(static_cast<long long>(width) * width +
                                                      static_cast<long long>(height) * height));
  deviceDiagonale = devicePixelDiagonale / screenDpi;
  if (engine::Application::isEditor) {
    screenDpi = 640.0f;
    deviceDiagonale = 5.5f;
  }
  sizeScaleFactorUnclamped = defaultDiagonale / deviceDiagonale;
  sizeScaleFactor = std::clamp(sizeScaleFactorUnclamped, 0.25f, 1.0f);
  pixelScaleFactor = defaultPixelDiagonale / devicePixelDiagonale;
  // The 1.5 delays the shrinking until the diagonal passes 6.75 inches (4.5 / 6.75 * 1.5 = 1).
  // With a start scale of 1, 1200 x 900 pixels at 150 dpi give a diagonal of 1500 pixels or 10
  // inches: 4.5 / 10 * 1.5 = 0.675, times 1500 / 1280, is about 0.79.
  finalCanvasScale =
      std::clamp((1.0f / pixelScaleFactor) * std::clamp(sizeScaleFactor * 1.5f, 0.25f, 1.0f) * startCanvasScale, 0.25f,
                 1.3f);
  if (engine::Canvas* c = canvas.get()) {
    c->scaleFactor = finalCanvasScale;
    c->PlaceRoot();
  }
}

void CanvasDpiScaler::SetContainerSize(float a, float mn, float mx) {
  const int W = engine::Screen::width(), H = engine::Screen::height();
  if (W <= 0 || H <= 0) return;  // minimised: nothing to fit
  aspect = a;
  minAspect = mn;
  maxAspect = mx;
  // Cleared first, so that a fit without overflow also takes back the offsets of an earlier one.
  left = right = top = bottom = 0.0f;
  const ScreenOrientationManager* som = ScreenOrientationManager::instance.get();
  const bool desktop = som && som->isDesktop;
  // Desktop takes the other branch even inside the range, because its landscape menus are narrowed
  // there too.
  if (a >= mn && a <= mx && !desktop) {
    isOverFlow = false;
    SetScaling(W, H);
  } else {
    calcAspect = std::clamp(a, mn, mx);
    isOverFlow = true;
    const bool portrait = som ? som->screenOrientation() == Orientation::Portrait : H > W;
    if (desktop && portrait) {
      if (a > mx) {
        maxWidth = static_cast<int>(calcAspect * static_cast<float>(H));
        maxHeight = H;
      } else if (a < mn) {
        maxWidth = W;
        maxHeight = static_cast<int>(static_cast<float>(W) / calcAspect);
      } else {
        maxWidth = W;
        maxHeight = H;
      }
    } else if (desktop) {
      // With W = 2000, H = 1000 and an allowed aspect of 2, k is 1.7 and the menu becomes 1700
      // wide, which leaves a widthOverflow of 300.
      const float k = calcAspect * 0.85f;
      if (a < mn) {
        maxHeight = static_cast<int>(static_cast<float>(W) / calcAspect);
        maxWidth = static_cast<int>(k * static_cast<float>(maxHeight));
      } else {
        maxWidth = static_cast<int>(k * static_cast<float>(H));
        maxHeight = H;
      }
    } else if (a > mx) {
      maxWidth = static_cast<int>(calcAspect * static_cast<float>(H));
      maxHeight = static_cast<int>(static_cast<float>(maxWidth) / calcAspect);
    } else {
      maxHeight = static_cast<int>(static_cast<float>(W) / calcAspect);
      maxWidth = static_cast<int>(calcAspect * static_cast<float>(maxHeight));
    }
    widthOverflow = W - maxWidth;
    if (widthOverflow >= 1) {
      left = static_cast<float>(widthOverflow);
      right = -static_cast<float>(widthOverflow);
    }
    heightOverflow = H - maxHeight;
    if (heightOverflow >= 1) {
      top = -static_cast<float>(heightOverflow);
      bottom = static_cast<float>(heightOverflow);
    }
    // The scale follows the fitted area, not the whole window, so unused borders do not enlarge
    // the menu.
    SetScaling(maxWidth, maxHeight);
  }
  if (engine::RectTransform* m = menuContainer.get()) {
    m->SetOffsetMin({left, bottom});
    m->SetOffsetMax({right, top});
  }
}

}  // namespace brassmoor
