#pragma once
// Sizes shared by the stage moulds and the pictures painted for them, in world
// units unless a name says pixels. The portrait stage is authored for a view of
// 15 x 20 units (aspect 0.75), the landscape stage for 27 x 15 (aspect 1.8).
#include <glm/glm.hpp>

namespace content::layout {

// Texture pixels per world unit of every painted sprite.
inline constexpr float kPixelsPerUnit = 64.0f;

// The camera half-heights at the authored shapes and the extra half-height the
// fit adds at the narrowest supported shape (so the width stays the same).
inline constexpr float kPortraitOrthoSize = 10.0f;
inline constexpr float kPortraitMaxOffset = 3.4f;
inline constexpr float kLandscapeOrthoSize = 7.5f;
inline constexpr float kLandscapeMaxOffset = 3.4f;

// Wheel radius and tile sizes.
inline constexpr float kPortraitWheelRadius = 8.0f;
inline constexpr float kPortraitTileWidth = 11.0f;
inline constexpr float kPortraitTileHeight = 1.95f;
inline constexpr float kLandscapeWheelRadius = 18.0f;
inline constexpr float kLandscapeTileWidth = 4.4f;
inline constexpr float kLandscapeTileHeight = 6.2f;
// The select frame reaches this far beyond a tile on every side.
inline constexpr float kFramePad = 0.22f;

// A number display's box and a button's box.
inline constexpr glm::vec2 kDisplaySize{6.6f, 1.3f};
inline constexpr glm::vec2 kButtonSize{3.4f, 1.3f};

}  // namespace content::layout
