#pragma once
// A scene loaded additively over several frames, with progress from 0 to 1.
//
// The content may register preparation steps for a scene (making sprite sheets,
// synthesizing clips). A step is made of pieces: each call makes one and tells
// how much of the step is done (1: all of it). A Step() call works on one step,
// piece after piece, until the step is done or the frame's share of time is
// spent, so no frame of the loading screen waits long; progress rises towards
// 0.9, and the Step after the last one builds and activates the scene, which
// makes the progress 1. A scene without steps is built on the first Step.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace brassmoor {

class SceneLoad {
 public:
  using PrepareStep = std::function<float()>;
  // The time a frame gives to preparing, in seconds; pieces are meant to be
  // much shorter.
  static constexpr double kFrameShare = 0.018;

  // Replaces the preparation of a scene.
  static void SetPreparation(const std::string& sceneName, std::vector<PrepareStep> steps);
  static void ClearPreparation();
  // The clock that measures a frame's share (seconds); tests step their own.
  static void SetClock(std::function<double()> clock);

  SceneLoad(engine::Scene& scene, std::string sceneName);

  // Runs the next piece of the load; nothing once it is done.
  void Step();
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // The scene was built (false for a scene that nothing registered).
  bool succeeded() const { return succeeded_; }
  const std::string& sceneName() const { return sceneName_; }

 private:
  engine::Scene* scene_;
  std::string sceneName_;
  std::vector<PrepareStep> steps_;
  size_t next_ = 0;
  float part_ = 0.0f;  // how much of the step next_ is done
  float progress_ = 0.0f;
  bool done_ = false;
  bool succeeded_ = false;
};

}  // namespace brassmoor
