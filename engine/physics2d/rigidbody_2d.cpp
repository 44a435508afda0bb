/*
 * Turns gathered forces into velocity, then moves and turns the object's transform by that
 * velocity. The body is registered with Physics2D while enabled, and leaving wipes its motion.
 */
#include "engine/physics2d/rigidbody_2d.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics2d/physics_2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
  if (isKinematic()) return;
  if (mode == ForceMode2D::Impulse)
    velocity += force / std::max(mass, kMinMass);
  else
    pendingForce_ += force;
}

void Rigidbody2D::Step(float dt, glm::vec2 gravity) {
  Transform& t = transform();
  glm::vec3 p = t.position();
  if (isKinematic()) {
    // Forces queued while the body was still dynamic are dropped here, so they cannot act later if
    // it turns dynamic again.
    pendingForce_ = glm::vec2(0.0f);
    p.x += velocity.x * dt;
    p.y += velocity.y * dt;
  } else {
    // The step's forces change the velocity at its start; gravity then acts
    // evenly over the step, so a throw follows its parabola exactly at every step.
    velocity += pendingForce_ / std::max(mass, kMinMass) * dt;
    pendingForce_ = glm::vec2(0.0f);
    const glm::vec2 a = gravity * gravityScale;
    // The position needs the velocity from before gravity's change, so that change comes last.
    // From rest with a.y = -10 and dt = 0.1, y moves by -0.05 and then by -0.15, in all -0.2 = 0.5
    // * -10 * 0.2 * 0.2.
    p.x += velocity.x * dt + 0.5f * a.x * dt * dt;
    p.y += velocity.y * dt + 0.5f * a.y * dt * dt;
    velocity += a * dt;
  }
  t.SetPosition(p);
  if (angularVelocity != 0.0f)
    t.SetRotation(glm::angleAxis(glm::radians(angularVelocity * dt), glm::vec3(0.0f, 0.0f, 1.0f)) * t.rotation());
}

void Rigidbody2D::OnEnable() { Physics2D::Add(this); }

void Rigidbody2D::OnDisable() { Leave(); }

void Rigidbody2D::OnDestroy() { Leave(); }

void Rigidbody2D::Leave() {
  Physics2D::Remove(this);
  velocity = glm::vec2(0.0f);
  angularVelocity = 0.0f;
  pendingForce_ = glm::vec2(0.0f);
}

}  // namespace engine
