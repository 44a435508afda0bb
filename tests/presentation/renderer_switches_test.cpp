// The small renderer switches and read-outs, and the camera's render-phase
// callbacks that the diagnostics listen to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "presentation/camera_callbacks.h"
#include "presentation/render_sorting_layer.h"
#include "presentation/set_sliced_sprite.h"
#include "presentation/show_bounds.h"
#include "presentation/show_euler.h"
#include "presentation/show_render_sorting_layer.h"
#include "presentation/show_size.h"
#include "presentation/turn_off_mesh_renderer.h"
#include "presentation/turn_on_mesh_renderer.h"
#include "presentation/ui_debug_text.h"
#include "presentation/update_render_sorting_layer.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_world.h"

namespace {

// Attaches the small components to sprites, a canvas text and a camera, runs frames, and reads the
// renderer, the read-outs or the log afterwards. A value is often changed by hand between two
// frames, which tells a component that acts once from one that acts each frame. The camera case
// has two listeners on one camera: one writes its phases to a list owned by the test, the other to
// the log. The screen size and log level are set through static calls, outside the test world.
class RendererSwitchesTest : public ::testing::Test {
 protected:
  // A 2 x 1 unit sprite.
  engine::SpriteRenderer* Sprite(const std::string& name) {
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture>(200, 100), 100.0f);
    return world.scene().CreateObject(name)->AddComponent<engine::SpriteRenderer>(sprite);
  }
  testing_support::TestWorld world;
};

TEST_F(RendererSwitchesTest, TurnOffAndOnActWhenTheyStartAndSortingIsSetOnceOrHeldEveryFrame) {
  engine::SpriteRenderer* off = Sprite("off");
  off->gameObject().AddComponent<brassmoor::TurnOffMeshRenderer>();
  engine::SpriteRenderer* on = Sprite("on");
  // Disabled by hand first, or turning it on would prove nothing.
  on->SetEnabled(false);
  on->gameObject().AddComponent<brassmoor::TurnOnMeshRenderer>();
  EXPECT_TRUE(off->enabled());  // nothing before they start
  world.Frame();
  EXPECT_FALSE(off->enabled());
  EXPECT_TRUE(on->enabled());

  // The layer has to be defined before its id can be given to the components.
  const int front = engine::SortingLayer::Define("front");
  engine::SpriteRenderer* once = Sprite("once");
  auto* setOnce = once->gameObject().AddComponent<brassmoor::RenderSortingLayer>();
  setOnce->sortingOrder = 7;
  setOnce->sortingLayerID = front;  // kept, not applied
  engine::SpriteRenderer* held = Sprite("held");
  auto* hold = held->gameObject().AddComponent<brassmoor::UpdateRenderSortingLayer>();
  hold->sortingOrder = 4;
  hold->sortingLayerID = front;
  auto* show = held->gameObject().AddComponent<brassmoor::ShowRenderSortingLayer>();
  world.Frame();
  EXPECT_EQ(once->sortingOrder, 7);
  // The order was applied but the layer was not, so the renderer keeps the default layer although
  // an id was set.
  EXPECT_EQ(once->sortingLayerName, "Default");
  EXPECT_EQ(held->sortingOrder, 4);
  EXPECT_EQ(held->sortingLayerName, "front");
  // Other code changes both; the next frame puts them back, except the one set once.
  once->sortingOrder = 1;
  // Both fields are spoiled, because the holding component has to restore the order and the layer
  // alike.
  held->sortingOrder = 1;
  held->sortingLayerName = "Default";
  world.Frame();
  EXPECT_EQ(once->sortingOrder, 1);
  EXPECT_EQ(held->sortingOrder, 4);
  EXPECT_EQ(held->sortingLayerName, "front");
  // The read-out shows 4 and not the 1 written before the frame, so it must read after the holding
  // component has put its value back.
  EXPECT_EQ(show->sortingOrder, 4);
  EXPECT_EQ(show->sortingLayerID, front);
}

