#pragma once
// Pieces of the rich-text markup shared by the text meshes and the canvas texts:
// UTF-8 decoding and the values of <color=...> and numeric tags.
#include <cstdint>
#include <string>

#include "engine/scene/geometry.h"

namespace engine {

// Decodes one UTF-8 character at `i`, advancing it; malformed bytes read as U+FFFD.
uint32_t NextCodepoint(const std::string& s, size_t& i);
// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (quoted or not) or a colour name.
bool ParseRichColor(std::string v, Color& out);
// A whole decimal number, nothing after it.
bool ParseRichNumber(const std::string& v, float& out);

}  // namespace engine
