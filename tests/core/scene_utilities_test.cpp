// The four small scene behaviours of the application flow.
#include <gtest/gtest.h>

#include "core/child_controller.h"
#include "core/data.h"
#include "core/disable_on_publishing.h"
#include "core/dont_destroy_object.h"
#include "core/post_man.h"
#include "core/register_game_container.h"
#include "engine/render/camera.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

TEST(SceneUtilities, ChildControllerMirrorsItsOwnEnabledStateOntoTheChild) {
  testing_support::TestWorld world;
  engine::GameObject* child = world.scene().CreateObject("child");
  // The child starts inactive, so finding it active later can only be the work of the controller.
  child->SetActive(false);
  engine::GameObject* holder = world.scene().CreateObject("holder");
  // The holder is switched off while the controller is added, so that the child is in place before
  // the controller first becomes enabled. Activating the holder then reaches the child.
  holder->SetActive(false);
  holder->AddComponent<brassmoor::ChildController>()->childObj = child;
  holder->SetActive(true);
  EXPECT_TRUE(child->activeSelf());
  holder->GetComponent<brassmoor::ChildController>()->SetEnabled(false);
  EXPECT_FALSE(child->activeSelf());
  // Without a child it does nothing.
  world.scene().CreateObject("empty")->AddComponent<brassmoor::ChildController>()->SetEnabled(false);
}

TEST(SceneUtilities, DisableOnPublishingHidesItsObjectWhenItStarts) {
  testing_support::TestWorld world;
  engine::GameObject* debugOnly = world.scene().CreateObject("debugOnly");
  debugOnly->AddComponent<brassmoor::DisableOnPublishing>();
  // Adding the component changes nothing yet. The object disappears in the first frame, when the
  // component starts.
  EXPECT_TRUE(debugOnly->activeSelf());
  world.Frame();
  EXPECT_FALSE(debugOnly->activeSelf());
}

TEST(SceneUtilities, DontDestroyObjectSurvivesItsSceneBeingUnloaded) {
  testing_support::TestWorld world;
  // Both objects are made by the same scene builder and differ only in the component, so unloading
  // that scene separates them.
  engine::Scene::RegisterSceneBuilder("level", [](engine::Scene& s) {
    s.CreateObject("kept")->AddComponent<brassmoor::DontDestroyObject>();
    s.CreateObject("dropped");
  });
  ASSERT_TRUE(world.scene().LoadScene("level"));
  world.scene().UnloadScene("level");
  world.Frame();
  EXPECT_NE(world.scene().Find("kept"), nullptr);
  EXPECT_EQ(world.scene().Find("dropped"), nullptr);
}

TEST(SceneUtilities, RegisterGameContainerHandsTheContainerToData) {
  testing_support::TestWorld world;
  // Makes the PostMan before the components that depend on messages get their first frame.
  world.postMan();
  auto* data = world.scene().CreateObject("Data")->AddComponent<brassmoor::Data>();
  auto* spy = world.scene().CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
  engine::GameObject* container = world.scene().CreateObject("portrait");
  // Both cameras sit below the container, so Data can find its GUI camera there once it has been
  // given the container.
  world.scene().CreateObject("CameraGUI", &container->transform())->AddComponent<engine::Camera>();
  world.scene().CreateObject("Camera_menu", &container->transform())->AddComponent<engine::Camera>();
  container->AddComponent<brassmoor::RegisterGameContainer>();
  // The handover is complete after two frames, and by then the spy has also heard the orientation
  // message.
  world.Frames(2);
  EXPECT_EQ(data->gameContainer.get(), container);
  EXPECT_TRUE(data->guiCamera);
  EXPECT_TRUE(spy->Heard("NewScreenOrientation"));
}

}  // namespace
