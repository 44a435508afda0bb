// The loading overlay: loading the main scene with progress lamps, its texts,
// and which show and hide requests it honours when.
#include <gtest/gtest.h>

#include <string>

#include "core/load_screen.h"
#include "core/scene_load.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "presentation/screen_orientation_manager.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::LoadScreen;
using Type = brassmoor::LoadScreen::LoadScreenType;

// Compared with == throughout, so a lamp counts only when it holds exactly this colour. Make
// paints lamp "0" in kLit and the others in kDark, and the first test expects the overlay to adopt
// those two as its on and off colours.
const engine::Color kLit{1.0f, 0.8f, 0.2f, 1.0f};
const engine::Color kDark{0.1f, 0.3f, 0.2f, 1.0f};

class Overlay : public ::testing::Test {
 protected:
  Overlay() {
    engine::Scene::RegisterSceneBuilder(LoadScreen::kMainScene,
                                        [](engine::Scene& s) { s.CreateObject("mainSceneRoot"); });
    brassmoor::SceneLoad::SetPreparation(LoadScreen::kMainScene, {[] { return 1.0f; }, [] { return 1.0f; }});
  }

  LoadScreen* Make(int lamps) {
    engine::Scene& scene = world.scene();
    engine::Scene::BuildScope scope(scene);
    engine::GameObject* root = scene.CreateObject("LoadScreen");
    engine::GameObject* container = scene.CreateObject("container", &root->transform());
    header = scene.CreateObject("txt_header", &container->transform())->AddComponent<engine::RichTextMesh>();
    info = scene.CreateObject("txt_info", &container->transform())->AddComponent<engine::RichTextMesh>();
    counter = scene.CreateObject("counter", &container->transform());
    // Named by number, added out of order: the name is the lamp's place.
    for (int i = lamps - 1; i >= 0; --i) {
      auto* lamp = scene.CreateObject(std::to_string(i), &counter->transform())->AddComponent<engine::SpriteRenderer>();
      lamp->color = i == 0 ? kLit : kDark;
    }
    // Added last, when the texts, the counter and the lamps already exist under the root. The
    // overlay collects the lamps when it starts, so a caller must run a frame before it checks
    // them.
    overlay = root->AddComponent<LoadScreen>();
    return overlay;
  }
  int Lit() const {
    int n = 0;
    // An empty slot in the list counts as dark.
    for (const auto& lamp : overlay->counterList) n += lamp && lamp->color == kLit ? 1 : 0;
    return n;
  }

  testing_support::TestWorld world;
  LoadScreen* overlay = nullptr;
  engine::RichTextMesh* header = nullptr;
  engine::RichTextMesh* info = nullptr;
  engine::GameObject* counter = nullptr;
};

TEST_F(Overlay, LoadsTheMainSceneWhileTheLampsCountThenInitialises) {
  Make(10);
  world.Frame();  // starts: loading, every lamp dark
  EXPECT_EQ(overlay->loadScreenType, Type::LOADING);
  EXPECT_EQ(header->text, "Welcome!");
  EXPECT_EQ(info->text, "Loading Game...");
  EXPECT_EQ(overlay->counterOnColor, kLit);
  EXPECT_EQ(overlay->counterOffColor, kDark);
  // With ten lamps, 45 % comes to 4.5 lamps, and the half is dropped.
  EXPECT_EQ(Lit(), 4);  // one step of two: 45 %
  // Even at 90 % the scene is not there yet: its root appears one frame later, with the overlay
  // already in INIT.
  EXPECT_EQ(world.scene().Find("mainSceneRoot"), nullptr);
  world.Frame();  // 90 %: initialising, lamps away
  EXPECT_EQ(overlay->loadScreenType, Type::INIT);
  EXPECT_EQ(info->text, "Initializing Game...");
  EXPECT_FALSE(counter->activeSelf());
  world.Frame();  // the scene is built and active
  EXPECT_NE(world.scene().Find("mainSceneRoot"), nullptr);
  EXPECT_TRUE(overlay->sceneLoader->isDone());
  overlay->Hide();  // start-up still runs: stays
  EXPECT_EQ(overlay->loadScreenType, Type::INIT);
  // This call opens the way for Hide. The same Hide a moment earlier left the overlay in INIT.
  overlay->GameIsReady();
  overlay->Hide();
  EXPECT_EQ(overlay->loadScreenType, Type::NOTHING);
  EXPECT_FALSE(overlay->container->activeSelf());
}

