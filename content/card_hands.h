#pragma once
// Hands of five cards as scene content: the player's hand with its markers and
// the extra hand of the many-hands grid ("Moulds/cardSet"), each with its
// label box ("MsgBox").
#include <glm/glm.hpp>

namespace engine {
class Camera;
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace content {

// The natural distance between two cards of a hand.
inline constexpr float kCardSpacing = 2.75f;

// The player's hand "masterCardSet": tappable cards "card1".."card5", the markers
// "masterCardMarker" (its top) and "masterCardBtmMarker" (its bottom), the scaler
// measuring with `cam`, and the label box.
engine::GameObject* BuildPlayerHand(engine::Scene& scene, engine::Transform* parent, glm::vec3 position,
                                    engine::Camera* cam);
void RegisterCardSetMould();
// One card "card" + (index + 1) of a hand, at its place in the row: its tap box
// when `tappable`, and the "container" with the win frame.
void BuildHandCard(engine::Scene& scene, engine::Transform* hand, int index, bool tappable);

}  // namespace content
