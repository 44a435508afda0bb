#include "engine/physics2d/physics_2d.h"

#include <algorithm>

#include "engine/physics2d/rigidbody_2d.h"

namespace engine {

int Physics2D::Advance(float frameTime) {
  if (!(frameTime > 0.0f) || !(fixedDeltaTime > 0.0f)) return 0;
  carried_ += frameTime;
  int steps = 0;
  // Frame times add up to a little under whole steps in float; without the
  // slack a step would now and then come a frame late.
  const float slack = fixedDeltaTime * 1e-4f;
  while (carried_ + slack >= fixedDeltaTime && steps < kMaxStepsPerFrame) {
    carried_ -= fixedDeltaTime;
    Simulate(fixedDeltaTime);
    ++steps;
  }
  if (steps == kMaxStepsPerFrame) carried_ = std::min(carried_, fixedDeltaTime);
  carried_ = std::max(carried_, 0.0f);
  return steps;
}

void Physics2D::Simulate(float dt) {
  // Stepping runs no game code, so the list cannot change under the walk.
  for (const Ref<Rigidbody2D>& body : bodies_)
    if (Rigidbody2D* b = body.get()) b->Step(dt, gravity);
}

void Physics2D::Add(Rigidbody2D* body) {
  if (!body) return;
  for (const Ref<Rigidbody2D>& b : bodies_)
    if (b.get() == body) return;
  bodies_.emplace_back(body);
}

void Physics2D::Remove(Rigidbody2D* body) {
  // Also drops handles of bodies that were destroyed without leaving.
  bodies_.erase(std::remove_if(bodies_.begin(), bodies_.end(),
                               [body](const Ref<Rigidbody2D>& b) { return !b || b.get() == body; }),
                bodies_.end());
}

void Physics2D::Reset() {
  bodies_.clear();
  carried_ = 0.0f;
  gravity = {0.0f, -9.81f};
  fixedDeltaTime = 0.02f;
}

}  // namespace engine
