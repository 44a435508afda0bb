#include "engine/scene/frame_loop.h"

#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/app/time.h"
#include "engine/physics2d/physics_2d.h"

namespace engine {

bool FrameLoop::RunFrame() {
  Input::BeginFrame();
  if (!backend_.PumpEvents()) Application::Quit();
  if (backend_.paused() != paused_) {
    paused_ = !paused_;
    scene_.SendApplicationPause(paused_);
  }
  const double start = backend_.BeginFrame(Application::targetFrameRate);
  const float dt = lastStart_ < 0.0 ? 0.0f : static_cast<float>(start - lastStart_);
  lastStart_ = start;
  // A long stall (debugger, window drag) must not make the game jump ahead.
  Time::deltaTime = dt > 0.25f ? 0.25f : dt;
  Time::time += Time::deltaTime;
  Time::realtimeSinceStartup = static_cast<float>(start);
  ++Time::frameCount;

  pointer_.Dispatch();
  // The fixed steps of the 2D bodies come before the updates, which see the
  // bodies where this frame's time has taken them.
  Physics2D::Advance(Time::deltaTime);
  scene_.RunUpdate();
  scene_.RunLateUpdate();
  scene_.RunEndOfFrame();
  backend_.Render(scene_);
  scene_.FlushDestroyed();
  backend_.EndFrame(Application::targetFrameRate);
  return !Application::quitRequested();
}

int FrameLoop::Run(int maxFrames) {
  int frames = 0;
  while (maxFrames < 0 || frames < maxFrames) {
    ++frames;
    if (!RunFrame()) break;
  }
  Quit();
  return frames;
}

void FrameLoop::Quit() {
  if (quitSent_) return;
  quitSent_ = true;
  scene_.SendApplicationQuit();
}

}  // namespace engine
