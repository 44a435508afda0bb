#pragma once
// The card designs, drawn in code: for each design a sprite sheet
// "SpriteSheets/cards/" + name (suit symbols, rank images, the back) and the
// face moulds "Moulds/CardSets/" + name + "/..." ("DEFAULT", "DEFAULT_A",
// "DEFAULT_J", "DEFAULT_Q", "DEFAULT_K", "DEFAULT_WILD", "JOKER",
// "cardTemplate"). "Basic" is the classic face with large corner indices;
// "Large" shows a huge index for the small cards of the many-hands grid.
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

namespace content {

// The size of every card face, in world units.
inline constexpr float kCardWidth = 2.5f;
inline constexpr float kCardHeight = 3.5f;

void RegisterCardDesigns();
// The back of the default design, the builder's fallback.
std::shared_ptr<engine::Sprite> DefaultBackside();
// Painting the pictures all designs share, one piece each, so a loading
// screen can make them ahead (they are made on first use otherwise).
std::vector<std::function<void()>> CardArtPieces();

}  // namespace content
