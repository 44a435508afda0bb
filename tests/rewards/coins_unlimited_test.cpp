// The unlimited-coins panel: positions and keys, set and add through Data, the
// full bank, and the position kept between openings.
#include <gtest/gtest.h>

#include "core/data.h"
#include "core/post_man.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_layout.h"
#include "engine/input/input.h"
#include "rewards/coins_unlimited.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::CoinsUnlimited;

// A self-contained scene for the coins panel: the post man, Data as the bank, a message spy, and a
// canvas holding the panel with the elements it is built on. Tests work it by keys, by the slider
// or by Button(), then read the result from Data, the panel or its texts.
struct PanelWorld {
  testing_support::TestWorld world;
  brassmoor::Data* data = nullptr;
  CoinsUnlimited* panel = nullptr;
  testing_support::MsgSpy* spy = nullptr;

  // The root is switched off before its children and the panel are added, so Open() is the first
  // to switch it on, with every named element already in place.
  PanelWorld() {
    world.postMan();
    data = world.scene().CreateObject("Data")->AddComponent<brassmoor::Data>();
    spy = world.scene().CreateObject("Spy")->AddComponent<testing_support::MsgSpy>();
    engine::GameObject* canvas = world.scene().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* root = engine::canvas::Element(world.scene(), canvas, "UnlimitedCoinsMenu");
    root->SetActive(false);
    for (const char* name : {"txt_bank", "txt_number", "txt_sliderInfo_1"})
      engine::canvas::Element(world.scene(), root, name)->AddComponent<engine::Text>();
    engine::canvas::Element(world.scene(), root, "Slider")->AddComponent<engine::Slider>();
    engine::canvas::Element(world.scene(), root, "AddButton");
    engine::canvas::Element(world.scene(), root, "SetButton");
    panel = root->AddComponent<CoinsUnlimited>();
    world.Frame();
  }
  void Open() {
    panel->gameObject().SetActive(true);
    world.Frames(2);
  }
  void Close() {
    panel->gameObject().SetActive(false);
    world.Frame();
  }
  std::string Text(const char* name) {
    return world.scene().Find(name)->GetComponent<engine::Text>()->text;
  }
  // Sends a button's message with the menu it claims to come from, then runs two frames for the
  // answer. The default is the panel's own menu; another name plays a foreign button.
  void Button(const std::string& key, const std::string& menu = "UnlimitedCoinsMenu") {
    brassmoor::PostMan::instance->SendMessage(key, menu);
    world.Frames(2);
  }
};

TEST(CoinsUnlimited, PositionsKeysAndTheStoredChoice) {
  PanelWorld w;
  w.Open();
  EXPECT_EQ(w.panel->index, 7);
  EXPECT_EQ(w.Text("txt_number"), "50,000");
  // From position 7, nine presses are two more than needed, so the lower end must hold.
  for (int i = 0; i < 9; ++i) w.world.TapKey(engine::KeyCode::LeftArrow);
  EXPECT_EQ(w.panel->index, 0);  // stops at 250
  EXPECT_EQ(w.Text("txt_number"), "250");
  // Fourteen presses from 0 overrun the last position, 11, by three.
  for (int i = 0; i < 14; ++i) w.world.TapKey(engine::KeyCode::RightArrow);
  EXPECT_EQ(w.panel->lastValue, 1000000);
  EXPECT_EQ(w.panel->slider->value(), 11.0f);
  w.panel->slider->SetValue(3.0f);  // the slider picks too
  EXPECT_EQ(w.panel->lastValue, 2500);
  w.Close();
  // The fallback of -1 is no position, so a choice that was never stored cannot pass.
  EXPECT_EQ(w.data->LoadFromStashbook(CoinsUnlimited::kLastIndexKey, -1), 3);
  w.data->SaveToStashbook(CoinsUnlimited::kLastIndexKey, 40);  // out of range: clamped
  CoinsUnlimited fresh;
  // This panel has no game object, slider or texts, so the call must clamp and return the position
  // without them.
  EXPECT_EQ(fresh.SetNumberIndex(40), 11);
}

TEST(CoinsUnlimited, SetAndAddGoThroughDataAndOtherMenusAreIgnored) {
  PanelWorld w;
  // Starting far above 250 tells set from add, which would give 5,000,250.
  w.data->SetScore(5'000'000);
  w.Open();
  w.panel->SetNumberIndex(0);
  w.Button("SetButtonUp");
  EXPECT_EQ(w.data->score, 250);  // set lowers the bank
  EXPECT_EQ(w.Text("txt_bank"), "bank: 250");
  // Position 2 is 1,000, so adding to the 250 just set gives 1,250.
  w.panel->SetNumberIndex(2);
  w.Button("AddButtonUp");
  EXPECT_EQ(w.data->score, 1250);
  EXPECT_FALSE(w.spy->Last("FreeGambleCoins").info_bool);  // no reward message for these coins
  // Were the foreign menu's message accepted, the bank would read 2,250.
  w.Button("AddButtonUp", "OptionsMenu");
  EXPECT_EQ(w.data->score, 1250);
  EXPECT_EQ(w.world.store().GetString(w.data->name() + "_score", ""), "1250");  // saved at once
  w.Close();
  w.Button("AddButtonUp");  // a closed panel hears nothing
  EXPECT_EQ(w.data->score, 1250);
}

TEST(CoinsUnlimited, AFullBankShowsTheNoteInsteadOfTheControls) {
  for (int64_t bank : {int64_t{99'999'999}, int64_t{100'000'000}}) {
    PanelWorld w;
    w.data->SetScore(bank);
    w.Open();
    // A bank equal to kFullBank already counts as full.
    const bool room = bank < CoinsUnlimited::kFullBank;
    // The lines below dereference all three, so a missing one ends the test here.
    ASSERT_TRUE(w.panel->sliderContainer && w.panel->addButton && w.panel->setButton);
    EXPECT_EQ(w.panel->sliderContainer->activeSelf(), room);
    EXPECT_EQ(w.panel->addButton->activeSelf(), room);
    EXPECT_EQ(w.panel->setButton->activeSelf(), room);
    EXPECT_EQ(w.Text("txt_sliderInfo_1").find("that should be enough") != std::string::npos, !room);
  }
}

// The hint under the slider is one line of words, lowered 3 em into its box,
// with nothing left standing at the box's top.
TEST(CoinsUnlimited, TheSliderHintIsOneLoweredLineWithNothingAboveIt) {
  PanelWorld w;
  w.Open();
  const std::string hint = w.Text("txt_sliderInfo_1");
  engine::TextLayoutSettings settings;
  settings.width = 500.0f;
  engine::TextLayoutResult laid;
  engine::LayoutCanvasText(*engine::Font::Default(), hint, settings, laid);
  ASSERT_FALSE(laid.glyphs.empty());
  // Gathers the characters really laid out, which can differ from the raw text when it carries
  // markup.
  std::u32string shown;
  for (const engine::LaidGlyph& g : laid.glyphs) {
    shown += static_cast<char32_t>(g.codepoint);
    EXPECT_FLOAT_EQ(g.y, laid.glyphs.front().y) << "a glyph off the hint's line";
  }
  EXPECT_EQ(shown, U"Move slider to change amount.");
  // Lower means a smaller y. The limit of 2.5 em leaves half an em of slack: at a font size of 20,
  // the line must sit more than 50 below the first baseline.
  EXPECT_LT(laid.glyphs.front().y, laid.lineInfo.front().baseline - 2.5f * settings.fontSize);  // lowered
}

}  // namespace
