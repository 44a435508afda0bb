#pragma once
// The test backend: no window, a fixed time step of one frame at the target rate.
#include "engine/backend.h"

namespace engine {

class HeadlessBackend : public Backend {
 public:
  bool PumpEvents() override { return true; }
  double BeginFrame(int targetFrameRate) override;
  void Render(Scene& /*scene*/) override {}
  void EndFrame(int /*targetFrameRate*/) override {}

  // A step that overrides the frame rate's (tests that want exact seconds).
  void SetFixedStep(double seconds) { fixedStep_ = seconds; }

 private:
  double now_ = -1.0;
  double fixedStep_ = 0.0;
};

}  // namespace engine
