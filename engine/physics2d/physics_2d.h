#pragma once
// The 2D physics world: gravity and the fixed step that advances every body.
//
// The frame loop hands it each frame's time before the updates run; it runs as
// many whole fixed steps as that time covers and carries the rest over, so a
// flight takes the same path at 30 and at 144 frames a second.
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/ref.h"

namespace engine {

class Rigidbody2D;

class Physics2D {
 public:
  static inline glm::vec2 gravity{0.0f, -9.81f};  // world units per second squared
  static inline float fixedDeltaTime = 0.02f;     // seconds per step
  // A frame longer than this many steps drops the rest instead of catching up
  // (the frame loop already caps a frame at 0.25 s).
  static constexpr int kMaxStepsPerFrame = 16;

  // Runs the whole steps that `frameTime` (plus what was carried over) covers.
  // Returns the number of steps run.
  static int Advance(float frameTime);
  // One step of every body now.
  static void Simulate(float dt);

  // Bodies that take part (called by Rigidbody2D).
  static void Add(Rigidbody2D* body);
  static void Remove(Rigidbody2D* body);
  static size_t bodyCount() { return bodies_.size(); }

  // No bodies, nothing carried over, default gravity and step (tests).
  static void Reset();

 private:
  static inline std::vector<Ref<Rigidbody2D>> bodies_;
  static inline float carried_ = 0.0f;
};

}  // namespace engine
