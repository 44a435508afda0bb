#pragma once
// Diagnostics of the render phases: writes its object's name and the phase to
// the log before its camera culls, before it renders and after it renders.
#include "engine/render/camera.h"

namespace brassmoor {

class CameraCallbacks : public engine::Component, public engine::CameraListener {
 public:
  void OnPreCull(engine::Camera& camera) override;
  void OnPreRender(engine::Camera& camera) override;
  void OnPostRender(engine::Camera& camera) override;
};

}  // namespace brassmoor
