// The widgets the menus stand on: toggle groups, the slider's whole numbers,
// snapping and its single settle event, the text field's filter, limit and
// commits, and layout sizes after a rebuild.
#include <gtest/gtest.h>

#include "engine/app/screen.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/gradient.h"
#include "engine/canvas/scrollbar.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/toggle.h"
#include "tests/support/canvas_driver.h"
#include "tests/support/canvas_gallery.h"

namespace {

using testing_support::CanvasDriver;
using testing_support::TestWorld;

class CanvasWidgetsTest : public ::testing::Test {
 protected:
  CanvasWidgetsTest() {
    engine::Screen::SetSize(1280, 720);
    g = testing_support::BuildCanvasGallery(world.scene());
    world.Frame();
  }
  engine::Toggle* ToggleNamed(const std::string& name) { return driver.Find(name)->GetComponent<engine::Toggle>(); }

  TestWorld world;
  CanvasDriver driver{world};
  testing_support::CanvasGallery g;
};

TEST_F(CanvasWidgetsTest, AToggleGroupKeepsOneOnAndTellsBothThatChanged) {
  std::vector<std::string> heard;
  for (engine::Toggle* t : g.toggles->toggles())
    t->onValueChanged.AddListener([&heard, n = t->gameObject().name](bool on) { heard.push_back(n + (on ? "+" : "-")); }, t);
  driver.Tap("Portrait");
  EXPECT_TRUE(ToggleNamed("Portrait")->isOn());
  EXPECT_FALSE(ToggleNamed("Landscape")->isOn());
  EXPECT_EQ(heard, (std::vector<std::string>{"Landscape-", "Portrait+"}));
  heard.clear();
  driver.Tap("Portrait");  // the chosen one stays chosen, and says nothing
  EXPECT_TRUE(ToggleNamed("Portrait")->isOn());
  EXPECT_TRUE(heard.empty());
  ToggleNamed("Auto")->SetIsOnWithoutNotify(true);  // set by code, silently
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(ToggleNamed("Portrait")->isOn());
  EXPECT_EQ(g.toggles->ActiveToggles().size(), 1u);
}

TEST_F(CanvasWidgetsTest, TheSliderTakesWholeNumbersFromCodeAndFromThePointer) {
  std::vector<float> values;
  g.slider->onValueChanged.AddListener([&values](float v) { values.push_back(v); }, g.slider);
  g.slider->SetValue(3.6f);
  EXPECT_FLOAT_EQ(g.slider->value(), 4.0f);
  g.slider->SetValue(4.2f);  // rounds to the value it has: no change
  g.slider->SetValue(40.0f);
  EXPECT_FLOAT_EQ(g.slider->value(), 11.0f);
  EXPECT_EQ(values, (std::vector<float>{4.0f, 11.0f}));
  driver.Drag("Slider", {-600.0f, 0.0f});  // dragged past the left end
  EXPECT_FLOAT_EQ(g.slider->value(), 0.0f);
  for (float v : values) EXPECT_FLOAT_EQ(v, static_cast<float>(static_cast<int>(v)));
  EXPECT_EQ(g.sliderLabel->text, "0");
  values.clear();
  g.slider->SetValueWithoutNotify(5);
  EXPECT_TRUE(values.empty());
}

TEST_F(CanvasWidgetsTest, TheStripSettlesOnAPageAndSaysSoOnce) {
  std::vector<int> pages;
  g.strip->onPageChange.AddListener([&pages](int p) { pages.push_back(p); }, g.strip);
  int begins = 0, ends = 0;
  g.strip->onDragBegin.AddListener([&begins] { ++begins; }, g.strip);
  g.strip->onDragEnd.AddListener([&ends] { ++ends; }, g.strip);
  driver.Drag("Strip", {-300.0f, 0.0f});  // 60 % of a page to the left
  world.Seconds(1.0f);
  EXPECT_EQ(g.strip->CurrentPage(), 1);
  EXPECT_EQ(pages, std::vector<int>{1});
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
  driver.Drag("Strip", {30.0f, 0.0f});  // a little: back to the same page, no event
  world.Seconds(1.0f);
  EXPECT_EQ(pages, std::vector<int>{1});
  g.strip->GoToScreen(3);
  world.Seconds(1.0f);
  EXPECT_EQ(pages, (std::vector<int>{1, 3}));
  g.strip->GoToScreen(99);  // clamped to the last page
  world.Seconds(1.0f);
  EXPECT_EQ(pages.back(), 4);
}

TEST_F(CanvasWidgetsTest, TheDigitWheelTurnsWithTheWheelAndByDragging) {
  std::vector<int> pages;
  g.wheel->onPageChange.AddListener([&pages](int p) { pages.push_back(p); }, g.wheel);
  driver.Scroll("Wheel", -1.0f);
  world.Seconds(1.0f);
  EXPECT_EQ(g.wheel->CurrentPage(), 1);
  driver.Drag("Wheel", {0.0f, 170.0f});  // up by a page: the next digit
  world.Seconds(1.0f);
  EXPECT_EQ(pages, (std::vector<int>{1, 2}));
}

TEST_F(CanvasWidgetsTest, APlayersTurnReportsItsPageInsideTheTurn) {
  // A listener that tells the player's turns from turns by code sees each new
  // page between the turn's begin and end.
  std::vector<std::string> events;
  g.wheel->onDragBegin.AddListener([&events] { events.push_back("begin"); }, g.wheel);
  g.wheel->onPageChange.AddListener([&events](int p) { events.push_back(std::to_string(p)); }, g.wheel);
  g.wheel->onDragEnd.AddListener([&events] { events.push_back("end"); }, g.wheel);
  driver.Drag("Wheel", {0.0f, 170.0f});
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "1", "end"})) << "reported before the glide";
  world.Seconds(1.0f);
  EXPECT_EQ(events.size(), 3u) << "settling says nothing more";
  events.clear();
  driver.Scroll("Wheel", -1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "2", "end"})) << "one notch, one framed change";
  world.Seconds(1.0f);
  events.clear();
  g.wheel->GoToScreen(5);
  world.Seconds(1.0f);
  EXPECT_EQ(events, std::vector<std::string>{"5"}) << "a turn by code: no frame";
}

