#pragma once
// A 2D rigid body: moves its object in the x-y plane under gravity and the forces
// added to it, one fixed step at a time (Physics2D). There are no colliders and no
// contacts; bodies fly through each other and through everything else.
//
// Dynamic bodies feel gravity (× gravityScale) and forces; kinematic bodies move
// by their velocity only. A body takes part while its component is enabled on an
// active object; one that leaves (its object deactivated, the component disabled
// or destroyed) drops its velocities and any force not yet applied, so it starts
// at rest when it comes back.
#include <memory>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic };

// Force: the force acts over the next fixed step (velocity += force / mass × step).
// Impulse: the velocity changes at once by impulse / mass.
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Rigidbody2D>(*this); }
  Rigidbody2D() = default;

  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float gravityScale = 1.0f;
  float mass = 1.0f;            // taken as at least kMinMass
  glm::vec2 velocity{0.0f};     // world units per second
  float angularVelocity = 0.0f; // degrees per second about z (counter-clockwise)

  static constexpr float kMinMass = 0.0001f;

  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  void SetKinematic(bool kinematic) { bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }

  // Ignored by kinematic bodies, like gravity.
  void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);

  // One fixed step of `dt` seconds under `gravity` (Physics2D calls it).
  void Step(float dt, glm::vec2 gravity);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Leave();
  glm::vec2 pendingForce_{0.0f};
};

}  // namespace engine
