#pragma once
// The coin shower's content: the turning coin's frames "coinsAni00" ... in the
// sheet "SpriteSheets/gui", the coin mould "Moulds/coin" (a frame, a 2D body
// thrown by force, a Coin) and the spawner of the main scene.
namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kGuiSheet = "SpriteSheets/gui";
inline constexpr const char* kCoinMould = "Moulds/coin";
inline constexpr int kCoinFrames = 12;

void RegisterCoinContent();
// The spawner "CoinSpawn" with its pool's mould, a root of the main scene.
void BuildCoinSpawn(engine::Scene& scene);

}  // namespace content
