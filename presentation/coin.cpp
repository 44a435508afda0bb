/*
 * Throws, animates and retires a single pooled coin. Init must run before the first Spawn, since
 * it fetches the body and remembers its untouched mass and gravity. Spawn then launches the coin,
 * and Update turns its frames until it crosses a border held by the spawner. Retire deactivates
 * the object, which is how the pool recognises a free coin.
 */
#include "presentation/coin.h"

#include <cmath>

#include "engine/app/random.h"
#include "engine/app/time.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/coin_spawn.h"

namespace brassmoor {

void Coin::Start() {
  // A coin thrown before its Start has run must stay active.
  if (!inFlight_) gameObject().SetActive(false);
}

void Coin::Init(int coinId) {
  id = coinId;
  transform().SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(engine::Random::Range(0, 360))});
  CoinSpawn* spawner = CoinSpawn::instance.get();
  if (spawner) transform().SetParent(&spawner->transform());
  coinSR = gameObject().GetComponent<engine::SpriteRenderer>();
  body_ = gameObject().GetComponent<engine::Rigidbody2D>();
  if (engine::Rigidbody2D* body = body_.get()) {
    // Spawn derives its values from these copies, so the throw scale does not compound over
    // repeated launches.
    baseMass_ = body->mass;
    baseGravityScale_ = body->gravityScale;
  }
  maxAnimIndex = spawner ? static_cast<int>(spawner->coinAniList.size()) : 0;
}

void Coin::Spawn(engine::Transform& emitter, float timeFactor) {
  maxAnimTime = engine::Random::Range(0.03f, 0.1f);
  const float w = CoinSpawn::RendererWidth(emitter.gameObject());
  transform().SetPosition(emitter.position() + glm::vec3(engine::Random::Range(-w * 0.5f, w * 0.5f), 0.0f, 0.0f));
  engine::Rigidbody2D* body = body_.get();
  if (!body) {
    Retire();  // nothing would ever take it out of view
    return;
  }
  inFlight_ = true;
  const CoinSpawn* spawner = CoinSpawn::instance.get();
  const float scale = spawner && spawner->throwScale > 0.0f ? spawner->throwScale : 1.0f;
  // At scale 2 the same force gives half the mass twice the speed. Height goes with speed squared
  // over gravity, 4 / 2 = 2 times, while flight time, speed over gravity, stays the same.
  body->mass = baseMass_ / scale;
  body->gravityScale = baseGravityScale_ * scale;
  // Retire left the body kinematic, and a kinematic body does not respond to forces, so this
  // precedes AddForce.
  body->SetKinematic(false);
  const glm::vec2 direction = rotateVector2D({0.0f, 1.0f}, engine::Random::Range(-25.0f, 25.0f));
  // A timeFactor of 0 gives exactly 350, 0.5 gives 425 to 575 and 1 gives 500 to 800.
  const float magnitude = engine::Random::Range(350.0f + 150.0f * timeFactor, 350.0f + 450.0f * timeFactor);
  body->AddForce(direction * magnitude);
}

void Coin::Update() {
  CoinSpawn* spawner = CoinSpawn::instance.get();
  if (!spawner) return;
  const glm::vec3 p = transform().position();
  // A coin starts on the bottom border: only a falling one has left through it.
  const bool falling = !body_ || body_->velocity.y <= 0.0f;
  if ((falling && p.y < spawner->bottomBorder) || p.x < spawner->leftBorder || p.x > spawner->rightBorder) {
    Retire();
    return;
  }
  animTime += engine::Time::deltaTime;
  if (animTime < maxAnimTime) return;
  animTime = 0.0f;
  if (maxAnimIndex <= 0) return;  // no frames: the coin keeps its picture
  animIndex = (animIndex + 1) % maxAnimIndex;
  engine::SpriteRenderer* sr = coinSR.get();
  const auto& frames = spawner->coinAniList;
  // Checked again because the frame count dates from Init and a slot can be empty; the coin then
  // keeps its last picture for this step.
  if (sr && static_cast<size_t>(animIndex) < frames.size() && frames[static_cast<size_t>(animIndex)])
    sr->sprite = frames[static_cast<size_t>(animIndex)];
}

void Coin::Retire() {
  if (engine::Rigidbody2D* body = body_.get()) body->SetKinematic(true);
  inFlight_ = false;
  gameObject().SetActive(false);
}

// Turning (0, 1) by 90 degrees gives (-1, 0), so positive angles lean a throw to the left.
glm::vec2 Coin::rotateVector2D(glm::vec2 vector, float angle) {
  const float r = angle * 0.017453292f;
  const float c = std::cos(r), s = std::sin(r);
  return {vector.x * c - vector.y * s, vector.x * s + vector.y * c};
}

}  // namespace brassmoor
