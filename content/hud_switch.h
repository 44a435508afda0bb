#pragma once
// Shows the canvas's button bar of the screen the player is on: the selector's
// on the game wheel, the table's at the table, neither while the cover is up
// between them; and puts each bar at its place for the window's shape, where
// that screen's stage leaves room.
#include <glm/glm.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace content {

// The stage's band for the selector bar in portrait: an empty object whose world
// position is the band's centre and whose world scale is its size, in world units.
inline constexpr const char* kHudBarBand = "hudBarBand";

class HudSwitch : public engine::Component {
 public:
  // Where a bar stands: its pivot at `anchor` on the canvas, moved by `offset`
  // canvas units and by `heightShare` of the canvas's height (the stage grows
  // with the window's height, the canvas's units do not).
  struct Place {
    glm::vec2 anchor;
    glm::vec2 pivot;
    float offsetX;
    float heightShare;
  };
  engine::Ref<engine::GameObject> selectorBar;
  engine::Ref<engine::GameObject> tableBar;
  // Between the selector's wheel and its hint line; between its header and its
  // title when the stage has no band for the bar.
  Place selectorLandscape{{0.5f, 0.0f}, {0.5f, 0.5f}, 0.0f, 0.14f};
  Place selectorPortrait{{0.5f, 1.0f}, {0.5f, 0.5f}, 0.0f, -0.135f};
  // Under the bank, beside the pay tables; between the header and the first row.
  Place tableLandscape{{1.0f, 1.0f}, {1.0f, 1.0f}, -24.0f, -0.164f};
  Place tablePortrait{{0.5f, 1.0f}, {0.5f, 1.0f}, 0.0f, -0.095f};

  void Start() override { Show(); }
  void LateUpdate() override { Show(); }
  void Show();

 private:
  // Centres the bar on the stage's band and shrinks it to the band's height and
  // the window's width; false without a band or a camera to measure it by.
  bool PutOnBand(engine::GameObject* bar);
  engine::Ref<engine::GameObject> band_;
};

}  // namespace content
