/*
 * Folds the events fed between two BeginFrame calls into per-frame flags on top of lasting held
 * state. Button and key feeds compare each report with the held state and record a press or
 * release only when it changes; ReleaseAll goes through the same feeds, so its releases read like
 * real ones. BeginFrame must run before a frame's events are fed, as it would wipe their flags.
 */
#include "engine/input/input.h"

namespace engine {

void Input::BeginFrame() {
  down_.fill(false);
  up_.fill(false);
  for (KeyState& k : keys_) {
    k.down = k.up = k.repeat = k.taken = false;
    k.order = 0;
  }
  anyKeyDown_ = false;
  keyEvents_ = 0;
  scroll_ = glm::vec2(0.0f);
  text_.clear();        // keeps its capacity: no allocation per frame
  transitions_.clear();
}

void Input::FeedPointerMove(glm::vec2 pixels) { pointer_ = pixels; }

void Input::FeedPointerButton(int button, bool down, glm::vec2 pixels) {
  pointer_ = pixels;
  if (!Valid(button)) return;
  const size_t i = Index(button);
  // A repeated report of the state already held changes nothing.
  if (held_[i] == down) return;
  held_[i] = down;
  (down ? down_ : up_)[i] = true;
  if (button == 0) transitions_.push_back({down, pixels});
}

void Input::FeedScroll(glm::vec2 delta) { scroll_ += delta; }

void Input::FeedKey(KeyCode key, bool down) {
  if (key == KeyCode::None) return;
  KeyState& k = keys_[Key(key)];
  if (k.held && down) {
    k.repeat = true;  // auto-repeat: no new press
    return;
  }
  if (k.held == down) return;  // a release we already made up
  k.held = down;
  // One counter numbers presses and releases alike, and the later event overwrites: a key pressed
  // as event 0 and released as event 1 in one frame ends with order 1.
  k.order = keyEvents_++;
  if (down) {
    k.down = true;
    anyKeyDown_ = true;
  } else {
    k.up = true;
  }
}

void Input::FeedText(std::string_view utf8) { text_.append(utf8); }

void Input::ReleaseAll() {
  for (int b = 0; b < kButtons; ++b)
    if (held_[Index(b)]) FeedPointerButton(b, false, pointer_);
  // Starts at 1 because slot 0 is KeyCode::None, which FeedKey ignores.
  for (size_t i = 1; i < keys_.size(); ++i)
    if (keys_[i].held) FeedKey(static_cast<KeyCode>(i), false);
}

void Input::Reset() {
  BeginFrame();
  held_.fill(false);
  // Cleared directly, not through ReleaseAll, so no release shows up in the new frame.
  for (KeyState& k : keys_) k.held = false;
  keysCaptured_ = false;
  pointer_ = glm::vec2(0.0f);
}

}  // namespace engine
