/*
 * Walks one load frame by frame: the constructor copies the steps registered under the scene's
 * name, Step() runs them in order, and the call after the last step builds the scene. Preparations
 * and clock are static and shared by all loads, so steps registered after construction do not
 * reach that load.
 */
#include "core/scene_load.h"

#include <chrono>
#include <map>

#include "engine/app/log.h"
#include "engine/scene/scene.h"

namespace brassmoor {
namespace {

std::map<std::string, std::vector<SceneLoad::PrepareStep>>& Preparations() {
  static std::map<std::string, std::vector<SceneLoad::PrepareStep>> preparations;
  return preparations;
}

std::function<double()>& Clock() {
  static std::function<double()> clock;
  return clock;
}

double Now() {
  if (Clock()) return Clock()();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void SceneLoad::SetClock(std::function<double()> clock) { Clock() = std::move(clock); }

void SceneLoad::SetPreparation(const std::string& sceneName, std::vector<PrepareStep> steps) {
  Preparations()[sceneName] = std::move(steps);
}

void SceneLoad::ClearPreparation() {
  Preparations().clear();
  Clock() = nullptr;
}

SceneLoad::SceneLoad(engine::Scene& scene, std::string sceneName) : scene_(&scene), sceneName_(std::move(sceneName)) {
  auto it = Preparations().find(sceneName_);
  if (it != Preparations().end()) steps_ = it->second;
}

void SceneLoad::Step() {
  if (done_) return;
  if (next_ < steps_.size()) {
    const double until = Now() + kFrameShare;
    const PrepareStep& step = steps_[next_];
    // The clock is read only after a piece, so each call advances even when a single piece
    // outlasts the share. An empty step counts as done.
    do {
      part_ = step ? step() : 1.0f;
    } while (part_ < 1.0f && Now() < until);
    if (part_ >= 1.0f) {
      ++next_;
      part_ = 0.0f;
    }
    // Preparing fills the first 90 %, building the scene the rest.
    progress_ = 0.9f * (static_cast<float>(next_) + part_) / static_cast<float>(steps_.size());
    return;
  }
  succeeded_ = scene_->LoadScene(sceneName_);
  if (!succeeded_) engine::Log::Error("SceneLoad: the scene " + sceneName_ + " could not be loaded");
  progress_ = 1.0f;
  // Set after a failed build too, so a failure is not retried; succeeded() tells the two apart.
  done_ = true;
}

}  // namespace brassmoor
