#pragma once
// Marks the object whose position the player hears from. The mixer plays every
// sound flat, so the listener only matters as a switch: the game keeps exactly
// one enabled (CameraAudioCheck).
#include "engine/scene/game_object.h"

namespace engine {

class AudioListener : public Component {};

}  // namespace engine
