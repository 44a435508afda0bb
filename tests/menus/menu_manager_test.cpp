// The popup queue of the menu canvas: where requests go, the life-cycle
// messages and their order, the close keys, the routing of requests, and the
// link actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/post_man.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "menus/menu_manager.h"
#include "menus/ui_menu_simple.h"
#include "platform/link_opener.h"
#include "presentation/fad_in_out.h"
#include "tests/support/log_capture.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::MenuManager;
using brassmoor::UIMenuSimple;

// Posts button messages to the popup manager and reads back the current popup, the life-cycle
// messages and the links it opens. The fixture builds a canvas with inactive popups, then the
// manager and a spy; Send runs one frame, and Seconds lets the fades play. The queue position and
// the mail escaping are static functions and are tested without a world. An InsertCase pairs a
// queue of 0 and 1 entries with the index expected for a new request.
struct InsertCase {
  std::vector<int> queue;
  size_t index;
};

TEST(MenuQueue, AnImmediateRequestGoesBeforeTheLastQueuedOneAndNeverBeforeTheFront) {
  // The expected indexes follow one rule: one place before the last 0 but not below 0, and the
  // last place if there is no 0. So {0, 0, 0} gives 1, {1, 0, 1} gives 0, {1, 1, 1} gives 2 and an
  // empty queue gives 0.
  const std::vector<InsertCase> cases = {
      {{}, 0},     {{0}, 0},       {{1}, 0},       {{0, 0}, 0},    {{0, 1}, 0},
      {{1, 0}, 0}, {{1, 1}, 1},    {{0, 0, 0}, 1}, {{1, 1, 1}, 2}, {{1, 0, 1}, 0},
  };
  for (const InsertCase& c : cases) EXPECT_EQ(MenuManager::QueueInsertIndex(c.queue, 1), c.index) << c.queue.size();
}

// A menu canvas with four simple popups, the dim layer and the manager.
class MenuManagerTest : public ::testing::Test {
 protected:
  MenuManagerTest() {
    // Fixed steps make the fades independent of the machine's speed: 0.6 seconds are about twelve
    // frames.
    world.backend().SetFixedStep(0.05);
    world.postMan();
    engine::Scene& s = world.scene();
    engine::GameObject* canvas = s.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* dim = engine::canvas::Element(s, canvas, "dimBackground");
    engine::RectTransform::Of(*dim)->Stretch();
    dim->AddComponent<engine::Image>()->color = {0, 0, 0, 0.6f};
    dim->AddComponent<brassmoor::FadInOut>();
    engine::GameObject* container = engine::canvas::Element(s, canvas, "menuContainer");
    engine::RectTransform::Of(*container)->Stretch();
    for (const char* name : {"HelpMenu", "OptionsMenu", "RewardMenu", "QuitMenu", "EarnRewardMessageMenu"}) {
      engine::GameObject* popup = engine::canvas::Element(s, container, name);
      popup->AddComponent<UIMenuSimple>();
      popup->SetActive(false);
    }
    manager = s.CreateObject("MenuManager")->AddComponent<MenuManager>();
    spy = s.CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
    // Links are collected here instead of being opened, and true reports them as handled.
    platform::SetLinkHandler([this](const std::string& url) {
      links.push_back(url);
      return true;
    });
    world.Frame();
  }

  void Send(const std::string& key) {
    brassmoor::PostMan::instance->SendMessage(key);
    world.Frame();
  }
  // An empty string stands for no open popup.
  std::string Current() const { return manager->currentMenu() ? manager->currentMenu()->GetName() : ""; }
  // The life-cycle keys heard, each with its popup's name.
  std::vector<std::string> LifeCycle() const {
    // Filters out the other messages, such as the button taps, so that the tests can compare the
    // exact order of the popup steps.
    std::vector<std::string> out;
    for (const auto& r : spy->records)
      if (r.type == "NewPopupWindow" || r.type == "PopupWindowOpen" || r.type == "CloseMenu" ||
          r.type == "PopupWindowClosedNextToCome" || r.type == "PopupWindowClosed")
        out.push_back(r.type + " " + r.info_string);
    return out;
  }

  testing_support::TestWorld world;
  MenuManager* manager = nullptr;
  testing_support::MsgSpy* spy = nullptr;
  std::vector<std::string> links;
};

