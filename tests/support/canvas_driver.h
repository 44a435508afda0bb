#pragma once
// Drives canvas elements by name in a test world: tap, drag, wheel and type as
// the player does, through the headless backend's scripted pointer and keys.
#include <string>

#include <glm/glm.hpp>

#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "tests/support/test_world.h"

namespace testing_support {

class CanvasDriver {
 public:
  explicit CanvasDriver(TestWorld& world) : world_(world) {}

  // The first active object of that name under an active canvas, or none.
  engine::GameObject* Find(const std::string& name) const;
  // The screen point at the centre of an element (laid out now).
  bool CenterOf(const std::string& name, glm::vec2& out) const;

  // A press in one frame, the release in the next, at the element's centre.
  bool Tap(const std::string& name);
  // Press at the centre, move by `by` pixels over `steps` frames, release.
  bool Drag(const std::string& name, glm::vec2 by, int steps = 6);
  // The wheel turned `clicks` steps (positive away from the player) over the element.
  bool Scroll(const std::string& name, float clicks);
  // Taps the field, types the text in one frame and lets a frame pass.
  bool Type(const std::string& name, const std::string& text);
  // A key pressed in one frame, released in the next.
  void Key(engine::KeyCode key) { world_.TapKey(key); }

 private:
  TestWorld& world_;
};

}  // namespace testing_support
