// Only the camera enabled last listens.
#include <gtest/gtest.h>

#include "core/camera_audio_check.h"
#include "engine/audio/audio_listener.h"
#include "tests/support/test_world.h"

namespace {

// Activation order decides who listens, not creation order, and the last one activated switches
// the others off.
TEST(CameraAudioCheck, TheCameraEnabledLastIsTheOnlyListener) {
  testing_support::TestWorld world;
  auto make = [&](const char* name) {
    engine::GameObject* go = world.scene().CreateObject(name);
    // Components are added while the object is inactive, so their enabling waits for
    // SetActive(true) and the test controls its order.
    go->SetActive(false);
    go->AddComponent<engine::AudioListener>();
    go->AddComponent<brassmoor::CameraAudioCheck>();
    return go;
  };
  engine::GameObject* b = make("B");
  engine::GameObject* a = make("A");
  b->SetActive(true);
  a->SetActive(true);
  EXPECT_TRUE(a->GetComponent<engine::AudioListener>()->enabled());
  EXPECT_FALSE(b->GetComponent<engine::AudioListener>()->enabled());
  // The remembered flag stays true although the listener itself is now off.
  EXPECT_TRUE(b->GetComponent<brassmoor::CameraAudioCheck>()->audioWasEnabled);

  // Switching B off and on makes it the latest again, so it takes the listening back from A.
  b->SetActive(false);
  b->SetActive(true);
  EXPECT_TRUE(b->GetComponent<engine::AudioListener>()->enabled());
  EXPECT_FALSE(a->GetComponent<engine::AudioListener>()->enabled());
}

TEST(CameraAudioCheck, AttachesItselfToOtherListeners) {
  testing_support::TestWorld world;
  engine::GameObject* plain = world.scene().CreateObject("plain");
  // This listener has no check of its own; it must receive one when the other camera is activated,
  // or nothing could silence it.
  plain->AddComponent<engine::AudioListener>();
  engine::GameObject* cam = world.scene().CreateObject("cam");
  cam->SetActive(false);
  cam->AddComponent<engine::AudioListener>();
  cam->AddComponent<brassmoor::CameraAudioCheck>();
  cam->SetActive(true);
  ASSERT_NE(plain->GetComponent<brassmoor::CameraAudioCheck>(), nullptr);
  EXPECT_FALSE(plain->GetComponent<engine::AudioListener>()->enabled());
}

}  // namespace