TEST_F(CanvasWidgetsTest, TheDigitFieldFiltersLimitsAndCommitsOnReturnOnly) {
  std::vector<std::string> ends;
  g.digits->onEndEdit.AddListener([&ends](const std::string& t) { ends.push_back(t); }, g.digits);
  ASSERT_TRUE(driver.Type("DigitInput", "12a3456"));
  EXPECT_EQ(g.digits->text(), "1234");
  EXPECT_TRUE(g.digits->isFocused());
  // While it has the focus no other key binding fires.
  world.backend().PressKey(engine::KeyCode::Space);
  world.Frame();
  EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Space));
  world.backend().ReleaseKey(engine::KeyCode::Space);
  world.Frame();
  driver.Key(engine::KeyCode::Backspace);
  EXPECT_EQ(g.digits->text(), "123");
  driver.Key(engine::KeyCode::Return);
  EXPECT_FALSE(g.digits->isFocused());
  EXPECT_EQ(ends, std::vector<std::string>{"123"});
  EXPECT_FALSE(engine::Input::keysCaptured());

  // Escape puts the text back and commits nothing.
  driver.Type("DigitInput", "9");
  EXPECT_EQ(g.digits->text(), "9");  // the focus selected everything: typing replaced it
  driver.Key(engine::KeyCode::Escape);
  EXPECT_EQ(g.digits->text(), "123");
  EXPECT_EQ(ends.size(), 1u);

  // Focus given and taken by code, nothing typed: no commit.
  g.digits->ActivateInputField();
  world.Frame();
  EXPECT_TRUE(g.digits->isFocused());
  engine::EventSystem::instance->SetSelectedGameObject(nullptr);
  EXPECT_EQ(ends.size(), 1u);
  // A press elsewhere on the canvas commits.
  driver.Type("DigitInput", "77");
  driver.Tap("Page 1");
  EXPECT_EQ(ends, (std::vector<std::string>{"123", "77"}));
}

TEST_F(CanvasWidgetsTest, BackspaceRepeatsWhileHeld) {
  driver.Type("DigitInput", "1234");
  world.backend().PressKey(engine::KeyCode::Backspace);
  world.Frame();
  EXPECT_EQ(g.digits->text(), "123");
  world.Seconds(0.3f);
  EXPECT_EQ(g.digits->text(), "123");  // not before the repeat delay
  world.Seconds(0.3f);
  EXPECT_EQ(g.digits->text(), "");
  world.backend().ReleaseKey(engine::KeyCode::Backspace);
  world.Frame();
}

