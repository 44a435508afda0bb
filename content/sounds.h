#pragma once
// The game's sound clips, synthesized at first use and registered in the
// resources under the folder "Audio" with the names the sound manager uses.
#include <string>
#include <vector>

namespace content {

// Registers the "Audio" folder. Idempotent.
void RegisterSounds();

// The names of every clip of the folder, in the folder's order.
const std::vector<std::string>& SoundClipNames();

}  // namespace content
