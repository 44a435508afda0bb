// The dim layer's fades and the on-screen text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "presentation/enter_exit_stage.h"
#include "presentation/fad_in_out.h"
#include "presentation/on_screen_display.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::FadInOut;

// Runs the dim layer and the on-screen text through frames of fixed length and checks alpha, scale
// and messages at chosen moments. The Fade fixture builds one image with its fader, whose callback
// appends each message to a list; the tests compare that list as a whole, so an extra or missing
// message fails as well. The OnScreenText fixture wires two text meshes and a tween into a
// display. Times follow from frame counts: at 0.05 s a frame, ten frames make up the 0.5 s fade.
class Fade : public ::testing::Test {
 protected:
  Fade() {
    world.backend().SetFixedStep(0.05);
    world.Frame();
    engine::GameObject* canvas = world.scene().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* go = engine::canvas::Element(world.scene(), canvas, "dimBackground");
    image = go->AddComponent<engine::Image>();
    image->color = {0.0f, 0.0f, 0.0f, 0.6f};
    fade = go->AddComponent<FadInOut>();
    fade->Setup([this](const std::string& t) { heard.push_back(t); });
  }
  testing_support::TestWorld world;
  engine::Image* image = nullptr;
  FadInOut* fade = nullptr;
  std::vector<std::string> heard;
};

TEST_F(Fade, FadesBetweenZeroAndTheImagesOwnAlpha) {
  EXPECT_FALSE(fade->gameObject().activeSelf());
  fade->Show();
  // Show sets the alpha to zero itself, before a frame has run, so the layer cannot flash up at
  // its full strength first.
  EXPECT_EQ(image->color.a, 0.0f);
  world.Frames(5);  // 0.25 s: half time
  // At half time the curve stands at 1 - 0.5^3 = 0.875, so the alpha is 0.875 * 0.6 = 0.525.
  EXPECT_NEAR(image->color.a, 0.875f * 0.6f, 1e-4f);
  world.Frames(5);
  EXPECT_NEAR(image->color.a, 0.6f, 1e-6f);
  EXPECT_EQ(heard, std::vector<std::string>{"onStage"});
  fade->Hide();
  world.Frames(5);
  // Half way through the fade-out only an eighth is gone: it starts slowly, whereas the fade-in
  // starts fast.
  EXPECT_NEAR(image->color.a, 0.875f * 0.6f, 1e-4f);
  world.Frames(5);
  EXPECT_FALSE(fade->gameObject().activeSelf());
  // The message is compared letter for letter, so its spelling must stay the same here and in the
  // fader.
  EXPECT_EQ(heard, (std::vector<std::string>{"onStage", "destoyed"}));
}

TEST_F(Fade, LongFramesCompleteAFadeInFewSteps) {
  // The frame loop lets at most a quarter second pass in one frame.
  world.backend().SetFixedStep(0.8);
  fade->Show();
  // Two frames capped at 0.25 s give exactly the 0.5 s a fade lasts; without the cap the first
  // frame alone would finish it.
  world.Frames(2);
  EXPECT_EQ(heard, std::vector<std::string>{"onStage"});
  EXPECT_NEAR(image->color.a, 0.6f, 1e-6f);
}

TEST_F(Fade, HideDuringAFadeInDropsItAndShowDuringAFadeOutDropsThat) {
  fade->Show();
  world.Frames(2);
  fade->Hide();
  // Twelve frames are 0.6 s, longer than a whole fade, so a fade-in that was still running would
  // have reported by now.
  world.Frames(12);
  // No late "onStage" after the hide, and the layer is gone for good.
  EXPECT_EQ(heard, std::vector<std::string>{"destoyed"});
  EXPECT_FALSE(fade->gameObject().activeSelf());

  heard.clear();
  fade->Show();
  world.Frames(12);
  fade->Hide();
  world.Frames(2);
  fade->Show();
  world.Frames(12);
  // The fade-out was cut short after 0.1 s, so it sends no message of its own; each completed Show
  // adds one "onStage".
  EXPECT_EQ(heard, (std::vector<std::string>{"onStage", "onStage"}));
  EXPECT_TRUE(fade->gameObject().activeSelf());
  world.Frames(3);
  EXPECT_TRUE(fade->gameObject().activeSelf());  // it stays shown
}

