#pragma once
// The managers of the rewards and their ad adapters in the main scene.
namespace engine {
class Scene;
}

namespace content {

// The ad manager first: the adapters register with it as they wake or start.
void BuildRewardManagers(engine::Scene& scene);

}  // namespace content
