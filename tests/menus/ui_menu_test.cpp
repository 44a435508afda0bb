// Menu screens and canvas menu buttons: the slide, the tab column and its
// scroll rule, the request's info, and the buttons' messages, keys and
// once-only rule.
#include <gtest/gtest.h>

#include <string>

#include "core/post_man.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/toggle.h"
#include "engine/canvas/toggle_group.h"
#include "menus/change_text_color.h"
#include "menus/menu_button.h"
#include "menus/tab_menu.h"
#include "menus/toggle_field.h"
#include "menus/ui_menu.h"
#include "menus/ui_menu_button.h"
#include "tests/support/canvas_driver.h"
#include "tests/support/log_capture.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::UIMenu;
using brassmoor::UIMenuButton;
using engine::GameObject;

// A content script that keeps what the screen told it.
class InfoScript : public engine::Component, public brassmoor::UIMenuContentScript {
 public:
  // Copies the values during the call instead of keeping the menu, because the screen no longer
  // holds them after Show.
  void OnMenuInit(brassmoor::IUIMenu& menu) override {
    info = menu.GetMenuInfoString();
    number = menu.GetMenuInfoInt();
  }
  std::string info;
  int number = 0;
};

// Assembles a complete help screen by hand: a tab column on the left, a page for each tab on the
// right and an Okay button bound to Return. The menu is given none of these objects and has to
// find them in the tree, so names and nesting are part of the setup. Each test starts with the
// screen set up but hidden.
class UIMenuTest : public ::testing::Test {
 protected:
  UIMenuTest() {
    // A fixed step makes the slide take the same number of frames on each run, which the time
    // limits in the tests rely on.
    world.backend().SetFixedStep(0.05);
    world.postMan();
    engine::Scene& s = world.scene();
    GameObject* canvas = s.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* root = engine::canvas::Element(s, canvas, "HelpMenu");
    engine::RectTransform::Of(*root)->Stretch();
    menu = root->AddComponent<UIMenu>();
    // The info script sits on the screen's own root, so a shallow search is enough to find it.
    menu->maxContentScriptDepth = 1;
    script = root->AddComponent<InfoScript>();
    GameObject* container = engine::canvas::Element(s, root, "container");
    GameObject* left = engine::canvas::Element(s, container, "left", {200, 400});
    GameObject* column = engine::canvas::Element(s, left, "tabColumn", {200, 300});
    column->AddComponent<brassmoor::ChangeTextColor>();
    GameObject* right = engine::canvas::Element(s, container, "right", {400, 400});
    GameObject* viewport = engine::canvas::Element(s, right, "Viewport", {400, 400});
    // A tab and its page share one name, and that name is the link between them: choosing "Rules"
    // in the column shows "Rules" under the viewport.
    for (const char* tab : {"About", "Rules", "PrivacyPolicy"}) {
      engine::canvas::Element(s, column, tab, {200, 50})->AddComponent<brassmoor::ToggleField>();
      GameObject* page = engine::canvas::Element(s, viewport, tab, {400, 400});
      // At 100 high in a view of 400 the content fits, so nothing scrolls until a test makes it
      // taller.
      engine::canvas::Element(s, page, "Content", {400, 100});
    }
    GameObject* ok = engine::canvas::Element(s, container, "OkayButton", {100, 40});
    ok->AddComponent<engine::Image>();
    ok->AddComponent<engine::Button>();
    okay = ok->AddComponent<UIMenuButton>();
    okay->keyCodeList = {engine::KeyCode::Return};
    // Hidden before Setup runs, so the screen first becomes visible through Show. Setup comes
    // last, when all children are in place.
    root->SetActive(false);
    spy = s.CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
    menu->Setup();
    world.Frame();
  }
  // Gives an empty string when there is no left side, no colour script or no selection, so a test
  // fails on the comparison instead of crashing.
  std::string Selected() const {
    const auto* column = menu->leftContent ? menu->leftContent->gameObject().GetComponent<brassmoor::ChangeTextColor>() : nullptr;
    return column && column->selectedObj ? column->selectedObj->name : "";
  }
  // The tab must exist, since the result is used without a null check.
  bool PageShown(const std::string& tab) { return menu->GetTabContentByName(tab)->activeSelf(); }

