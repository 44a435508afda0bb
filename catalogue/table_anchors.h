#pragma once
// What the pay-table views read of the table around them: the marker above the
// player's hand (the bottom of the space between the header and the hand), the
// GUI camera and its fitted aspect, and the player-hand scaler, told which table
// ("single" or "multi") stands beside the hand.
#include <string>

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace brassmoor {

class TableAnchors {
 public:
  TableAnchors() = delete;

  // The card manager's "masterCardMarker" below the player's hand; without a card
  // manager the stage's node of that name; none without either.
  static engine::Transform* MasterCardMarker();
  static engine::Camera* GuiCamera();
  // The layout's orientation (the orientation manager's); the screen's shape without one.
  static bool IsPortrait();
  // The GUI camera's aspect clamped to its fitting range; the plain aspect without a fit.
  static float ClampedAspect();
  static void CheckScaling(const std::string& tableType);
  static void SetScaling(const std::string& tableType, bool initTable, bool newCardSet);
};

}  // namespace brassmoor
