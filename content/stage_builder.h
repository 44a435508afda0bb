#pragma once
// Builds one orientation's stage container: the cameras "CameraGUI" and
// "Camera_menu", the felt, the header with the bank display, the selector
// wheel "GameSelector" (with its "rotator", cylinder, frame and markers) and
// the card table "cardGameContainer" (markers, logo, win display, menu button).
// The portrait and landscape moulds differ only in the numbers below.
#include <string>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace content {

struct StageLayout {
  std::string name;  // the container's name
  bool portrait = true;
  // Camera and fit.
  float orthoSize = 10.0f, maxOffset = 3.4f, minAspect = 0.56f, maxAspect = 0.75f;
  float originalWidth = 768.0f, originalHeight = 1024.0f;
  float viewWidth = 15.0f;  // the authored width in world units
  // Header (its centre, a bar's height below the top edge).
  float headerY = 8.9f, headerHeight = 2.2f;
  float titleX = -6.9f, titleEm = 0.95f;
  float bankX = 3.9f;  // the bank display's centre
  // The timed reward's countdown and the unlimited-coins "+" (header coordinates).
  glm::vec2 rewardPos{-0.2f, -0.2f};
  bool rewardRightAligned = false;
  glm::vec2 coinsButtonPos{-0.1f, 0.0f};
  // Where the header is full at the table: the table's own pair at its top left
  // corner (offsets from the corner of the view); none when the header's serve.
  bool tableRewardCorner = false;
  // The band for the canvas's selector bar (header coordinates, world units);
  // none when the bar has its own place.
  glm::vec2 hudBarPos{0.0f, 0.0f};
  glm::vec2 hudBarSize{0.0f, 0.0f};
  // Selector.
  glm::vec3 selectorPos{0.0f, -0.8f, 0.0f};
  float wheelRadius = 8.0f;
  std::string reelSprite = "reelPortrait";
  glm::vec3 cylinderBox{12.6f, 16.0f, 16.0f};  // the touch box, world-aligned
  glm::vec3 rotatorEuler{0.0f};                 // the wheel's start turn
  glm::vec2 markerTop{-7.5f, 7.2f}, markerBtm{7.5f, -8.8f};
  glm::vec2 chooseTitlePos{0.0f, 7.15f};
  // Portrait: the wheel's room starts this far below the view's top (under the
  // header, the countdown and the bar band); 0 keeps the wheel where it is.
  float wheelRoomTop = 0.0f;
  glm::vec2 pointerA{-6.05f, 0.0f}, pointerB{6.05f, 0.0f};  // beside the front slot, wheel-relative
  std::string glyphA = "\u25b6", glyphB = "\u25c0";
  float hintY = -9.35f;
  std::string hintText;
  float hintEm = 0.4f;  // the hint's letter size
  // Table.
  glm::vec2 logoPos{0.0f, 6.0f};
  glm::vec2 headerMarker{0.0f, 6.9f}, leftBorderMarker{-7.2f, 0.0f}, paytableMarker{0.0f, 3.6f};
  glm::vec2 slotsPos{0.0f, -0.5f};
  float slotSpacing = 2.75f;
  glm::vec2 winPos{3.9f, -9.0f};
  glm::vec2 menuPos{-5.0f, -9.0f};
};

engine::GameObject* BuildStage(engine::Scene& scene, engine::Transform* parent, const StageLayout& layout);

// The two layouts, for the moulds and the tests.
StageLayout PortraitLayout();
StageLayout LandscapeLayout();

void RegisterPortraitMould();
void RegisterLandscapeMould();

}  // namespace content
