#pragma once
// White pictures for tinting, in the sheet "SpriteSheets/paytable": "roundBox"
// (a filled rounded box, sliced), "roundFrame" (its outline, sliced), "shine"
// (white fading out downwards, for a soft top light) and "dot" (a disc). The
// one-hand board's background is a texture of its own: two line pitches, the
// first a little lighter, repeated down the board.
#include <memory>
#include <string>

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace content {

inline constexpr const char* kPaytableSheet = "SpriteSheets/paytable";

void RegisterPaytableSprites();
std::shared_ptr<engine::Sprite> PaytableSprite(const std::string& spriteName);
std::shared_ptr<engine::Texture> PaytableLineTexture();

}  // namespace content
