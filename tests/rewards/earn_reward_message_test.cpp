// The reward message: its text by kind and amount, the icon per kind with its
// number, a kept icon for the same kind, and no icon for an unknown kind.
#include <gtest/gtest.h>

#include "content/content.h"
#include "core/data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "rewards/earn_reward_message.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::EarnRewardMessage;

// A menu that answers with a fixed request.
class FakeMenu : public brassmoor::IUIMenu {
 public:
  FakeMenu(std::string kind, int amount) : kind_(std::move(kind)), amount_(amount) {}
  void Setup() override {}
  void Init(const std::string&, int, const std::string&, int) override {}
  engine::GameObject* GetTabContentByName(const std::string&) override { return nullptr; }
  void Show() override {}
  void Hide() override {}
  void RegisterContent(const std::string&, engine::RectTransform*) override {}
  void RemoveContent(const std::string&, engine::RectTransform*) override {}
  int GetPrio() const override { return 1; }
  std::string GetName() const override { return "EarnRewardMessageMenu"; }
  // The kind and the amount are what the message reads from its menu. The other methods only
  // satisfy the interface with fixed answers.
  std::string GetMenuInfoString() const override { return kind_; }
  int GetMenuInfoInt() const override { return amount_; }
  bool IsScrollableLeft() const override { return false; }
  engine::Transform* GetTransform() override { return nullptr; }
  bool IsTakingInput() const override { return true; }

 private:
  std::string kind_;
  int amount_;
};

TEST(EarnRewardMessage, TextsByKindAndAmount) {
  testing_support::TestWorld world;
  world.scene().CreateObject("Data")->AddComponent<brassmoor::Data>();
  // Amounts below 1,000 carry no separator and 1000 becomes "1,000". The kind "gamble_coins" is
  // shown as "GambleCoins", while "2xBooster" appears unchanged.
  const struct {
    const char* kind;
    int amount;
    const char* text;
  } cases[] = {{"gamble_coins", 250, "250 GambleCoins"},
               {"gamble_coins", 1000, "1,000 GambleCoins"},
               {"gamble_coins", 5000, "5,000 GambleCoins"},
               {"2xBooster", 1, "1 2xBooster"}};
  // InfoText is static, so no message object, menu or canvas is needed here.
  for (const auto& c : cases) EXPECT_EQ(EarnRewardMessage::InfoText(c.kind, c.amount), c.text);
}

TEST(EarnRewardMessage, AnIconPerKindKeptForTheSameKindAndNoneForAnUnknownOne) {
  testing_support::TestWorld world;
  content::RegisterAll();
  world.scene().CreateObject("Data")->AddComponent<brassmoor::Data>();
  engine::GameObject* canvas = world.scene().CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  // The tree is body > product > item > icon, with txt_info directly under body. The message gets
  // no references to these objects and must find them itself, so the names and the nesting matter.
  engine::GameObject* body = engine::canvas::Element(world.scene(), canvas, "body");
  engine::GameObject* item = engine::canvas::Element(world.scene(), engine::canvas::Element(world.scene(), body, "product"), "item");
  engine::GameObject* iconParent = engine::canvas::Element(world.scene(), item, "icon");
  auto* info = engine::canvas::Element(world.scene(), body, "txt_info")->AddComponent<engine::Text>();
  auto* message = body->AddComponent<EarnRewardMessage>();

  FakeMenu booster("2xBooster", 1);
  // Called by hand in place of a real menu opening. Text and icon are checked without running a
  // frame, so both must be ready when the call returns.
  message->OnMenuInit(booster);
  EXPECT_EQ(info->text, "1 2xBooster");
  ASSERT_TRUE(message->icon);
  engine::GameObject* first = message->icon.get();
  EXPECT_EQ(first->transform().parent(), &iconParent->transform());
  auto* number = first->transform().Find("txt")->gameObject().GetComponent<engine::Text>();
  // The number on the icon is the bare amount behind a margin tag; the info line has the kind as
  // well.
  EXPECT_EQ(number->text, "<margin=15%>1");
  message->OnMenuInit(booster);
  // Comparing the pointers, not the names, is what catches an icon that was thrown away and built
  // again for the same kind.
  EXPECT_EQ(message->icon.get(), first);  // the same kind keeps its icon

  FakeMenu coins("gamble_coins", 1500);
  // A new kind replaces the booster's icon; the message still holds a single icon, now named after
  // the new kind.
  message->OnMenuInit(coins);
  EXPECT_EQ(info->text, "1,500 GambleCoins");
  ASSERT_TRUE(message->icon);
  EXPECT_EQ(message->icon->name, "gamble_coins");

  // Capturing starts only now, so the count of one belongs to the unknown kind alone.
  testing_support::LogCapture log;
  FakeMenu odd("golden_goose", 3);
  message->OnMenuInit(odd);
  // The coin icon of the previous call must go too, or it would stand beside a text about another
  // reward.
  EXPECT_FALSE(message->icon);
  EXPECT_EQ(log.CountContaining("no icon for the kind"), 1);
}

}  // namespace