TEST_F(CanvasWidgetsTest, LayoutSizesAfterARebuild) {
  engine::RectTransform* content = g.tabs->content.get();
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  EXPECT_FLOAT_EQ(content->rect().height, 8 + 8 + 12 * 52 + 11 * 6);
  // One more row grows the content at once after a rebuild.
  engine::GameObject* row = engine::canvas::Element(world.scene(), &content->gameObject(), "extra");
  row->AddComponent<engine::LayoutElement>()->preferredHeight = 30.0f;
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  EXPECT_FLOAT_EQ(content->rect().height, 8 + 8 + 12 * 52 + 30 + 12 * 6);
  // Rows fill the column's width inside its padding.
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(*row)->rect().width, content->rect().width - 16);
  // The toggles share their row's width.
  const auto toggles = g.toggles->toggles();
  for (engine::Toggle* t : toggles)
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(t->gameObject())->rect().width, (640.0f - 24.0f) / 3.0f);
}

TEST_F(CanvasWidgetsTest, AWrappedTextWantsMoreHeightWhenNarrower) {
  engine::Text* t = driver.Find("txt_rich")->GetComponent<engine::Text>();
  const float wide = t->PreferredHeightFor(760.0f);
  const float narrow = t->PreferredHeightFor(300.0f);
  EXPECT_GT(narrow, wide * 1.8f);
  EXPECT_EQ(t->lineCount(), 2);
  EXPECT_LE(t->textBounds().width, 760.0f * 0.9f + 1.0f);  // inside its 5 % margins
}

}  // namespace

namespace {

TEST_F(CanvasWidgetsTest, DraggingTheScrollBarMovesTheColumn) {
  auto* bar = driver.Find("Scrollbar");
  ASSERT_NE(bar, nullptr);
  driver.Drag("Handle", {0.0f, -400.0f});
  EXPECT_FLOAT_EQ(g.tabs->verticalNormalizedPosition(), 0.0f);
  EXPECT_FLOAT_EQ(g.tabs->verticalScrollbar->value(), 0.0f);
  g.tabs->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(g.tabs->verticalScrollbar->value(), 0.5f, 1e-4f);
}

TEST_F(CanvasWidgetsTest, AGradientKeepsItsAlphaKeysWhenRecolouredAndShadesTheStrip) {
  auto* gradient = driver.Find("Strip")->GetComponent<engine::Gradient>();
  ASSERT_NE(gradient, nullptr);
  const auto alphas = gradient->alphaKeys();
  std::vector<engine::Gradient::ColorKey> keys = gradient->colorKeys();
  for (auto& k : keys) k.color = engine::Color::FromBytes(200, 40, 40);
  gradient->SetKeys(keys, gradient->alphaKeys());
  ASSERT_EQ(gradient->alphaKeys().size(), alphas.size());
  for (size_t i = 0; i < alphas.size(); ++i) EXPECT_FLOAT_EQ(gradient->alphaKeys()[i].time, alphas[i].time);
  EXPECT_EQ(gradient->Evaluate(0.5f), engine::Color::FromBytes(200, 40, 40));
  const engine::Gradient::ColorKey two[] = {{engine::Color::White(), 0.0f}, {engine::Color::Black(), 1.0f}};
  gradient->SetKeys({two[0], two[1]}, {{1.0f, 0.0f}, {0.5f, 1.0f}});
  const engine::Color mid = gradient->Evaluate(0.5f);
  EXPECT_NEAR(mid.r, 0.5f, 1e-4f);
  EXPECT_NEAR(mid.a, 0.75f, 1e-4f);
}

TEST_F(CanvasWidgetsTest, AClickInAFocusedFieldPlacesTheCaretAndBackspaceTakesWholeCharacters) {
  g.digits->contentType = engine::InputField::ContentType::Standard;
  g.digits->characterLimit = 0;
  driver.Type("DigitInput", "ab\xC3\xA9");  // "abé"
  EXPECT_EQ(g.digits->text(), "ab\xC3\xA9");
  driver.Key(engine::KeyCode::Backspace);
  EXPECT_EQ(g.digits->text(), "ab");
  // A second click, at the field's left edge, puts the caret before the text.
  const engine::Rect r = engine::RectTransform::Of(*driver.Find("DigitInput"))->worldRect();
  world.TapAt(r.x + 15.0f, r.y + r.height * 0.5f);
  EXPECT_EQ(g.digits->caretPosition(), 0u);
  world.backend().TypeText("x");
  world.Frame();
  EXPECT_EQ(g.digits->text(), "xab");
}

}  // namespace
