// Number displays and their registry: formats, count-up, blinking, narrowing,
// unlimited mode, and Data driving the bank and win displays by name.
#include <gtest/gtest.h>

#include <limits>

#include <cmath>

#include "core/data.h"
#include "core/post_man.h"
#include "core/stashbook_manager.h"
#include "engine/app/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "presentation/register_display.h"
#include "presentation/slot_display.h"
#include "presentation/slot_display_manager.h"
#include "presentation/slot_display_object.h"
#include "tests/support/test_world.h"
#include "tests/support/log_capture.h"

namespace {

using brassmoor::Decimal;
using brassmoor::SlotDisplay;
using brassmoor::SlotDisplayManager;
using brassmoor::SlotDisplayObject;

// Drives number displays in a simulated scene, both through direct calls on a display and through
// the registry, which finds a display by its object name. The fixture creates the registry before
// any display, and MakeDisplay builds a tree of named child parts that the tests later address by
// those names. Most tests run one frame after building, then change an amount, a colour or a mode
// and read the result back from the parts' text, colour and scale. Timed behaviour is checked by
// counting frames. The last test adds Data, which reaches the displays through RegisterDisplay
// instead of calls made by the test.
void ExpectColor(const engine::Color& c, float r, float g, float b, float a, const char* what) {
  EXPECT_NEAR(c.r, r, 1e-4f) << what;
  EXPECT_NEAR(c.g, g, 1e-4f) << what;
  EXPECT_NEAR(c.b, b, 1e-4f) << what;
  EXPECT_NEAR(c.a, a, 1e-4f) << what;
}

// Whole amounts are grouped in threes only when positive: 25000 gives "25,000" but -5000 stays
// "-5000". Amounts with cents are grouped on both sides of zero, so -1234.565 gives "-1,234.57".
TEST(SlotDisplayFormat, WholeAmountsAndCents) {
  struct Whole {
    int64_t value;
    const char* text;
  } wholes[] = {{0, "0"},         {999, "999"},           {1000, "1,000"},         {25000, "25,000"},
                {-5000, "-5000"}, {9999999, "9,999,999"}, {10000000, "10,000,000"}, {-1, "-1"}};
  // One string serves all the calls, so a formatter has to replace its content; appending would
  // fail from the second case on.
  std::string out;
  for (const auto& w : wholes) {
    SlotDisplay::FormatWhole(w.value, out);
    EXPECT_EQ(out, w.text);
  }
  // The edge cases are a carry into the units (0.995 gives "1.00"), a negative that rounds to zero
  // and loses its sign (-0.004 gives "0.00"), and an amount too large to show, which stops at a
  // fixed ceiling.
  struct Cents {
    long double value;
    const char* text;
  } cents[] = {{1234.5L, "1,234.50"},
               {0.005L, "0.01"},
               {-2.5L, "-2.50"},
               {1000000.0L, "1,000,000.00"},
               // Halves round as their decimal text does, away from zero, also
               // where the nearest binary value lies just below the half.
               {1234.565L, "1,234.57"},
               {-1234.565L, "-1,234.57"},
               {10.235L, "10.24"},
               {1234567.895L, "1,234,567.90"},
               {1234.5649L, "1,234.56"},
               {0.995L, "1.00"},
               {-0.004L, "0.00"},
               {0.0L, "0.00"},
               {1e30L, "180,000,000,000,000,000.00"}};  // saturated
  for (const auto& c : cents) {
    SlotDisplay::FormatCents(Decimal{c.value}, out);
    EXPECT_EQ(out, c.text) << static_cast<double>(c.value);
  }
}

// Each test gets a fresh world and registry. Displays are not made here, because the tests need
// different names, colours and numbers of them.
class SlotDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.postMan();
    registry = world.scene().CreateObject("SlotDisplayManager")->AddComponent<SlotDisplayManager>();
  }

  // A display with sprite background and border, text number and label, and an
  // "unlimited" sprite.
  SlotDisplay* MakeDisplay(const std::string& name, engine::Color background = {0.2f, 0.4f, 0.6f, 1.0f}) {
    // The scope stays open until the function returns, so the whole tree is built inside it, with
    // SlotDisplay added last, when the parts already exist.
    engine::Scene::BuildScope scope(world.scene());
    engine::GameObject* root = world.scene().CreateObject(name);
    auto part = [&](const char* partName) {
      engine::GameObject* go = world.scene().CreateObject(partName, &root->transform());
      return go;
    };
    auto* bg = part("background")->AddComponent<engine::SpriteRenderer>();
    // The colour comes from the caller because the unlimited mode test needs backgrounds of known
    // brightness.
    bg->color = background;
    bg->gameObject().AddComponent<SlotDisplayObject>();
    auto* border = part("backgroundBorder")->AddComponent<engine::SpriteRenderer>();
    border->color = {0.1f, 0.1f, 0.1f, 1.0f};
    border->gameObject().AddComponent<SlotDisplayObject>();
    auto* label = part("label")->AddComponent<engine::TextMesh>();
    label->text = "BANK";
    label->color = {0.5f, 0.5f, 0.5f, 1.0f};
    // The label stands six units to the left of the number. That distance limits the number's
    // width, and the narrowing test depends on it.
    label->gameObject().transform().localPosition = {-6.0f, 0.0f, 0.0f};
    label->gameObject().AddComponent<SlotDisplayObject>();
    auto* number = part("number")->AddComponent<engine::TextMesh>();
    // This grey is what a blink has to fade back to, so the blink test repeats the 0.4.
    number->color = {0.4f, 0.4f, 0.4f, 1.0f};
    number->gameObject().AddComponent<SlotDisplayObject>();
    auto* unlimited = part("unlimited")->AddComponent<engine::SpriteRenderer>();
    unlimited->gameObject().AddComponent<SlotDisplayObject>();
    part("other")->AddComponent<SlotDisplayObject>();  // not a part name: ignored
    return root->AddComponent<SlotDisplay>();
  }
  engine::TextMesh* NumberText(SlotDisplay* d) { return d->GetTextMesh("number"); }

  testing_support::TestWorld world;  // 30 frames per second
  // Owned by the scene; the pointer is set in SetUp and is valid for the length of one test.
  SlotDisplayManager* registry = nullptr;
};

