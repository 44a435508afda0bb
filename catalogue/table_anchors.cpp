#include "catalogue/table_anchors.h"

#include "core/data.h"
#include "core/helpers.h"
#include "engine/render/camera.h"
#include "presentation/screen_manager.h"

namespace brassmoor {

engine::Transform* TableAnchors::MasterCardMarker() {
  engine::GameObject* stage = Data::instance ? Data::instance->gameContainer.get() : nullptr;
  if (!stage) return nullptr;
  if (engine::Transform* hand = Helpers::GetTransformByName(&stage->transform(), "masterCardMarker", true, true))
    return hand;
  return Helpers::GetTransformByName(&stage->transform(), "cardSlotsTopMarker", true, true);
}

engine::Camera* TableAnchors::GuiCamera() { return Data::instance ? Data::instance->guiCamera.get() : nullptr; }

float TableAnchors::ClampedAspect() {
  engine::Camera* cam = GuiCamera();
  if (const ScreenManager* fit = cam ? cam->gameObject().GetComponent<ScreenManager>() : nullptr;
      fit && fit->camAspect_clamped > 0.0f)
    return fit->camAspect_clamped;
  return Helpers::GetCameraAspect(cam);
}

// The player-hand scaler belongs to the table's hand; until a hand carries one
// there is nothing to tell.
void TableAnchors::CheckScaling(const std::string& /*tableType*/) {}
void TableAnchors::SetScaling(const std::string& /*tableType*/, bool /*initTable*/, bool /*newCardSet*/) {}

}  // namespace brassmoor
