#pragma once
// The card table's managers in the main scene: the round controller with the
// container of the extra hands, the bet keeper, and the card-face builder with
// its off-screen "Camera" and its progress lights "UpdateScreen".
namespace engine {
class Scene;
}

namespace content {

void BuildCardTableObjects(engine::Scene& scene);

}  // namespace content