// The lamps follow tenths of progress, not a share of the lamp count: 0.5 asks for five lamps, so
// an overlay with four shows all four. Progress above 1 is capped in the same way. The result
// turns true at 0.9 and does not depend on the lamps, as the two rows with four lamps show.
TEST_F(Overlay, LampsLightByTenthsUpToTheirCount) {
  struct Case {
    int lamps;
    float progress;
    int lit;
    bool nearlyDone;
  };
  for (const Case c : {Case{10, 0.0f, 0, false}, Case{10, 0.35f, 3, false}, Case{10, 0.9f, 9, true},
                       Case{10, 1.0f, 10, true}, Case{4, 0.5f, 4, false}, Case{4, 2.0f, 4, true}}) {
    Make(c.lamps);
    world.Frame();  // finds its lamps when it starts
    EXPECT_EQ(overlay->UpdateCounter(c.progress), c.nearlyDone) << c.progress;
    EXPECT_EQ(Lit(), c.lit) << c.lamps << " lamps at " << c.progress;
    // Removed at once, so that the next turn builds its overlay in a scene without the last one.
    world.scene().DestroyImmediate(&overlay->gameObject());
  }
}

// An absent text switches off the object that carries the line, and a later text switches it on
// again. The container is not involved.
TEST_F(Overlay, AnAbsentTextHidesItsLine) {
  Make(10);
  world.Frame();
  overlay->SetText(std::nullopt, "only the info");
  EXPECT_FALSE(header->gameObject().activeSelf());
  EXPECT_TRUE(info->gameObject().activeSelf());
  EXPECT_EQ(info->text, "only the info");
  overlay->SetText("back", "again");
  EXPECT_TRUE(header->gameObject().activeSelf());
}

TEST_F(Overlay, OrientationRequestsWaitUntilStartUpIsOver) {
  Make(10);
  auto* som = world.scene().CreateObject("som")->AddComponent<brassmoor::ScreenOrientationManager>();
  // Enough frames to finish loading. The overlay then rests in INIT for as long as nobody calls
  // GameIsReady.
  world.Frames(5);
  ASSERT_EQ(overlay->loadScreenType, Type::INIT);
  som->SetScreenOrientation(brassmoor::Orientation::Portrait);  // during start-up: ignored
  EXPECT_EQ(overlay->loadScreenType, Type::INIT);
  EXPECT_EQ(info->text, "Initializing Game...");

  overlay->GameIsReady();
  overlay->Hide();
  overlay->Hide();  // nothing shown: nothing happens
  EXPECT_EQ(overlay->loadScreenType, Type::NOTHING);
  som->SetScreenOrientation(brassmoor::Orientation::AutoRotation);
  EXPECT_EQ(overlay->loadScreenType, Type::SCREEN_ORIENTATION);
  EXPECT_TRUE(overlay->container->activeSelf());
  EXPECT_EQ(header->text, "Hello!");
  EXPECT_EQ(info->text, "Changing to AutoRotation mode");
  // The lamps belong to loading only, so they stay away when the overlay returns for an
  // orientation change.
  EXPECT_FALSE(counter->activeSelf());
  overlay->Hide();
  EXPECT_EQ(overlay->loadScreenType, Type::NOTHING);
}

TEST_F(Overlay, ASceneThatNobodyRegisteredEndsTheLoadWithoutAScene) {
  Make(10);
  world.Frame();
  // Starts a second load on an overlay that is already loading the main scene, and the checks
  // below read the loader of this later request. An unknown name still finishes, so isDone alone
  // does not tell success from failure.
  overlay->LoadScene("NoSuchScene");
  world.Frames(3);
  EXPECT_TRUE(overlay->sceneLoader->isDone());
  EXPECT_FALSE(overlay->sceneLoader->succeeded());
}

}  // namespace

// A loading frame works on its step piece after piece until the frame's share
// of time is spent (here each look at the clock is 5 ms later: four pieces),
// and a finished step ends the frame; progress counts the pieces made.
TEST(SceneLoadShare, PiecesRunUntilTheFrameShareIsSpent) {
  testing_support::TestWorld world;
  double now = 0.0;
  brassmoor::SceneLoad::SetClock([&now] {
    const double t = now;
    now += 0.005;
    return t;
  });
  int made = 0;
  brassmoor::SceneLoad::SetPreparation("pieces", {[&made] { return static_cast<float>(++made) / 10.0f; },
                                                  [] { return 1.0f; }});
  engine::Scene::RegisterSceneBuilder("pieces", [](engine::Scene& s) { s.CreateObject("piecesRoot"); });
  brassmoor::SceneLoad load(world.scene(), "pieces");
  load.Step();
  EXPECT_EQ(made, 4);
  EXPECT_FLOAT_EQ(load.progress(), 0.9f * 0.4f / 2.0f);
  load.Step();
  EXPECT_EQ(made, 8);
  load.Step();  // the last two pieces: the step is done, the frame ends with it
  EXPECT_EQ(made, 10);
  EXPECT_FLOAT_EQ(load.progress(), 0.45f);
  load.Step();  // the second step
  EXPECT_FLOAT_EQ(load.progress(), 0.9f);
  EXPECT_EQ(world.scene().Find("piecesRoot"), nullptr);
  load.Step();
  EXPECT_TRUE(load.isDone());
  EXPECT_NE(world.scene().Find("piecesRoot"), nullptr);
}
