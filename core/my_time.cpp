#include "core/my_time.h"

#include "engine/app/log.h"
#include "engine/scene/scene.h"
#include "engine/app/time.h"

namespace brassmoor {

MyTime* MyTime::Instance() {
  if (MyTime* existing = instance.get()) return existing;
  engine::Scene* scene = engine::Scene::Current();
  if (!scene) {
    // Reading the clock needs no object; this keeps callers safe outside a scene.
    static MyTime detached;
    engine::Log::Warning("MyTime::Instance: no scene; using a detached clock");
    return &detached;
  }
  engine::GameObject* go = scene->CreateObject("MyTime");
  scene->DontDestroyOnLoad(go);
  MyTime* made = go->AddComponent<MyTime>();
  instance = made;
  return made;
}

DateTime MyTime::Now() const { return DateTime::FromTimePoint(engine::Time::Now()); }

}  // namespace brassmoor
