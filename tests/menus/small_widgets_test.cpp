// The small menu widgets: the font-size buttons, the rating entry, the
// version text, the platforms advert and the edition switch.
#include <gtest/gtest.h>

#include "core/data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/text/text_mesh.h"
#include "menus/also_available_text.h"
#include "menus/amazon_underground_toggle.h"
#include "menus/rate_button.h"
#include "menus/text_size_scaler.h"
#include "menus/version_text.h"
#include "tests/support/test_world.h"

namespace {

using engine::GameObject;

// Checks small widgets by building a few objects and reading their text, size or active flag
// directly. The constructor creates the message hub, then the Data component, and runs a frame so
// that Data has started before a widget asks for it. The tests then steer the widgets through
// Data's stored values and edition flags, which must be set before the widget reads them.
class SmallWidgets : public ::testing::Test {
 protected:
  SmallWidgets() {
    world.postMan();
    data = world.scene().CreateObject("Data")->AddComponent<brassmoor::Data>();
    world.Frame();
  }
  testing_support::TestWorld world;
  brassmoor::Data* data = nullptr;
};

TEST_F(SmallWidgets, FontSizeButtonsStayWithinTheLimitsAndFindTheirScalerUpToTenLevels) {
  GameObject* canvas = world.scene().CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* scaler = canvas->AddComponent<brassmoor::TextSizeScaler>();
  scaler->minSize = 20;
  scaler->maxSize = 26;
  // A step of 4 does not divide the range evenly, so both ends must clamp: 24 + 4 = 28 becomes 26,
  // then 26 - 4 = 22, then 18 becomes 20, and the third press stays at 20.
  scaler->stepSize = 4;
  GameObject* parent = canvas;
  // Nine levels plus the element itself put "near" ten steps below the canvas, the last depth that
  // still registers. The extra "deeper" element moves "far" to eleven.
  for (int i = 0; i < 9; ++i) parent = engine::canvas::Element(world.scene(), parent, "level");
  GameObject* near = engine::canvas::Element(world.scene(), parent, "near");
  auto* text = near->AddComponent<engine::Text>();
  text->fontSize = 24;
  near->AddComponent<brassmoor::TextSizeScalerObj>();
  GameObject* far = engine::canvas::Element(world.scene(), engine::canvas::Element(world.scene(), parent, "deeper"), "far");
  far->AddComponent<engine::Text>()->fontSize = 24;
  far->AddComponent<brassmoor::TextSizeScalerObj>();
  world.Frame();
  // The two clicked objects differ only in their names, so the name is what tells the scaler which
  // way to go.
  GameObject* plus = world.scene().CreateObject("FontPlusButton");
  GameObject* minus = world.scene().CreateObject("Minus");
  scaler->OnClickedUp(*plus);
  EXPECT_EQ(text->fontSize, 26.0f);
  // Goes through the canvas object by method name, where the plus click called the scaler
  // directly, so both routes are covered.
  for (int i = 0; i < 3; ++i) canvas->SendMessage("OnClickedUp", *minus);
  EXPECT_EQ(text->fontSize, 20.0f);
  EXPECT_EQ(far->GetComponent<engine::Text>()->fontSize, 24.0f);  // eleven levels up: not registered
}

TEST_F(SmallWidgets, TheRatingEntryNeverShowsAndTheVersionNamesTheEdition) {
  GameObject* menu = world.scene().CreateObject("menu");
  GameObject* rate = world.scene().CreateObject("Rate", &menu->transform());
  // Stored as not yet rated, the case in which an entry asking for a rating would be expected to
  // show.
  data->SaveToStashbook("RateButton_hasRated", false);
  menu->AddComponent<brassmoor::RateButton>();
  EXPECT_FALSE(rate->activeSelf());

  data->bundleVersion = "1.4";
  // With both flags set only the "S" is appended, so Steam takes precedence over Google and the
  // suffixes do not add up.
  data->isSteam = true;
  data->isGoogle = true;
  EXPECT_EQ(brassmoor::VersionText::Text(), "version 1.4S");
  data->isSteam = data->isGoogle = false;
  EXPECT_EQ(brassmoor::VersionText::Text(), "version 1.4");
}

TEST_F(SmallWidgets, ThePlatformsAdvertHidesAfterItsTimeAndShowsItsDependency) {
  GameObject* other = world.scene().CreateObject("other");
  GameObject* advert = world.scene().CreateObject("advert");
  advert->AddComponent<engine::TextMesh>();
  auto* also = advert->AddComponent<brassmoor::AlsoAvailableText>();
  also->dependencyObj = other;
  data->isGoogle = true;
  // The limits 1000 and -1 stand for "not yet" and "already over", so the test need not wait for
  // real time to pass. Both are read again on a later frame, since the second one is set on a
  // running widget.
  also->waitTime = 1000.0f;  // the application has just started
  world.Frame();
  EXPECT_TRUE(advert->activeSelf());
  EXPECT_FALSE(other->activeSelf());
  EXPECT_EQ(advert->GetComponent<engine::TextMesh>()->text, "Also available on Mac and Windows.");
  also->waitTime = -1.0f;  // its time is over
  world.Frame();
  EXPECT_FALSE(advert->activeSelf());
  EXPECT_TRUE(other->activeSelf());
}

TEST_F(SmallWidgets, TheEditionSwitchHidesInAmazonUndergroundUnlessAskedToShow) {
  data->isAmazonUnderground = true;
  GameObject* hidden = world.scene().CreateObject("hidden");
  hidden->AddComponent<brassmoor::AmazonUndergroundToggle>();
  EXPECT_FALSE(hidden->activeSelf());
  GameObject* shown = world.scene().CreateObject("shown");
  // Starting inactive means the last check can pass only if Toggle switched the object on. The
  // flag is set before the call because Toggle decides by it.
  shown->SetActive(false);
  auto* toggle = shown->AddComponent<brassmoor::AmazonUndergroundToggle>();
  toggle->turnOnInAmazonUnderground = true;
  toggle->Toggle();
  EXPECT_TRUE(shown->activeSelf());
}

}  // namespace
