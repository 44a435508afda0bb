#include "engine/sdl/sdl_input.h"

#include <SDL2/SDL.h>

#include <glm/glm.hpp>

#include "engine/input/input.h"

namespace engine {

namespace {

// SDL reports window points from the top left; Input wants drawable pixels from
// the bottom left (they differ on high-dpi screens). Pixel centres, so the
// top row is height - 0.5 and every point lies inside the screen rectangle.
glm::vec2 ToScreen(SDL_Window* window, int x, int y) {
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window, &w, &h);
  SDL_GetWindowSizeInPixels(window, &pw, &ph);
  if (w <= 0 || h <= 0) return {static_cast<float>(x), static_cast<float>(y)};
  const float sx = static_cast<float>(pw) / static_cast<float>(w);
  const float sy = static_cast<float>(ph) / static_cast<float>(h);
  return {(static_cast<float>(x) + 0.5f) * sx, (static_cast<float>(h - y) - 0.5f) * sy};
}

int ButtonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

KeyCode KeyOf(SDL_Keycode sym) {
  if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
  if (sym >= SDLK_0 && sym <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
  switch (sym) {
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_F1: return KeyCode::F1;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    default: return KeyCode::None;
  }
}

}  // namespace

bool SdlInput::Feed(const SDL_Event& e, SDL_Window* window) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      Input::FeedPointerMove(ToScreen(window, e.motion.x, e.motion.y));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      Input::FeedPointerButton(ButtonOf(e.button.button), e.type == SDL_MOUSEBUTTONDOWN,
                               ToScreen(window, e.button.x, e.button.y));
      return true;
    case SDL_MOUSEWHEEL: {
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      Input::FeedScroll(glm::vec2(e.wheel.preciseX, e.wheel.preciseY) * flip);
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Alt+Return belongs to the desktop (full screen in many window managers),
      // not to the game's Return. Its release finds no held key and is dropped.
      if ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT) &&
          e.type == SDL_KEYDOWN)
        return true;
      Input::FeedKey(KeyOf(e.key.keysym.sym), e.type == SDL_KEYDOWN);  // a repeat is a key-down for a held key
      return true;
    case SDL_TEXTINPUT:
      Input::FeedText(e.text.text);
      return true;
    case SDL_WINDOWEVENT:
      // Releases that happen while another window has the focus never arrive.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::ReleaseAll();
      return false;  // the window events are the backend's
    default:
      return false;
  }
}

}  // namespace engine
