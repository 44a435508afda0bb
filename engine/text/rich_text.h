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
// The inside of a tag ("size=80%") as its lower-case name and its value.
void SplitRichTag(const std::string& inside, std::string& name, std::string& value);
// A <size=...> value as a scale: "80%", "+10" / "-10" relative to `current` in
// units of `baseSize`, or an absolute size in those units.
bool ParseRichSize(const std::string& value, float current, float baseSize, float& out);

}  // namespace engine
