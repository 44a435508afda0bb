/*
 * Moves listening to the camera just enabled: OnEnable switches off the listeners of other objects
 * and marks each through a check of its own, which lets that camera take listening back later.
 */
#include "core/camera_audio_check.h"

#include "engine/audio/audio_listener.h"
#include "engine/app/log.h"
#include "engine/scene/scene.h"

namespace brassmoor {

void CameraAudioCheck::OnEnable() {
  engine::AudioListener* own = gameObject().GetComponent<engine::AudioListener>();
  if (own && audioWasEnabled) own->SetEnabled(true);
  if (!own || !own->enabled()) return;
  engine::Scene* scene = &gameObject().scene();
  // Collected first and changed afterwards, because the loop below adds components, which could
  // disturb a running walk over the scene.
  std::vector<engine::AudioListener*> others;
  scene->ForEachActive<engine::AudioListener>([&](engine::AudioListener& l) {
    if (&l.gameObject() != &gameObject()) others.push_back(&l);
  });
  for (engine::AudioListener* other : others) {
    engine::GameObject& go = other->gameObject();
    // Off first, so that a check attached now does not switch this one off in turn.
    other->SetEnabled(false);
    auto* check = go.GetComponent<CameraAudioCheck>();
    if (!check) check = go.AddComponent<CameraAudioCheck>();
    check->audioWasEnabled = true;
    engine::Log::Info("*** " + gameObject().name + " disable audio on " + go.name);
  }
}

}  // namespace brassmoor