  testing_support::TestWorld world;
  UIMenu* menu = nullptr;
  InfoScript* script = nullptr;
  UIMenuButton* okay = nullptr;
  testing_support::MsgSpy* spy = nullptr;
};

TEST_F(UIMenuTest, ItSlidesInFromBelowInTheTimesOfTheScreenAndOutAgain) {
  menu->Show();
  const float below = menu->rt->anchoredPosition.y;
  EXPECT_LT(below, -700.0f);  // 1.5 canvas heights below (720 high)
  // Together with the next check this places the end of the slide between 0.40 and 0.46 seconds.
  // The way out is shorter: still active at 0.30, gone by 0.36.
  world.Seconds(0.40f);
  EXPECT_LT(menu->rt->anchoredPosition.y, 0.0f);
  world.Seconds(0.06f);
  // An exact comparison, so the slide has to finish on its target and not merely close to it.
  EXPECT_EQ(menu->rt->anchoredPosition.y, 0.0f);
  menu->Hide();
  world.Seconds(0.30f);
  EXPECT_TRUE(menu->gameObject().activeSelf());
  world.Seconds(0.06f);
  EXPECT_FALSE(menu->gameObject().activeSelf());
}

TEST_F(UIMenuTest, AHideDuringTheSlideInTurnsTheScreenRound) {
  menu->Show();
  // Less than half of the slide in, so Hide meets a screen that is still moving.
  world.Seconds(0.2f);
  menu->Hide();
  EXPECT_FALSE(menu->isMovingIn);
  EXPECT_FALSE(menu->IsTakingInput());  // no taps once the hide started
  world.Seconds(0.4f);
  EXPECT_FALSE(menu->gameObject().activeSelf());
  menu->Show();  // and it comes back whole
  // Long enough for a full slide in. State left over from the interrupted one would show as a
  // wrong final position.
  world.Seconds(0.5f);
  EXPECT_EQ(menu->rt->anchoredPosition.y, 0.0f);
  EXPECT_TRUE(menu->gameObject().activeSelf());
}

TEST_F(UIMenuTest, TabsFollowInitAndAMissingTabKeepsTheCurrentOne) {
  testing_support::LogCapture log;
  menu->Init("Rules", 0, {}, -1);  // the screen is hidden: the tab waits for it
  menu->Show();
  // The tab requested while the screen was hidden is applied by the end of this frame.
  world.Frame();
  EXPECT_EQ(Selected(), "Rules");
  EXPECT_TRUE(PageShown("Rules"));
  EXPECT_FALSE(PageShown("About"));
  // An unknown name is logged once and the selection stays where it was.
  menu->Init("NoSuchTab", 1, {}, -1);
  EXPECT_EQ(Selected(), "Rules");
  EXPECT_EQ(log.CountContaining("tab gibts nich = NoSuchTab"), 1);
  menu->Init({}, 1, {}, -1);  // no tab: the last one stays
  EXPECT_EQ(Selected(), "Rules");
}

TEST_F(UIMenuTest, ScriptsTakeTheInfoAtInitBecauseShowingClearsIt) {
  // Show wipes both values, so a content script that waited until the screen was visible would
  // read "" and -1.
  menu->Init({}, 0, "gamble_coins", 750);
  EXPECT_EQ(script->info, "gamble_coins");
  EXPECT_EQ(script->number, 750);
  menu->Show();
  EXPECT_EQ(menu->GetPrio(), 1);
  EXPECT_EQ(menu->GetMenuInfoString(), "");
  EXPECT_EQ(menu->GetMenuInfoInt(), -1);
}

TEST_F(UIMenuTest, ASideScrollsOnlyWhenItsContentIsTallerThanItsViewByMoreThanTheMargin) {
  engine::RectTransform content;  // not used: the real ones are the tab contents
  (void)content;
  menu->Show();
  world.Frame();
  engine::RectTransform* page = menu->rightContent.get();
  ASSERT_NE(page, nullptr);
  // The view is 400 high and the margin 10. A height of exactly 410 still does not scroll; 411
  // does.
  for (float height : {400.0f, 410.0f, 411.0f}) {
    page->sizeDelta.y = height;
    // Called directly, so each height is judged at once without waiting for a frame.
    menu->ScrollUpdateRight();
    EXPECT_EQ(menu->isScrollableRight, height > 410.0f) << height;
  }
}

