#pragma once
// Translates SDL's input events into engine::Input for the window backend.
// Touches arrive as SDL's mouse events made from them, so mouse and touch are
// the same pointer.
union SDL_Event;
struct SDL_Window;

namespace engine {

class SdlInput {
 public:
  // Feeds one event to Input if it is an input event; false otherwise.
  static bool Feed(const SDL_Event& event, SDL_Window* window);
};

}  // namespace engine