// The -1 is on show before any frame has run. A first amount of 0 therefore differs from the shown
// text and has to be written.
TEST_F(SlotDisplayTest, SetUpFindsThePartsAndShowsMinusOne) {
  SlotDisplay* d = MakeDisplay("scoreDisplay");
  EXPECT_EQ(d->objectList.size(), 6u - 1u) << "five of the six names are present; 'other' is no part";
  EXPECT_EQ(NumberText(d)->text, "-1");
  EXPECT_TRUE(registry->IsDisplayRegistered("scoreDisplay"));
  world.Frame();
  d->UpdateNumber(int64_t{0});
  EXPECT_EQ(NumberText(d)->text, "0") << "the first amount is written even when it is 0";
}

TEST_F(SlotDisplayTest, AmountsWithCentsKeepTheValueTheyShow) {
  SlotDisplay* d = MakeDisplay("winDisplay");
  world.Frame();
  // Parsed from text as a stored balance would be. 1234.565 lies halfway between two cents and is
  // shown as 1,234.57.
  const Decimal stored = brassmoor::StashbookManager::TextToDecimal("1234.565", Decimal{});
  d->UpdateNumber(stored);
  EXPECT_EQ(NumberText(d)->text, "1,234.57");
  // The display remembers 1234.57, not the 1234.565 it was given, so a later count does not begin
  // at a value that was never on show.
  EXPECT_EQ(d->lastNumber_dec, (Decimal{1234.57L})) << "what is shown is what a count starts from";
  registry->CountNumberToValue("winDisplay", Decimal{1235.0L}, 0.0f);
  world.Frame();
  EXPECT_EQ(NumberText(d)->text, "1,235.00");
}

