/*
 * Logs one line per camera phase, built from the component's name and the phase; the camera passed
 * in is ignored.
 */
#include "presentation/camera_callbacks.h"

#include "engine/app/log.h"

namespace brassmoor {

void CameraCallbacks::OnPreCull(engine::Camera& /*camera*/) { engine::Log::Info(name() + " OnPreCull"); }

void CameraCallbacks::OnPreRender(engine::Camera& /*camera*/) { engine::Log::Info(name() + " OnPreRender"); }

void CameraCallbacks::OnPostRender(engine::Camera& /*camera*/) { engine::Log::Info(name() + " OnPostRender"); }

}  // namespace brassmoor
