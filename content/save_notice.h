#pragma once
// The notice that progress is not being saved, on the cover's camera so that it
// stands above every screen, the cover itself included.
namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace content {

void BuildSaveNotice(engine::Scene& scene, engine::Transform* coverRoot, int layer);

}  // namespace content