TEST_F(Fade, HideOnAHiddenLayerDoesNothing) {
  // The hide must neither send a message nor leave a fade-out pending that would take away the
  // layer shown next.
  fade->Hide();
  fade->Show();
  world.Frames(12);
  EXPECT_EQ(heard, std::vector<std::string>{"onStage"});
  EXPECT_TRUE(fade->gameObject().activeSelf());
}

TEST_F(Fade, ACallbackOfADestroyedOwnerIsDropped) {
  engine::GameObject* ownerObject = world.scene().CreateObject("owner");
  auto* owner = ownerObject->AddComponent<engine::SpriteRenderer>();
  // This second Setup replaces the callback from the fixture: had the first one survived, it would
  // still fill the list.
  fade->Setup([this](const std::string& t) { heard.push_back(t); }, owner);
  world.scene().DestroyImmediate(ownerObject);
  fade->Show();
  world.Frames(12);
  EXPECT_TRUE(heard.empty());
}

class OnScreenText : public ::testing::Test {
 protected:
  OnScreenText() {
    world.backend().SetFixedStep(0.05);
    world.Frame();
    engine::GameObject* go = world.scene().CreateObject("osd");
    go->transform().localPosition = {1, 2, 0};
    txt = go->AddComponent<engine::TextMesh>();
    // The information line is a child of the main text, which is why colouring the children
    // reaches it.
    engine::GameObject* info = world.scene().CreateObject("info", &go->transform());
    infoTxt = info->AddComponent<engine::TextMesh>();
    infoTxt->text = "old info";
    tween = go->AddComponent<brassmoor::EnterExitStage>();
    display = go->AddComponent<brassmoor::OnScreenDisplay>();
    display->txt = txt;
    display->infoTxt = infoTxt;
    display->enterExitStage = tween;
    // The display's references are assigned before this frame, so that they are in place when
    // Start runs.
    world.Frame();  // Start
  }
  testing_support::TestWorld world;
  engine::TextMesh* txt = nullptr;
  engine::TextMesh* infoTxt = nullptr;
  brassmoor::EnterExitStage* tween = nullptr;
  brassmoor::OnScreenDisplay* display = nullptr;
};

TEST_F(OnScreenText, GrowsInStaysAndShrinksAway) {
  EXPECT_FALSE(txt->enabled());
  display->ShowText("Royal Flush");
  EXPECT_EQ(txt->text, "Royal Flush");
  EXPECT_EQ(infoTxt->text, "old info");  // one line leaves the information alone
  EXPECT_FALSE(tween->applyColorToChildren);
  EXPECT_EQ(tween->transform().localScale, glm::vec3(0.0f));
  world.Frames(6);  // 0.3 s > 0.25
  EXPECT_EQ(tween->transform().localScale, glm::vec3(1.0f));
  // The tween ends at the position the object was given in the fixture, not at the origin.
  EXPECT_EQ(tween->transform().position(), glm::vec3(1, 2, 0));
  // 110 frames are 5.5 s; with the 0.3 s already run that makes 5.8 s, past the 0.25 + 5 + 0.25 =
  // 5.5 s of the whole show.
  world.Frames(110);  // 5 s shown, then 0.25 s leaving
  EXPECT_EQ(tween->gameState, brassmoor::EnterExitStage::HIDE);
  EXPECT_FALSE(txt->enabled());
}

TEST_F(OnScreenText, TheInformationLineColoursTheChildrenUntilItHasGone) {
  display->ShowText("Big Win", "25,000 coins", 0.1f, 0.1f, 0.1f);
  EXPECT_EQ(infoTxt->text, "25,000 coins");
  EXPECT_TRUE(tween->applyColorToChildren);
  // Three phases of 0.1 s end after 0.3 s, so the 0.5 s run here covers them all.
  world.Frames(10);
  EXPECT_FALSE(tween->applyColorToChildren);
}

}  // namespace
