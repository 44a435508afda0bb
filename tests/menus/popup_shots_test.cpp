// Every popup drawn in the window shapes players use: 1280 x 720, 1920 x 1080,
// portrait 720 x 1280 and a high-dpi canvas; saved into $BRASSMOOR_SHOTS when
// it is set, so they can be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "core/post_man.h"
#include "engine/app/screen.h"
#include "tests/table/table_world.h"

namespace {

// Starts the game with rendering on, opens popups by sending their buttons' messages and saves a
// picture of each step. One test works on the selector, the other over a table; both go through
// Open, Save and Close in that order, with the spy's messages marking when a popup stands or has
// gone. A dpi of 0 leaves the screen's density alone.
struct Shape {
  int width, height;
  float dpi;
  const char* name;
};

class PopupShots : public table_test::TableWorld, public ::testing::WithParamInterface<Shape> {
 protected:
  // Does not clear the spy, unlike Close: a "PopupWindowOpen" still on record could end the wait
  // early, so the loop below clears it before each key.
  void Open(const std::string& key) {
    brassmoor::PostMan::instance->SendMessage(key);
    world.Frames(2);
    ASSERT_TRUE(RunUntilHeard("PopupWindowOpen", 60)) << key;
    world.Frames(2);
  }
  void Close() {
    spy->Clear();
    brassmoor::PostMan::instance->SendMessage("MenuCloseButtonUp");
    ASSERT_TRUE(RunUntilHeard("PopupWindowClosed", 60));
  }
  // Without the directory it returns quietly, and the tests still check that each popup opens and
  // closes.
  void Save(const std::string& what) {
    const char* dir = std::getenv("BRASSMOOR_SHOTS");
    if (!dir) return;
    ASSERT_TRUE(world.backend().SaveScreenshot(std::string(dir) + "/" + what + "_" + GetParam().name + ".png"));
  }
};

TEST_P(PopupShots, EveryPopupOnTheSelector) {
  const Shape s = GetParam();
  engine::Screen::SetSize(s.width, s.height);
  if (s.dpi > 0.0f) engine::Screen::SetDpi(s.dpi);
  world.EnableRendering();
  content::RegisterAll();
  ASSERT_TRUE(world.scene().LoadScene(content::kLoadingScene));
  ASSERT_TRUE(RunUntil([] { return brassmoor::PostMan::instance != nullptr; }, 30));
  spy = world.scene().CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
  ASSERT_TRUE(RunUntilHeard("MenuReady", 400));
  world.Frames(30);
  Save("Selector");
  for (const char* key : {"QuitButtonUp", "OptionsButtonUp", "HelpButtonUp", "UnlimitedCoinsButtonUp"}) {
    spy->Clear();
    Open(key);
    // Cuts the 8 letters of "ButtonUp": "HelpButtonUp" has 12, which leaves "Help".
    Save(std::string(key).substr(0, std::string(key).size() - 8));
    Close();
  }
}

TEST_P(PopupShots, TheTablesButtonsAndHelpOverTheTable) {
  const Shape s = GetParam();
  if (s.dpi > 0.0f) engine::Screen::SetDpi(s.dpi);
  world.EnableRendering();
  StartAt(s.width, s.height);
  world.Frames(10);
  Save("Table");
  Open("HelpButtonUp");
  Save("TableHelp");
  Close();
}

// The cases are named s0, s1, s2 and hidpi3, while the picture files carry the shape's own name.
INSTANTIATE_TEST_SUITE_P(Shapes, PopupShots,
                         ::testing::Values(Shape{1280, 720, 0.0f, "1280x720"}, Shape{1920, 1080, 0.0f, "1920x1080"},
                                           Shape{720, 1280, 0.0f, "720x1280"}, Shape{2560, 1440, 192.0f, "hidpi"}),
                         [](const auto& info) { return std::string(info.param.name == std::string("hidpi") ? "hidpi" : "s") + std::to_string(info.index); });

}  // namespace
