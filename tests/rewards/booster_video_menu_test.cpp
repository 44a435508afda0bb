// The world-space offer of a 2x-booster video: the popup manager's video-button
// callback fills "boosterVideoMenu" only for a loaded booster video, and a tap on
// its video button runs through the test network to the booster's grant.
#include <gtest/gtest.h>

#include "engine/text/text_mesh.h"
#include "menus/menu_button.h"
#include "menus/menus.h"
#include "platform/reachability.h"
#include "rewards/ad_manager.h"
#include "table/booster_manager.h"
#include "tests/table/table_world.h"

namespace {

using brassmoor::AdManager;
using brassmoor::AdManagerEvent;
using brassmoor::Menus;
using brassmoor::VideoRewardType;

class BoosterVideoMenu : public table_test::TableWorld {
 protected:
  void SetUp() override {
    platform::Reachability::SetOnline(true);
    StartAt(1280, 720);
    engine::GameObject* root = world.scene().Find("Menus");
    ASSERT_NE(root, nullptr);
    menus = root->GetComponent<Menus>();
    ASSERT_NE(menus, nullptr);
    engine::Transform* p = menus->menuContainer->transform().Find(Menus::kBoosterVideoMenu);
    ASSERT_NE(p, nullptr);
    popup = &p->gameObject();
    info = p->Find("txtInfoVideo")->gameObject().GetComponent<engine::TextMesh>();
    button = p->Find("VideoButtonBooster")->gameObject().GetComponent<brassmoor::MenuButton>();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(button, nullptr);
  }

  Menus* menus = nullptr;
  engine::GameObject* popup = nullptr;
  engine::TextMesh* info = nullptr;
  brassmoor::MenuButton* button = nullptr;
};

TEST_F(BoosterVideoMenu, OnlyALoadedBoosterVideoFillsTheOfferAndTheCallbackIsNeverDropped) {
  const struct {
    VideoRewardType type;
    AdManagerEvent event;
  } others[] = {{VideoRewardType::Booster2x, AdManagerEvent::onAdFailedToLoad},
                {VideoRewardType::Booster2x, AdManagerEvent::onRemoveAd},
                {VideoRewardType::GambleCoins, AdManagerEvent::onAdLoaded},
                {VideoRewardType::DoubleUp, AdManagerEvent::onAdLoaded}};
  for (const auto& c : others) {
    EXPECT_FALSE(menus->OnVideoButtonEvent(c.type, c.event));
    EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_EQ(info->text, "");
  }

  EXPECT_FALSE(menus->OnVideoButtonEvent(VideoRewardType::Booster2x, AdManagerEvent::onAdLoaded));
  EXPECT_EQ(info->text, "Watch a video to earn\none 2x Booster");
  EXPECT_EQ(info->lineCount(), 2);
  EXPECT_TRUE(button->gameObject().activeSelf());
  EXPECT_TRUE(button->on);
  // Set up, not opened: nothing is on screen and no popup life cycle began.
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_EQ(menus->CurrentMenuName(), "");
  world.Frames(2);
  EXPECT_FALSE(spy->Heard("NewPopupWindow"));

  // Opened, its close button closes it.
  menus->Show(Menus::kBoosterVideoMenu, Menus::DEFAULT, false, "");
  ASSERT_TRUE(RunUntil([&] { return spy->Heard("PopupWindowOpen"); }, 120));
  engine::Transform* close = popup->transform().Find("MenuCloseButton");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(world.TapObject(close->gameObject()));
  ASSERT_TRUE(RunUntil([&] { return spy->Heard("PopupWindowClosed"); }, 120));
  EXPECT_EQ(spy->Last("PopupWindowClosed").info_string, Menus::kBoosterVideoMenu);
  EXPECT_FALSE(popup->activeSelf());
}

TEST_F(BoosterVideoMenu, ATapOnTheVideoButtonGrantsOneMore2xBoosterThroughTheTestNetwork) {
  brassmoor::BoosterManager& booster = *brassmoor::BoosterManager::instance;
  AdManager& ads = *AdManager::instance;
  // The booster video is loaded only for a player without 2x boosters.
  booster.SetBoosterCounter(0, true);
  ads.Setup();
  ads.CheckVideoLoad(VideoRewardType::Booster2x);
  for (int i = 0; i < 40 && !ads.IsVideoReady(VideoRewardType::Booster2x); ++i) world.Seconds(0.5f);
  ASSERT_TRUE(ads.IsVideoReady(VideoRewardType::Booster2x)) << "the test network has no booster video";
  // What a load report hands the popup manager's callback (the network that
  // serves first may have had its video before any report could be heard).
  menus->OnVideoButtonEvent(VideoRewardType::Booster2x, AdManagerEvent::onAdLoaded);

  spy->Clear();
  menus->Show(Menus::kBoosterVideoMenu, Menus::DEFAULT, false, "");
  ASSERT_TRUE(RunUntil([&] { return spy->Heard("PopupWindowOpen"); }, 120));
  Shot("booster_video_menu");
  ASSERT_TRUE(button->on) << "the popup's opening left its video button off";
  ASSERT_TRUE(world.TapObject(button->gameObject()));
  ASSERT_TRUE(RunUntilHeard("VideoButtonBoosterUp", 5));
  world.Seconds(6.0f);  // the test video's countdown
  world.TapKey(engine::KeyCode::Escape);
  ASSERT_TRUE(RunUntilHeard("VideoFinished", 60));
  EXPECT_EQ(spy->Last("VideoFinished").info_string, "Booster2x");
  EXPECT_FALSE(spy->Heard("FreeAddOn")) << "the grant comes a second after the report";
  world.Seconds(1.3f);
  EXPECT_EQ(spy->Count("FreeAddOn"), 1);
  EXPECT_EQ(spy->Last("FreeAddOn").info_string, "2xBooster");
  EXPECT_EQ(booster.GetBoosterValue(), 2);
  EXPECT_EQ(booster.boosterCounter, 1);
  EXPECT_TRUE(booster.isOn);
  EXPECT_FALSE(spy->Heard("VideoDismissed"));
}

}  // namespace
