#pragma once
// The world-space popup "boosterVideoMenu": the offer of a video for one 2x
// booster. Its text "txtInfoVideo" and its video button "VideoButtonBooster"
// (hidden until a video is there; a tap sends "VideoButtonBoosterUp") are
// filled by the popup manager when a booster video has loaded.
namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace content {

void BuildBoosterVideoMenu(engine::Scene& scene, engine::Transform* menuContainer);

}  // namespace content
