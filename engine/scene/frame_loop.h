#pragma once
// The frame loop: events and input → fixed steps of the 2D bodies → scene phases
// → render → destroy queue.
#include "engine/app/backend.h"
#include "engine/input/pointer_dispatch.h"
#include "engine/scene/scene.h"

namespace engine {

class FrameLoop {
 public:
  FrameLoop(Scene& scene, Backend& backend) : scene_(scene), backend_(backend) {}

  // One whole frame. False once the application should stop.
  bool RunFrame();
  // Runs until quit, or for `maxFrames` frames when that is 0 or more. Calls
  // OnApplicationQuit on the way out. Returns the number of frames run.
  int Run(int maxFrames = -1);
  void Quit();  // OnApplicationQuit, once
  const PointerDispatch& pointer() const { return pointer_; }

 private:
  Scene& scene_;
  Backend& backend_;
  double lastStart_ = -1.0;
  bool paused_ = false;
  bool quitSent_ = false;
  PointerDispatch pointer_;
};

}  // namespace engine
