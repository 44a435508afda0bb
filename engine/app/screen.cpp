/*
 * SetSize changes size and orientation at once, while SetResolution stores a size request that
 * waits until TakeResolutionRequest collects it; a later request overwrites a waiting one.
 */
#include "engine/app/screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  // Returning early lets an orientation set by hand survive repeated reports of the same size.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  orientation_ = height_ > width_ ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void Screen::SetResolution(int width, int height, bool fullScreen, int /*refreshRate*/) {
  // Taken before the size check, so a call with a zero size still switches full screen.
  fullScreen_ = fullScreen;
  if (width <= 0 || height <= 0) return;
  requestedWidth_ = width;
  requestedHeight_ = height;
  resolutionRequested_ = true;
}

bool Screen::TakeResolutionRequest(int& width, int& height) {
  if (!resolutionRequested_) return false;
  resolutionRequested_ = false;
  width = requestedWidth_;
  height = requestedHeight_;
  return true;
}

void Screen::Reset() {
  width_ = 1280;
  height_ = 720;
  orientation_ = ScreenOrientation::LandscapeLeft;
  dpi_ = 96.0f;
  fullScreen_ = false;
  resolutionRequested_ = false;
}

}  // namespace engine
