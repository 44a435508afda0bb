#pragma once
// Drawing into pictures at start-up: anti-aliased rounded boxes, gradients,
// glows, discs and text. The content's sprites (tiles, frames, panels, lamps)
// are painted with these instead of being shipped as image files.
//
// Coordinates are texture pixels with the origin at the bottom left; colours
// are straight (not premultiplied) alpha, painted "over" what is there.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/font.h"
#include "engine/scene/geometry.h"
#include "engine/render/texture.h"

namespace content::paint {

// Paints `c` over the pixel with the given coverage (0..1).
void Blend(engine::Texture& t, int x, int y, const engine::Color& c, float coverage);

// Signed distance from a point to a rounded box (negative inside).
float RoundedBoxDistance(glm::vec2 p, const engine::Rect& box, float radius);

// A rounded box filled with a vertical gradient from `top` to `bottom`.
void FillRoundedBox(engine::Texture& t, const engine::Rect& box, float radius, const engine::Color& top,
                    const engine::Color& bottom);
// The outline of a rounded box, `width` pixels wide, lying just inside the box.
void StrokeRoundedBox(engine::Texture& t, const engine::Rect& box, float radius, float width, const engine::Color& c);
// A soft halo around a rounded box, fading out over `spread` pixels.
void GlowRoundedBox(engine::Texture& t, const engine::Rect& box, float radius, float spread, const engine::Color& c);
void FillDisc(engine::Texture& t, glm::vec2 centre, float radius, const engine::Color& c);
// The whole picture: `centre` in the middle fading to `edge` at the corners.
void RadialFill(engine::Texture& t, const engine::Color& centre, const engine::Color& edge);
// A rectangle of the picture filled with a vertical gradient (no anti-aliasing).
void FillGradient(engine::Texture& t, const engine::Rect& box, const engine::Color& top, const engine::Color& bottom);

// Text in the default font at a raster size of the font's list.
std::vector<uint32_t> DecodeUtf8(const std::string& text);
float TextWidth(const std::string& text, int pixelSize, engine::FontStyle style);
// The height of a capital letter, in pixels.
float CapHeight(int pixelSize, engine::FontStyle style);
// Left end of the baseline at (x, baseline).
void DrawText(engine::Texture& t, const std::string& text, float x, float baseline, int pixelSize,
              engine::FontStyle style, const engine::Color& c);
// Centred on (cx, cy): cy is the middle of the capital letters.
void DrawTextCentered(engine::Texture& t, const std::string& text, float cx, float cy, int pixelSize,
                      engine::FontStyle style, const engine::Color& c);
// The largest size of the font's list, at most `maxSize`, at which the text
// fits into `width` pixels (the smallest size when none fits).
int FitTextSize(const std::string& text, float width, int maxSize, engine::FontStyle style);

// Mixes towards black (f < 1) or white (f > 1), keeping alpha.
engine::Color Shade(const engine::Color& c, float f);
// Perceived brightness 0..1.
float Luminance(const engine::Color& c);

}  // namespace content::paint