// From 25,000 to 26,000 in 2 s at 30 frames a second is 60 frames, or about 16.7 per frame.
TEST_F(SlotDisplayTest, CountUpIsALinearRampThatEndsOnTheTarget) {
  SlotDisplay* d = MakeDisplay("scoreDisplay");
  world.Frame();
  d->UpdateNumber(int64_t{25000});
  registry->CountNumberToValue("scoreDisplay", 26000, 2.0f);
  std::vector<std::string> shown;
  // Stops at the frame that shows the target. The cap of 70 frames makes a count that never
  // arrives fail the check below instead of looping for ever.
  for (int i = 0; i < 70 && (shown.empty() || shown.back() != "26,000"); ++i) {
    world.Frame();
    shown.push_back(NumberText(d)->text);
  }
  EXPECT_EQ(shown.back(), "26,000");
  EXPECT_NEAR(static_cast<int>(shown.size()), 60, 2);
  int64_t last = 25000;
  for (const auto& text : shown) {
    std::string digits = text;
    // The commas have to go first: stoll stops at the first character that is not a digit and
    // would read "25,016" as 25.
    digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
    const int64_t v = std::stoll(digits);
    // Equal neighbours are allowed, a step back is not.
    EXPECT_GE(v, last);
    last = v;
  }
  // Down again, and a count that ends at once.
  registry->CountNumberToValue("scoreDisplay", 100, 0.0f);
  world.Frame();
  EXPECT_EQ(NumberText(d)->text, "100");
}

// Three frames are 0.1 s of a one-second count. The wait of 1.5 s then goes past the count's
// planned end, so a count that had survived the direct update would show 5,000.
TEST_F(SlotDisplayTest, DirectUpdateEndsARunningCount) {
  SlotDisplay* d = MakeDisplay("scoreDisplay");
  world.Frame();
  d->UpdateNumber(int64_t{1000});
  registry->CountNumberToValue("scoreDisplay", 5000, 1.0f);
  world.Frames(3);
  registry->UpdateNumber("scoreDisplay", 777);
  world.Seconds(1.5f);
  EXPECT_EQ(NumberText(d)->text, "777");
}

// Blink sets the colours within the call, so the first checks need no frame. The blink colour is
// scaled by part: full for the number, 0.75 for the label, 0.5 for the border and 0.25 for the
// background, with alpha left at 1.
TEST_F(SlotDisplayTest, BlinkJumpsToTheBlinkColoursAndFadesBack) {
  SlotDisplay* d = MakeDisplay("winDisplay");
  world.Frame();
  registry->SetBlinkColor("winDisplay", {1, 1, 0, 1});
  registry->Blink("winDisplay", 1, 0.25f);
  ExpectColor(d->GetColor("number"), 1, 1, 0, 1, "number");
  ExpectColor(d->GetColor("label"), 0.75f, 0.75f, 0, 1, "label");
  ExpectColor(d->GetColor("backgroundBorder"), 0.5f, 0.5f, 0, 1, "border");
  ExpectColor(d->GetColor("background"), 0.25f, 0.25f, 0, 1, "background");
  world.Frame();
  // After one frame the red lies strictly between the blink colour's 1.0 and the default 0.4,
  // which rules out both a frozen blink and a sudden jump back.
  EXPECT_LT(d->GetColor("number").r, 1.0f) << "fading";
  EXPECT_GT(d->GetColor("number").r, 0.4f);
  registry->Blink("winDisplay", 1, 0.25f);  // restarted: from the blink colours again, one entry
  // A second Blink on the same display reuses its entry. A second entry would have two fades
  // working on the same colours.
  EXPECT_EQ(registry->blinkList.size(), 1u);
  ExpectColor(d->GetColor("number"), 1, 1, 0, 1, "restarted");
  world.Frames(7);  // 0.233 s
  EXPECT_TRUE(registry->doBlink);
  world.Frame();    // 0.267 s: over
  EXPECT_FALSE(registry->doBlink);
  ExpectColor(d->GetColor("number"), 0.4f, 0.4f, 0.4f, 1, "default again");
}

// Two blinks of 0.2 s last 0.4 s, which is 12 frames; one blink lasts 6. A count of 0 also runs
// for 6 frames, neither ending at once nor going on without end.
TEST_F(SlotDisplayTest, BlinkCountsAndZeroCountBehavesLikeOne) {
  SlotDisplay* d = MakeDisplay("winDisplay");
  world.Frame();
  struct Case {
    int count;
    int frames;  // frames until the blink ends at 30 fps, 0.2 s per blink
  } cases[] = {{2, 12}, {1, 6}, {0, 6}};
  for (const auto& c : cases) {
    registry->Blink("winDisplay", c.count, 0.2f);
    int frames = 0;
    // The cases share one display, so each blink is run to its end before the next begins; the
    // limit of 100 keeps a blink that never stops from hanging the test.
    while (d->isBlinking && frames < 100) {
      world.Frame();
      ++frames;
    }
    EXPECT_NEAR(frames, c.frames, 1) << c.count;
  }
}

