// "Moulds/portrait": the stage for tall screens, authored for a 15 x 20 view.
#include "content/stage_builder.h"
#include "content/stage_layout.h"
#include "engine/app/resources.h"

namespace content {

StageLayout PortraitLayout() {
  StageLayout l;
  l.name = "portrait";
  l.portrait = true;
  l.orthoSize = layout::kPortraitOrthoSize;
  l.maxOffset = layout::kPortraitMaxOffset;
  l.minAspect = 0.56f;
  l.maxAspect = 0.75f;
  l.originalWidth = 768.0f;
  l.originalHeight = 1024.0f;
  l.viewWidth = 15.0f;
  l.headerY = 8.9f;
  l.headerHeight = 2.2f;
  l.titleX = -6.9f;
  l.titleEm = 0.82f;
  l.bankX = 3.95f;
  l.coinsButtonPos = {3.95f, -1.75f};  // no room beside the bank
  l.rewardPos = {7.2f, -1.75f};  // under the bank, right of the wheel's title
  l.rewardRightAligned = true;
  // Under the countdown, the full width: the bar row of the wheel screen and the table.
  l.hudBarPos = {0.0f, -3.0f};
  l.hudBarSize = {14.4f, 1.2f};
  l.selectorPos = {0.0f, -1.1f, 0.0f};
  l.wheelRadius = layout::kPortraitWheelRadius;
  l.reelSprite = "reelPortrait";
  l.cylinderBox = {12.6f, 2.0f * layout::kPortraitWheelRadius, 2.0f * layout::kPortraitWheelRadius};
  l.rotatorEuler = {0.0f, 0.0f, 0.0f};
  l.markerTop = {-7.5f, 6.9f};
  l.markerBtm = {7.5f, -9.1f};
  l.chooseTitlePos = {0.0f, 7.3f};
  l.wheelRoomTop = 4.8f;  // under the bar's band
  l.pointerA = {-6.1f, 0.0f};
  l.pointerB = {6.1f, 0.0f};
  l.glyphA = "\u25b6";
  l.glyphB = "\u25c0";
  l.hintY = -9.55f;
  l.hintEm = 0.46f;  // the narrow window shows fewer pixels a unit
  l.hintText = "Drag, scroll or \u2191 \u2193 to turn   \u2022   Click or Return to play";
  // The table starts under the bar's band: the name row, then the pay table.
  l.logoPos = {0.0f, 4.75f};
  // The pay table and the hands fill the room below it; the many-hands boards and
  // the grid of hands reach a little above it, still clear of the booster row.
  l.headerMarker = {0.0f, 3.7f};
  l.leftBorderMarker = {-7.2f, 0.0f};
  // y: the many-hands cells' bottom in the wider tall windows, above the player's hand;
  // it moves down with the header so the cells keep their height.
  l.paytableMarker = {0.0f, -0.9f};
  l.slotsPos = {0.0f, -0.5f};
  l.slotSpacing = 2.8f;
  l.winPos = {3.95f, -9.0f};
  l.menuPos = {-5.3f, -9.0f};
  return l;
}

void RegisterPortraitMould() {
  engine::Resources::RegisterMould("Moulds/portrait", [](engine::Scene& scene, engine::Transform* parent) {
    return BuildStage(scene, parent, PortraitLayout());
  });
}

}  // namespace content