TEST_F(UIMenuTest, ButtonsSendTheirKeyOnlyWhileTheirPopupTakesInput) {
  testing_support::CanvasDriver driver(world);
  menu->Show();
  // Lets the slide in finish before the tap.
  world.Seconds(0.5f);
  ASSERT_TRUE(driver.Tap("OkayButton"));
  world.Frame();
  // The message carries the name of the popup the button belongs to, so a listener can tell which
  // Okay was pressed.
  EXPECT_EQ(spy->Last("OkayButtonUp").info_string, "HelpMenu");
  spy->Clear();
  driver.Key(engine::KeyCode::Return);
  world.Frame();
  EXPECT_EQ(spy->Count("OkayButtonUp"), 1);
  spy->Clear();
  menu->Hide();
  // The screen is still active and sliding out at this moment, so being visible is not enough for
  // a key to count.
  driver.Key(engine::KeyCode::Return);
  world.Frame();
  EXPECT_FALSE(spy->Heard("OkayButtonUp"));  // a second Okay cannot close the next popup
}

TEST_F(UIMenuTest, AOnceOnlyButtonIsUsableAgainWhenItsPopupOpensAgain) {
  okay->disableOnClick = true;
  testing_support::CanvasDriver driver(world);
  menu->Show();
  world.Seconds(0.5f);
  driver.Tap("OkayButton");
  // The second tap finds the button already spent, so the count stays at 1.
  driver.Tap("OkayButton");
  world.Frame();
  EXPECT_EQ(spy->Count("OkayButtonUp"), 1);
  menu->Hide();
  world.Seconds(0.5f);
  menu->Show();
  world.Seconds(0.5f);
  driver.Tap("OkayButton");
  world.Frame();
  // The spy was not cleared, so 2 means one message for each opening.
  EXPECT_EQ(spy->Count("OkayButtonUp"), 2);
}

// Buttons outside any popup, toggles and receivers.
class MenuButtonModes : public ::testing::Test {
 protected:
  MenuButtonModes() {
    world.postMan();
    canvas = world.scene().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    spy = world.scene().CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
  }
  // The image gives the element an area to hit. UIMenuButton goes on last, when the click
  // component it reports for is already there.
  UIMenuButton* Button(const std::string& name, glm::vec2 pos) {
    GameObject* go = engine::canvas::Element(world.scene(), canvas, name, {120, 40});
    engine::RectTransform::Of(*go)->anchoredPosition = pos;
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>();
    return go->AddComponent<UIMenuButton>();
  }
  testing_support::TestWorld world;
  GameObject* canvas = nullptr;
  testing_support::MsgSpy* spy = nullptr;
};

TEST_F(MenuButtonModes, AButtonOutsideAnyPopupSaysUnkonwnAndItsKeysWaitWhileAPopupIsOpen) {
  UIMenuButton* help = Button("HelpButton", {0, 0});
  // The None entry comes first to show that it neither fires nor keeps F behind it from working.
  help->keyCodeList = {engine::KeyCode::None, engine::KeyCode::F};
  world.Frame();
  testing_support::CanvasDriver(world).Tap("HelpButton");
  world.Frame();
  // The expected text has to match the sent one letter for letter, so the spelling can only be
  // changed in both places together.
  EXPECT_EQ(spy->Last("HelpButtonUp").info_string, "unkonwn");
  brassmoor::PostMan::instance->SendMessage("NewPopupWindow", std::string("QuitMenu"));
  world.Frame();
  spy->Clear();
  world.TapKey(engine::KeyCode::F);
  world.Frame();
  EXPECT_FALSE(spy->Heard("HelpButtonUp"));
  // Delivered within the call, so the key on the next line already finds the popup closed. A plain
  // SendMessage would need a frame in between.
  brassmoor::PostMan::instance->SendMessageNow("PopupWindowClosed", std::string("QuitMenu"));
  world.TapKey(engine::KeyCode::F);
  world.Frame();
  EXPECT_EQ(spy->Count("HelpButtonUp"), 1);
}

