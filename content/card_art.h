#pragma once
// The pictures of the card designs, painted at start-up: suit symbols, rank
// images, backs, the held and was-held markers, the tint overlay, the card's
// white face, the win frame and the joker. Every picture is white or coloured
// on transparent; rank images are white, so the face builder tints them in the
// suit's colour.
#include <memory>
#include <string>

#include "engine/scene/geometry.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine

namespace content::card_art {

// Sprites with `pixelsPerUnit` pixels a world unit, named `name`.
std::shared_ptr<engine::Sprite> Suit(const std::string& suit, int pixels, float worldSize, const std::string& name);
// A rank ("10", "K", ...) in white, squeezed into w × h world units when wider.
std::shared_ptr<engine::Sprite> Rank(const std::string& rank, float w, float h, const std::string& name, bool bold);
// A card-sized picture (2.5 × 3.5 by default) of each kind.
std::shared_ptr<engine::Sprite> Face(float w, float h, const std::string& name);       // white, grey edge
std::shared_ptr<engine::Sprite> Back(float w, float h, engine::Color main, engine::Color accent, const std::string& name);
std::shared_ptr<engine::Sprite> Dim(float w, float h, const std::string& name);        // white card shape
std::shared_ptr<engine::Sprite> Held(float w, float h, const std::string& name);       // "HELD" banner
std::shared_ptr<engine::Sprite> WasHeld(float w, float h, const std::string& name);    // a gold rim
std::shared_ptr<engine::Sprite> Frame(float w, float h, const std::string& name);      // white outline, tinted per win
std::shared_ptr<engine::Sprite> Joker(float w, float h, bool large, const std::string& name);
std::shared_ptr<engine::Sprite> WildBanner(float w, float h, const std::string& name);
std::shared_ptr<engine::Sprite> CourtPanel(float w, float h, const std::string& name);  // the frame of J, Q, K

// Shared by the card moulds: every card's win frame draws with this material,
// so lighting a win colours them all.
std::shared_ptr<engine::Material> FrameMaterial();

}  // namespace content::card_art
