#pragma once
// Input state of the current frame: one pointer (the mouse; touches arrive as
// the same pointer), the keyboard and the mouse wheel.
//
// The backends feed it: at the start of every frame the frame loop clears the
// "this frame" flags (BeginFrame), then the backend's PumpEvents reports what
// happened since the last frame. Pointer positions are screen pixels with the
// origin at the bottom left, like every screen coordinate of the engine.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class KeyCode {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  Return, KeypadEnter, Escape, Space, Tab, Backspace, Delete, Home, End,
  LeftShift, RightShift,
  F1,
  Count  // not a key: the number of codes
};

class Input {
 public:
  static constexpr int kButtons = 3;  // 0 left (and touch), 1 right, 2 middle

  // The pointer's position in screen pixels.
  static glm::vec2 mousePosition() { return pointer_; }
  // Held now / went down this frame / went up this frame.
  static bool GetMouseButton(int button) { return Valid(button) && held_[Index(button)]; }
  static bool GetMouseButtonDown(int button) { return Valid(button) && down_[Index(button)]; }
  static bool GetMouseButtonUp(int button) { return Valid(button) && up_[Index(button)]; }
  // Wheel movement this frame; y positive away from the user.
  static glm::vec2 mouseScrollDelta() { return scroll_; }

  // While a text field holds the keyboard (keysCaptured) every key reads as
  // not pressed here; a key the canvas used this frame (TakeKey) likewise.
  static bool GetKey(KeyCode key) { return Visible(key) && keys_[Key(key)].held; }
  static bool GetKeyDown(KeyCode key) { return Visible(key) && keys_[Key(key)].down; }
  static bool GetKeyUp(KeyCode key) { return Visible(key) && keys_[Key(key)].up; }
  // The system's key repeat fired for a held key this frame (never on the
  // press itself): what a held arrow uses to keep stepping.
  static bool GetKeyRepeat(KeyCode key) { return Visible(key) && keys_[Key(key)].repeat; }
  // Where the key's last press or release stands among this frame's key events
  // (0 the first); several keys of one frame are handled in the order they came.
  static int KeyEventOrder(KeyCode key) { return keys_[Key(key)].order; }
  static bool anyKeyDown() { return anyKeyDown_ && !keysCaptured_; }

  // The keyboard as it is, for the widget that holds it.
  struct KeyStateNow {
    bool held, down, up;
  };
  static KeyStateNow RawKey(KeyCode key) {
    const KeyState& k = keys_[Key(key)];
    return {k.held, k.down, k.up};
  }
  // A focused text field takes every key until it lets go.
  static void CaptureKeys(bool on) { keysCaptured_ = on; }
  static bool keysCaptured() { return keysCaptured_; }
  // The canvas used this key's press or release this frame: nobody else sees it.
  static void TakeKey(KeyCode key) { keys_[Key(key)].taken = true; }
  // Text typed this frame (UTF-8), for text fields.
  static const std::string& inputString() { return text_; }

  // A press or release of the primary button (button 0) this frame, in order.
  // The pointer dispatch replays them, so a press and release within one frame
  // both reach their objects.
  struct PointerTransition {
    bool down;
    glm::vec2 position;
    bool taken = false;  // a screen-space layer (the canvas) handled it: the stage skips it
  };
  static const std::vector<PointerTransition>& pointerTransitions() { return transitions_; }
  static void TakePointerTransition(size_t index) {
    if (index < transitions_.size()) transitions_[index].taken = true;
  }
  // The wheel was used by the canvas: it reads as still for the rest of the frame.
  static void TakeScroll() { scroll_ = glm::vec2(0.0f); }

  // Fed by the frame loop and the backends.
  static void BeginFrame();
  static void FeedPointerMove(glm::vec2 pixels);
  static void FeedPointerButton(int button, bool down, glm::vec2 pixels);
  static void FeedScroll(glm::vec2 delta);
  // A key-down for a key already held is the system's key repeat.
  static void FeedKey(KeyCode key, bool down);
  static void FeedText(std::string_view utf8);
  // Releases every held key and button, reporting them as up this frame (the
  // window lost the focus, so their releases would never arrive).
  static void ReleaseAll();
  // Nothing held, nothing this frame, pointer at the origin (a new world).
  static void Reset();

 private:
  struct KeyState {
    bool held, down, up, repeat;  // all false in the value-initialised table
    bool taken;
    int order;  // position of the last transition among this frame's key events
  };
  static bool Visible(KeyCode key) { return !keysCaptured_ && !keys_[Key(key)].taken; }
  static bool Valid(int button) { return button >= 0 && button < kButtons; }
  static size_t Index(int button) { return static_cast<size_t>(button); }
  static size_t Key(KeyCode key) {
    const auto i = static_cast<size_t>(key);
    return i < keys_.size() ? i : 0;
  }

  static inline glm::vec2 pointer_{0.0f};
  static inline glm::vec2 scroll_{0.0f};
  static inline std::array<bool, kButtons> held_{}, down_{}, up_{};
  static inline std::array<KeyState, static_cast<size_t>(KeyCode::Count)> keys_{};
  static inline bool anyKeyDown_ = false;
  static inline int keyEvents_ = 0;  // key transitions this frame
  static inline bool keysCaptured_ = false;
  static inline std::string text_;
  static inline std::vector<PointerTransition> transitions_;
};

}  // namespace engine