TEST_F(MenuManagerTest, APopupOpensFadesInClosesAndReportsEachStepInOrder) {
  Send("HelpButtonUp");
  EXPECT_EQ(Current(), "HelpMenu");
  world.Seconds(0.6f);
  Send("OkayButtonUp");
  world.Seconds(0.6f);
  EXPECT_EQ(Current(), "");
  EXPECT_EQ(LifeCycle(), (std::vector<std::string>{"NewPopupWindow HelpMenu", "PopupWindowOpen HelpMenu",
                                                   "CloseMenu HelpMenu", "PopupWindowClosed HelpMenu"}));
  EXPECT_FALSE(manager->isShowingMenu);
}

TEST_F(MenuManagerTest, AQueuedRequestWaitsAndFollowsWithNextToCome) {
  // This first round shows and closes the reward on an empty queue; the Clear below then drops its
  // messages from the record.
  Send("ShowReward");  // nothing open: shown at once although it is queued
  EXPECT_EQ(Current(), "RewardMenu");
  Send("CancelButtonUp");
  world.Seconds(0.6f);
  Send("HelpButtonUp");
  world.Seconds(0.6f);
  spy->Clear();
  Send("ShowReward");
  EXPECT_EQ(Current(), "HelpMenu");  // the reward waits
  Send("OkayButtonUp");
  world.Seconds(0.6f);
  EXPECT_EQ(Current(), "RewardMenu");
  // With another popup waiting, the closing one reports "PopupWindowClosedNextToCome" instead of
  // "PopupWindowClosed". The list ends at "NewPopupWindow" because the reward's fade-in is not
  // over yet: the same 0.6 seconds also held the fade-out of the help popup.
  EXPECT_EQ(LifeCycle(), (std::vector<std::string>{"CloseMenu HelpMenu", "PopupWindowClosedNextToCome HelpMenu",
                                                   "NewPopupWindow RewardMenu"}));
}

TEST_F(MenuManagerTest, AnImmediateRequestDropsTheOpenPopupAndAQueuedOneStillFollows) {
  Send("HelpButtonUp");
  world.Seconds(0.6f);
  Send("ShowReward");
  // The reward was asked for first, but it only queues. The options request is immediate, so it
  // closes the help popup and overtakes the reward.
  Send("OptionsButtonUp");
  EXPECT_EQ(Current(), "HelpMenu");  // sliding out
  world.Seconds(0.6f);
  EXPECT_EQ(Current(), "OptionsMenu");
  Send("CancelButtonUp");
  world.Seconds(0.6f);
  EXPECT_EQ(Current(), "RewardMenu");
  Send("CancelButtonUp");
  world.Seconds(0.6f);
  EXPECT_EQ(Current(), "");  // help was dropped, not put back
  // Help, options and reward make three; a fourth would mean that help had come back.
  EXPECT_EQ(spy->Count("NewPopupWindow"), 3);
}

TEST_F(MenuManagerTest, AnImmediateRequestForTheOpenPopupShowsItAgain) {
  Send("HelpButtonUp");
  world.Seconds(0.6f);
  spy->Clear();
  // A request for the popup already in front is not ignored: it closes and opens again, with the
  // same messages as a change to another popup.
  Send("HelpButtonUp");
  world.Seconds(0.6f);
  EXPECT_EQ(Current(), "HelpMenu");
  EXPECT_EQ(LifeCycle(), (std::vector<std::string>{"CloseMenu HelpMenu", "PopupWindowClosedNextToCome HelpMenu",
                                                   "NewPopupWindow HelpMenu"}));
}