// Deactivating takes effect within the call: the name, the blink entry and the running flag are
// gone before another frame.
TEST_F(SlotDisplayTest, DisabledDisplayLeavesTheRegistryAndItsBlink) {
  SlotDisplay* d = MakeDisplay("winDisplay");
  world.Frame();
  registry->Blink("winDisplay", 3, 1.0f);
  // Read with no frame after Blink, so this is the full blink colour. Three blinks of 1 s would
  // still be running three frames later, and any further fading would change it.
  const engine::Color mid = d->GetColor("number");
  d->gameObject().SetActive(false);
  EXPECT_FALSE(registry->IsDisplayRegistered("winDisplay"));
  EXPECT_TRUE(registry->blinkList.empty());
  EXPECT_FALSE(registry->doBlink);
  world.Frames(3);
  EXPECT_EQ(d->GetColor("number"), mid) << "keeps the colours it had";
}

// Four calls give two log lines: a count and a blink for an unknown name pass silently.
TEST_F(SlotDisplayTest, UnknownNamesAreLoggedOnlyForUpdates) {
  testing_support::LogCapture log;
  registry->UpdateNumber("nowhere", 5);
  registry->CountNumberToValue("nowhere", 5, 1.0f);
  registry->Blink("nowhere", 1, 1.0f);
  registry->UpdateNumber("nowhere", Decimal{1.5L});
  const std::vector<std::string> lines = log.Texts();
  // Has to stop the test on failure, since the next lines index the vector.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "SlotDisplayManager ******************* updateNumber... display NOT in list - nowhere");
  // The decimal overload writes two spaces after the asterisks where the whole-number overload
  // writes one, so the two texts must not be merged.
  EXPECT_EQ(lines[1], "SlotDisplayManager *******************  updateNumber... display NOT in list - nowhere");
}

TEST_F(SlotDisplayTest, LongNumbersNarrowAndShortOnesWidenAgain) {
  SlotDisplay* d = MakeDisplay("scoreDisplay");
  world.Frame();
  const glm::vec3 start = d->numberStartScale;
  // The largest 64-bit value has 19 digits and six commas, 25 characters in all, far wider than
  // the space beside the label.
  d->UpdateNumber(std::numeric_limits<int64_t>::max());
  const auto* number = d->GetDisplayObject("number");
  EXPECT_LT(number->transform().localScale.x, start.x);
  EXPECT_EQ(number->transform().localScale.y, start.y) << "only x narrows";
  // The space is measured at the check: up to the label, less a small gap.
  EXPECT_NEAR(number->RenderedWidth(), d->maxNumberSpace, 0.01f);
  EXPECT_NEAR(d->maxNumberSpace, d->GetNumberSpace(), 1e-5f);
  // The number is narrowed at this moment. If the new initialisation took the current scale as the
  // start scale, 42 would stay narrow for good.
  registry->doInit = true;  // a re-initialisation keeps the real start scale
  world.Frame();
  d->UpdateNumber(int64_t{42});
  EXPECT_EQ(number->transform().localScale, start);
}