TEST_F(RendererSwitchesTest, ReadOutsFollowTheirObjectAndShowSizeKeepsItsStart) {
  engine::SpriteRenderer* sr = Sprite("box");
  auto* bounds = sr->gameObject().AddComponent<brassmoor::ShowBounds>();
  auto* size = sr->gameObject().AddComponent<brassmoor::ShowSize>();
  auto* euler = sr->gameObject().AddComponent<brassmoor::ShowEuler>();
  world.Frame();
  // The start size is the world bounds at the first frame; a flat sprite has no depth, so z is 0.
  EXPECT_EQ(size->startSize, glm::vec3(2.0f, 1.0f, 0.0f));
  EXPECT_EQ(bounds->size, glm::vec2(2.0f, 1.0f));

  sr->transform().localScale = {2.0f, 3.0f, 1.0f};
  // Scaled, the box is 4 x 3. Turned by 30 degrees, its upright bounds are 4 * cos 30 + 3 * sin 30
  // = 3.46 + 1.5, about 4.96 wide, which is why more than 4 is expected below.
  sr->transform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
  world.Frame();
  EXPECT_EQ(size->startSize, glm::vec3(2.0f, 1.0f, 0.0f));
  EXPECT_NEAR(euler->z, 30.0f, 1e-3f);
  EXPECT_GT(size->size.x, 4.0f);  // the turned box's bounds
  EXPECT_FLOAT_EQ(bounds->size.x, size->size.x);

  // A sliced sprite takes its drawn size; its bounds follow.
  sr->transform().localScale = glm::vec3(1.0f);
  // Scale and rotation are undone first, so that the bounds equal the drawn size with nothing
  // multiplied in.
  sr->transform().SetLocalEulerAngles(glm::vec3(0.0f));
  // The size is set right after the component is added, with no frame in between; the draw mode
  // has to switch to sliced at once, as the drawn size counts only in that mode.
  sr->gameObject().AddComponent<brassmoor::SetSlicedSprite>()->SetSize({5.0f, 0.5f});
  EXPECT_EQ(sr->drawMode, engine::SpriteDrawMode::Sliced);
  // The renderer is already up to date, but the bounds read-out refreshes only when a frame runs.
  world.Frame();
  EXPECT_NEAR(bounds->size.x, 5.0f, 1e-4f);
  EXPECT_NEAR(bounds->size.y, 0.5f, 1e-4f);
}

TEST_F(RendererSwitchesTest, TheDebugTextShowsOrientationsAndTheScreenSize) {
  engine::Screen::SetSize(768, 1024);
  engine::GameObject* go = engine::canvas::Element(world.scene(), nullptr, "debugText", {300.0f, 90.0f});
  auto* text = go->AddComponent<engine::Text>();
  go->AddComponent<brassmoor::UIDebugText>();
  world.Frame();
  EXPECT_EQ(text->text, "Portrait\nPortrait\n768/1024");
  // Wider than tall now; the text has to pick up the new orientation and size by itself on the
  // next frame.
  engine::Screen::SetSize(1280, 720);
  world.Frame();
  EXPECT_EQ(text->text, "LandscapeLeft\nLandscapeLeft\n1280/720");
  // The size is not part of the test world and would carry over into later tests, so it is put
  // back.
  engine::Screen::Reset();
}

// Records the phases it is told.
class PhaseLog : public engine::Component, public engine::CameraListener {
 public:
  // Not owned. It must point to a list before the first rendered frame, because the callbacks use
  // it without a null check.
  std::vector<std::string>* out = nullptr;
  void OnPreCull(engine::Camera& c) override { out->push_back(c.name() + " cull"); }
  void OnPreRender(engine::Camera& c) override { out->push_back(c.name() + " pre"); }
  void OnPostRender(engine::Camera& c) override { out->push_back(c.name() + " post"); }
};

TEST_F(RendererSwitchesTest, CamerasTellTheirEnabledListenersEachPhaseInOrder) {
  testing_support::LogCapture log;
  // The logging listener is checked by counting its lines, so the level must let information
  // messages through.
  engine::Log::SetLevel(engine::LogLevel::Info);
  engine::GameObject* camObject = world.scene().CreateObject("CameraGUI");
  camObject->transform().localPosition = {0.0f, 0.0f, -10.0f};
  camObject->AddComponent<engine::Camera>();
  std::vector<std::string> phases;
  auto* listener = camObject->AddComponent<PhaseLog>();
  listener->out = &phases;
  camObject->AddComponent<brassmoor::CameraCallbacks>();
  // Render phases are only reached with rendering on; the other cases in this fixture do without
  // it.
  world.EnableRendering(true);
  world.Frame();
  EXPECT_EQ(phases, (std::vector<std::string>{"CameraGUI cull", "CameraGUI pre", "CameraGUI post"}));
  EXPECT_EQ(log.CountContaining("CameraGUI OnPreCull"), 1);
  EXPECT_EQ(log.CountContaining("CameraGUI OnPreRender"), 1);
  EXPECT_EQ(log.CountContaining("CameraGUI OnPostRender"), 1);

  // Only this listener is disabled. The count of 2 below shows that the camera still runs its
  // phases and tells the other listener.
  listener->SetEnabled(false);
  phases.clear();
  world.Frame();
  EXPECT_TRUE(phases.empty());
  EXPECT_EQ(log.CountContaining("CameraGUI OnPreCull"), 2);
}

}  // namespace
