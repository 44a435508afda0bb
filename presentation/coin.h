#pragma once
// One coin of the coin shower's pool: thrown up by its 2D body, it turns through
// the shower's animation frames while it flies, and goes back to the pool (its
// object inactive, its body kinematic) once it leaves the stage at the bottom or
// the sides.
#include <glm/glm.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace brassmoor {

class Coin : public engine::Component {
 public:
  int id = 0;               // place in the pool
  float animTime = 0.0f;    // time on the current frame
  float maxAnimTime = 0.1f; // time per frame, drawn at every launch
  int animIndex = 0;
  int maxAnimIndex = 0;     // number of frames
  engine::Ref<engine::SpriteRenderer> coinSR;

  // A new coin waits in the pool.
  void Start() override;
  void Update() override;

  // Takes its place in the spawner's pool: a random turn about z, the spawner
  // as its parent, its renderer and body and the number of frames.
  void Init(int id);
  // Throws the coin up from a random point along the emitter's width; later
  // coins of a shower (timeFactor towards 1) are thrown harder. The spawner's
  // throw scale s makes the body 1/s as heavy and its gravity s times as
  // strong: the coin rises s times as high in the same time.
  void Spawn(engine::Transform& emitter, float timeFactor);
  bool inFlight() const { return inFlight_; }

  // `vector` turned by `angle` degrees, counter-clockwise.
  static glm::vec2 rotateVector2D(glm::vec2 vector, float angle);

 private:
  void Retire();
  bool inFlight_ = false;
  engine::Ref<engine::Rigidbody2D> body_;
  float baseMass_ = 1.0f, baseGravityScale_ = 1.0f;  // the mould's
};

}  // namespace brassmoor