// Red is the largest component and blue is 0, so the HSV value equals the brightness itself and
// the saturation is 1. A value of 0.9 falls to about 0.569, and 0.3 falls to 0.1.
TEST_F(SlotDisplayTest, UnlimitedModeDarkensTheBackgroundOnce) {
  struct Case {
    float brightness;
    float expected;
  } cases[] = {{0.9f, 145.0f / 255.0f}, {0.3f, 0.1f}};
  for (const auto& c : cases) {
    // The brightness is part of the name because both displays live in one registry, where names
    // are the keys.
    SlotDisplay* d = MakeDisplay("winDisplay_" + std::to_string(c.brightness), {c.brightness, c.brightness * 0.5f, 0, 1});
    world.Frame();
    d->SetOn("unlimited", true);
    d->SetOn("unlimited", true);  // twice: still measured from the original colour
    float h0, s0, v0, h, s, v;
    engine::Color::RGBToHSV({c.brightness, c.brightness * 0.5f, 0, 1}, h0, s0, v0);
    // The darkened colour is stored as the part's default, the colour a blink returns to, and not
    // just put on the sprite.
    engine::Color::RGBToHSV(d->GetDefaultColor("background"), h, s, v);
    EXPECT_NEAR(v, c.expected, 1e-3f);
    EXPECT_NEAR(h, h0, 1e-3f) << "same hue";
    EXPECT_NEAR(s, s0, 1e-3f) << "same saturation";
    // The number is hidden for as long as unlimited is on, and switching it off brings back both
    // the number and the original background.
    EXPECT_FALSE(d->IsOn("number"));
    EXPECT_TRUE(d->isUnlimited);
    d->SetOn("unlimited", false);
    ExpectColor(d->GetColor("background"), c.brightness, c.brightness * 0.5f, 0, 1, "restored");
    EXPECT_TRUE(d->IsOn("number"));
  }
}

// Both messages go out before the next frame. By the end the surviving display has been measured
// again, the destroyed one is no longer registered and the request flag is down.
TEST_F(SlotDisplayTest, ReInitialisationRunsOnceAndDropsDestroyedDisplays) {
  SlotDisplay* a = MakeDisplay("scoreA");
  SlotDisplay* b = MakeDisplay("scoreB");
  world.Frame();
  world.scene().DestroyImmediate(&b->gameObject());
  // A marker that a width measurement would not give; if it is still there afterwards, no new
  // initialisation took place.
  a->maxNumberSpace = -1.0f;
  brassmoor::PostMan::instance->SendMessage("MenuReady", true);
  brassmoor::PostMan::instance->SendMessage("GameReady");
  world.Frames(2);
  EXPECT_NE(a->maxNumberSpace, -1.0f) << "re-initialised";
  EXPECT_FALSE(registry->IsDisplayRegistered("scoreB"));
  EXPECT_FALSE(registry->doInit);
}

// RegisterDisplay is added to both objects in the same way, and only their names differ.
// "scoreTop" is counted as a bank display and "winTop" as a win display.
TEST_F(SlotDisplayTest, DataDrivesBankAndWinDisplaysByName) {
  auto* data = world.scene().CreateObject("Data")->AddComponent<brassmoor::Data>();
  world.Frame();
  SlotDisplay* bank = MakeDisplay("scoreTop");
  bank->gameObject().AddComponent<brassmoor::RegisterDisplay>();
  SlotDisplay* winBox = MakeDisplay("winTop");
  winBox->gameObject().AddComponent<brassmoor::RegisterDisplay>();
  EXPECT_EQ(data->scoreDisplayCount, 1);
  EXPECT_EQ(data->winDisplayCount, 1);
  // No frame has run since the component was added, so the amounts are written during registration
  // itself.
  EXPECT_EQ(NumberText(bank)->text, "25,000") << "pushed at registration";
  EXPECT_EQ(NumberText(winBox)->text, "0");

  // The colour is set before GameReady is sent, and a frame follows, so it is in place before the
  // win makes the box blink.
  data->winColor = {1, 0, 0, 1};
  brassmoor::PostMan::instance->SendMessage("GameReady");
  world.Frame();
  data->IncWin(40);
  EXPECT_EQ(NumberText(winBox)->text, "40");
  ExpectColor(winBox->GetColor("number"), 1, 0, 0, 1, "win blinks in the win colour");
  data->AddScore(2500, true, false, false);
  // Read straight after the call, the bank still shows the old amount. After 1.3 s the count has
  // reached 25,000 + 2,500.
  EXPECT_EQ(NumberText(bank)->text, "25,000") << "the bank counts up";
  world.Seconds(1.3f);
  EXPECT_EQ(NumberText(bank)->text, "27,500");

  bank->gameObject().SetActive(false);
  // Disabling the object also takes it out of Data's count at once, without a frame.
  EXPECT_EQ(data->scoreDisplayCount, 0);
}

}  // namespace
