/*
 * Scales the turn by the frame's time, so the spin doesn't depend on frame rate; Start replaces
 * only the z angle.
 */
#include "presentation/rotate.h"

#include "engine/app/random.h"
#include "engine/app/time.h"

namespace brassmoor {

void Rotate::Start() {
  if (!randomStart) return;
  glm::vec3 euler = transform().localEulerAngles();
  euler.z = engine::Random::Range(0.0f, 360.0f);
  transform().SetLocalEulerAngles(euler);
}

void Rotate::Update() { transform().Rotate({0.0f, 0.0f, speed * engine::Time::deltaTime}); }

}  // namespace brassmoor