TEST_F(MenuButtonModes, AKeyPressedAndReleasedInOneFrameClicksOnce) {
  Button("OkayButton", {0, 0})->keyCodeList = {engine::KeyCode::Return};
  world.Frame();
  // Both events are queued before the frame runs, so press and release are seen in the same frame.
  // The second frame below would expose a late extra click.
  world.backend().PressKey(engine::KeyCode::Return);
  world.backend().ReleaseKey(engine::KeyCode::Return);
  world.Frame();
  world.Frame();
  EXPECT_EQ(spy->Count("OkayButtonUp"), 1);
}

TEST_F(MenuButtonModes, AGroupSendsOnlyTheNewlyChosenToggleAndAReceiverGetsTheCallInstead) {
  GameObject* group = engine::canvas::Element(world.scene(), canvas, "BoosterToggle", {400, 40});
  auto* toggles = group->AddComponent<engine::ToggleGroup>();
  for (const char* name : {"2", "3"}) {
    GameObject* go = engine::canvas::Element(world.scene(), group, name, {60, 40});
    // Places the 60 wide toggles at -100 and 100, so a tap can hit only one of them.
    engine::RectTransform::Of(*go)->anchoredPosition = {name[0] == '2' ? -100.0f : 100.0f, 0.0f};
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Toggle>()->SetGroup(toggles);
    go->AddComponent<UIMenuButton>();
  }
  // No toggle was switched on by hand; by the end of these frames the first one counts as chosen.
  world.Frames(2);
  testing_support::CanvasDriver driver(world);
  driver.Tap("2");  // already on: nothing
  driver.Tap("3");
  world.Frame();
  // Two taps give one message. Its key comes from the group's name, the chosen toggle travels as
  // info, and "2" going off is not reported.
  EXPECT_EQ(spy->Keys(), std::vector<std::string>{"BoosterToggleUp"});
  EXPECT_EQ(spy->Last("BoosterToggleUp").info_string, "3");

  std::string called;
  GameObject* receiver = world.scene().CreateObject("receiver");
  // The image serves only as a component to hang the method on. The callback gets the clicked
  // button, not the receiver, as the recorded name shows.
  receiver->AddComponent<engine::Image>()->RegisterObjectMethod("OnClickedUp",
                                                               [&called](GameObject& o) { called = o.name; });
  UIMenuButton* rate = Button("RateButton", {0, -200});
  rate->msgReceiver = receiver;
  world.Frame();
  spy->Clear();
  driver.Tap("RateButton");
  world.Frame();
  EXPECT_EQ(called, "RateButton");
  EXPECT_FALSE(spy->Heard("RateButtonUp"));
}

// Uses plain menu buttons without a canvas, so it builds its own world. The tab buttons exist
// before TabMenu is added above them.
TEST(TabMenuTest, TheShownTabIsSwitchedOffUnlessTheTabNamesThePopupItself) {
  testing_support::TestWorld world;
  world.postMan();
  GameObject* popup = world.scene().CreateObject("helpMenu");
  GameObject* tabs = world.scene().CreateObject("tabs", &popup->transform());
  std::vector<brassmoor::MenuButton*> buttons;
  for (const char* name : {"tabButton_Rules", "tabButton_Hands"})
    buttons.push_back(world.scene().CreateObject(name, &tabs->transform())->AddComponent<brassmoor::MenuButton>());
  auto* tabMenu = popup->AddComponent<brassmoor::TabMenu>();
  world.Frame();
  // "Hands" is matched to "tabButton_Hands". That button goes off because its tab is the one on
  // show, and the other stays usable.
  tabMenu->Init("Hands");
  EXPECT_TRUE(buttons[0]->on);
  EXPECT_FALSE(buttons[1]->on);
  // The popup is called "helpMenu", so the comparison has to ignore case.
  tabMenu->Init("HELP_start");  // names the popup: left as it is
  EXPECT_FALSE(buttons[1]->on);
  // No tab leaves the buttons as they are but still clears the remembered name.
  tabMenu->Init({});
  EXPECT_FALSE(buttons[1]->on);
  EXPECT_EQ(tabMenu->activeTabName, "");
}

}  // namespace
