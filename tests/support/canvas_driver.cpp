/*
 * Plays the user on canvas elements that a test names: it looks up an active object, takes the
 * centre of its rectangle and sends pointer, wheel or text input through the test world. Tap, Drag
 * and Scroll start from CenterOf, and Type taps first. Without a matching object or its
 * RectTransform they return false and send nothing.
 */
#include "tests/support/canvas_driver.h"


namespace testing_support {

namespace {

engine::GameObject* FindIn(engine::GameObject& go, const std::string& name) {
  // An inactive object hides its whole subtree; among equal names the first one met, parents
  // before children, wins.
  if (!go.activeInHierarchy()) return nullptr;
  if (go.name == name) return &go;
  for (engine::Transform* child : go.transform().children())
    if (engine::GameObject* found = FindIn(child->gameObject(), name)) return found;
  return nullptr;
}

}  // namespace

engine::GameObject* CanvasDriver::Find(const std::string& name) const {
  for (engine::Canvas* c : engine::Canvas::Active())
    if (engine::GameObject* found = FindIn(c->gameObject(), name)) return found;
  return nullptr;
}

bool CanvasDriver::CenterOf(const std::string& name, glm::vec2& out) const {
  engine::GameObject* go = Find(name);
  const engine::RectTransform* rt = go ? engine::RectTransform::Of(*go) : nullptr;
  if (!rt) return false;
  // Applies pending layout first, or worldRect could be out of date.
  engine::Canvas::ForceUpdateCanvases();
  const engine::Rect r = rt->worldRect();
  out = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  return true;
}

bool CanvasDriver::Tap(const std::string& name) {
  glm::vec2 p;
  if (!CenterOf(name, p)) return false;
  world_.TapAt(p.x, p.y);
  return true;
}

bool CanvasDriver::Drag(const std::string& name, glm::vec2 by, int steps) {
  glm::vec2 p;
  if (!CenterOf(name, p)) return false;
  steps = steps < 1 ? 1 : steps;
  world_.backend().PressPointer(p.x, p.y);
  world_.Frame();
  for (int i = 1; i <= steps; ++i) {
    // Measured from the start, not added up: with 4 steps the moves reach 1/4, 2/4, 3/4 and
    // exactly p + by.
    const glm::vec2 at = p + by * (static_cast<float>(i) / static_cast<float>(steps));
    world_.backend().MovePointer(at.x, at.y);
    world_.Frame();
  }
  world_.backend().ReleasePointer();
  world_.Frame();
  return true;
}

bool CanvasDriver::Scroll(const std::string& name, float clicks) {
  glm::vec2 p;
  if (!CenterOf(name, p)) return false;
  world_.backend().MovePointer(p.x, p.y);
  world_.backend().Scroll(clicks);
  world_.Frame();
  return true;
}

bool CanvasDriver::Type(const std::string& name, const std::string& text) {
  if (!Tap(name)) return false;
  world_.backend().TypeText(text);
  world_.Frame();
  return true;
}

}  // namespace testing_support
