// "Moulds/landscape": the stage for wide screens, authored for a 27 x 15 view.
// The wheel is horizontal: its rotator starts turned a quarter about z, so the
// rotator's own x axis, about which every turn is applied, stands upright.
#include "content/stage_builder.h"
#include "content/stage_layout.h"
#include "engine/app/resources.h"

namespace content {

StageLayout LandscapeLayout() {
  StageLayout l;
  l.name = "landscape";
  l.portrait = false;
  l.orthoSize = layout::kLandscapeOrthoSize;
  l.maxOffset = layout::kLandscapeMaxOffset;
  l.minAspect = 1.24f;
  l.maxAspect = 1.8f;
  l.originalWidth = 1800.0f;
  l.originalHeight = 1000.0f;
  l.viewWidth = 27.0f;
  l.headerY = 6.4f;
  l.headerHeight = 2.2f;
  l.titleX = -13.0f;
  l.titleEm = 0.95f;
  l.bankX = 9.6f;
  l.coinsButtonPos = {5.5f, 0.0f};
  l.rewardPos = {4.6f, 0.0f};
  l.rewardRightAligned = true;
  l.tableRewardCorner = true;  // the table's header holds the booster, logo and multipliers
  l.selectorPos = {0.0f, -0.7f, 0.0f};
  l.wheelRadius = layout::kLandscapeWheelRadius;
  l.reelSprite = "reelLandscape";
  l.cylinderBox = {2.0f * layout::kLandscapeWheelRadius, 7.6f, 2.0f * layout::kLandscapeWheelRadius};
  l.rotatorEuler = {0.0f, 0.0f, 90.0f};
  l.markerTop = {-13.5f, 3.3f};
  l.markerBtm = {13.5f, -4.7f};
  l.chooseTitlePos = {0.0f, 4.15f};
  l.pointerA = {0.0f, 3.55f};
  l.pointerB = {0.0f, -3.55f};
  l.glyphA = "\u25bc";
  l.glyphB = "\u25b2";
  l.hintY = -6.65f;
  l.hintText = "Drag, scroll or \u2190 \u2192 to turn   \u2022   Click or Return to play";
  l.logoPos = {0.0f, 6.4f};  // in the header bar
  l.headerMarker = {0.0f, 5.2f};
  l.leftBorderMarker = {-8.6f, -2.0f};  // the grid's width, and the hand's in many-hands play
  l.paytableMarker = {-8.0f, -4.3f};  // x: half the one-hand board; y: the cells' bottom, above the bet row
  l.slotsPos = {0.0f, -0.9f};
  l.slotSpacing = 3.1f;
  l.winPos = {9.6f, -6.5f};
  l.menuPos = {-11.2f, -6.5f};
  return l;
}

void RegisterLandscapeMould() {
  engine::Resources::RegisterMould("Moulds/landscape", [](engine::Scene& scene, engine::Transform* parent) {
    return BuildStage(scene, parent, LandscapeLayout());
  });
}

}  // namespace content
