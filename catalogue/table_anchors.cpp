/*
 * Answers the pay-table views' questions about marker, camera, orientation and aspect, and passes
 * scaling calls on to the player's hand. Everything is looked up afresh on each call and nothing
 * is kept, so a call made before the managers exist takes a fallback.
 */
#include "catalogue/table_anchors.h"

#include "core/data.h"
#include "core/helpers.h"
#include "engine/render/camera.h"
#include "presentation/screen_manager.h"
#include "presentation/screen_orientation_manager.h"
#include "table/card_manager.h"
#include "table/card_set.h"
#include "table/master_cardset_scaler.h"

namespace brassmoor {

namespace {
// The scaler on the player's hand, which fits the hand beside the table shown.
MasterCardsetScaler* Scaler() {
  // Each link may be missing, and then the result is null.
  CardManager* cards = CardManager::instance.get();
  CardSet* hand = cards ? cards->masterSet.get() : nullptr;
  return hand ? hand->gameObject().GetComponent<MasterCardsetScaler>() : nullptr;
}
}  // namespace

// A card manager whose marker is unset also falls through to the search by name.
engine::Transform* TableAnchors::MasterCardMarker() {
  if (CardManager* cards = CardManager::instance.get())
    if (engine::GameObject* marker = cards->masterCardMarker.get()) return &marker->transform();
  engine::GameObject* stage = Data::instance ? Data::instance->gameContainer.get() : nullptr;
  return stage ? Helpers::GetTransformByName(&stage->transform(), "masterCardMarker", true, true) : nullptr;
}

bool TableAnchors::IsPortrait() {
  const ScreenOrientationManager* som = ScreenOrientationManager::instance.get();
  return som ? som->screenOrientation() == Orientation::Portrait : Helpers::IsPortrait();
}

engine::Camera* TableAnchors::GuiCamera() { return Data::instance ? Data::instance->guiCamera.get() : nullptr; }

float TableAnchors::ClampedAspect() {
  engine::Camera* cam = GuiCamera();
  // A clamped aspect of 0 or less counts as not yet set and gives way to the plain one.
  if (const ScreenManager* fit = cam ? cam->gameObject().GetComponent<ScreenManager>() : nullptr;
      fit && fit->camAspect_clamped > 0.0f)
    return fit->camAspect_clamped;
  return Helpers::GetCameraAspect(cam);
}

// Without a scaler the call does nothing, and the same holds for SetScaling.
void TableAnchors::CheckScaling(const std::string& tableType) {
  if (MasterCardsetScaler* scaler = Scaler()) scaler->CheckScaling(tableType);
}
void TableAnchors::SetScaling(const std::string& tableType, bool initTable, bool newCardSet) {
  if (MasterCardsetScaler* scaler = Scaler()) scaler->SetScaling(tableType, initTable, newCardSet);
}

}  // namespace brassmoor