TEST_F(MenuManagerTest, ACloseDuringTheFadesEndsThePopupAndNothingLocksUp) {
  // Closed during its fade-in: no "PopupWindowOpen", and it still closes.
  Send("HelpButtonUp");
  // One frame after the request the fade-in has barely begun, so this close catches it halfway.
  Send("OkayButtonUp");
  world.Seconds(0.7f);
  EXPECT_EQ(Current(), "");
  EXPECT_FALSE(spy->Heard("PopupWindowOpen"));
  EXPECT_EQ(spy->Count("PopupWindowClosed"), 1);
  // A second close during the fade-out repeats the hide and ends once.
  spy->Clear();
  Send("HelpButtonUp");
  world.Seconds(0.6f);
  Send("OkayButtonUp");
  // 0.2 seconds are about four frames, so the second close arrives while the fade-out is still
  // running.
  world.Seconds(0.2f);
  Send("OkayButtonUp");
  world.Seconds(0.7f);
  // The hide request is repeated and heard twice, but the end is reported once. A second
  // "PopupWindowClosed" would tell listeners such as the menu buttons that another popup had gone.
  EXPECT_EQ(spy->Count("CloseMenu"), 2);
  EXPECT_EQ(spy->Count("PopupWindowClosed"), 1);
  EXPECT_EQ(Current(), "");
  // The queue works on afterwards.
  Send("QuitButtonUp");
  EXPECT_EQ(Current(), "QuitMenu");
}

TEST_F(MenuManagerTest, RewardRequestsOpenOnlyForAGrantAndUnknownPopupsAreDropped) {
  testing_support::LogCapture log;
  // The false flag means nothing was granted, so no popup may open.
  brassmoor::PostMan::instance->SendMessage("FreeGambleCoins", 500, false);
  world.Frame();
  EXPECT_EQ(Current(), "");
  brassmoor::PostMan::instance->SendMessage("FreeGambleCoins", int64_t{750});
  // Both messages go out in the same frame, yet one popup is the result: after a single close
  // below, nothing else is waiting.
  brassmoor::PostMan::instance->SendMessage("FreeGambleCoins", 750, true);
  world.Frame();
  EXPECT_EQ(Current(), "EarnRewardMessageMenu");
  Send("OkayButtonUp");
  world.Seconds(0.6f);
  Send("PaytableButtonUp");  // not in this canvas
  EXPECT_EQ(Current(), "");
  // The request for a missing popup leaves its name in the log and nothing open.
  EXPECT_GE(log.CountContaining("PaytableMenu"), 1);
}

TEST_F(MenuManagerTest, TheQuitQuestionAsksForTheInterstitial) {
  Send("QuitButtonUp");
  Send("YesQuitButtonUp");
  // Send's own frame delivers the button message; this extra one is for the message the manager
  // posts in answer.
  world.Frame();
  EXPECT_TRUE(spy->Heard("ShowInterstitial"));
}

TEST_F(MenuManagerTest, LinksOpenThroughTheOpenerAndTheMailBodyIsEncoded) {
  Send("PrivacyGoogleButtonUp");
  Send("EmailButtonUp");
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0], "https://privacy.brassmoor.example/google");
  const std::string& mail = links[1];
  // rfind with position 0 matches at the very start or not at all, so this is a test for the
  // prefix.
  EXPECT_EQ(mail.rfind("mailto:feedback@brassmoor.example?subject=Brassmoor%20-%20Feedback&body=", 0), 0u) << mail;
  // Nothing of the body can end the link's query or break the line.
  const std::string body = mail.substr(mail.find("&body=") + 6);
  EXPECT_EQ(body.find_first_of(" \n&?#+"), std::string::npos);
  // %3A is an encoded colon and %20 an encoded space, so these words prove that the body was
  // escaped and not just emptied of special characters.
  EXPECT_NE(body.find("gameVersion%3A"), std::string::npos);
  EXPECT_NE(body.find("Your%20Feedback%3A"), std::string::npos);
}

TEST(MenuLinks, EscapeMeEncodesEveryByteOutsideTheUnreservedSet) {
  EXPECT_EQ(MenuManager::EscapeMe("a b+c&d=e\n"), "a%20b%2Bc%26d%3De%0A");
  // The escaping works byte by byte: the "ö" is two bytes in UTF-8, C3 and B6, and becomes two
  // escapes. The characters "-", ".", "_" and "~" stay as they are.
  EXPECT_EQ(MenuManager::EscapeMe("K\xC3\xB6nig-1.0_~"), "K%C3%B6nig-1.0_~");
  const std::string body = MenuManager::MailBody();
  EXPECT_NE(body.find("\nprocessorCount: "), std::string::npos);
  EXPECT_NE(body.find("\nmaxTextureSize:"), std::string::npos);
  EXPECT_NE(body.find(std::string(41, '-') + "\ngameVersion: "), std::string::npos);
}

}  // namespace
