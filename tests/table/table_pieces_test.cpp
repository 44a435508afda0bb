// The table's small pieces on the real content: the draw-speed button, the
// player's cards outside the draw and when turned down, the faces of wild
// cards and jokers after a design switch, the layers the cards draw on and
// the player-hand scaler's stored scales.
#include "catalogue/raw_data.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layer_mask.h"
#include "engine/text/text_mesh.h"
#include "table/draw_speed_button.h"
#include "table/master_cardset_scaler.h"
#include "table/sprite_create_test.h"
#include "tests/table/table_world.h"

namespace {

using brassmoor::Card;
using brassmoor::CardManager;
using table_test::TableWorld;

class TablePieces : public TableWorld {
 protected:
  engine::AudioRecorder& Audio() { return world.backend().audio(); }
  // Waits until a design switch has built the new faces and the table is set up again.
  void SwitchDesign(const std::string& design) {
    spy->Clear();
    Table().SetCardset(design);
    ASSERT_TRUE(RunUntil([&] { return Table().isCardsetDesignReady; }, 600));
    ASSERT_TRUE(RunUntilHeard("BetManagerSetupDone", 300));
    world.Frames(3);
  }
};

TEST_F(TablePieces, DrawSpeedButtonStepsThroughTheSpeedsAndShowsTheCurrentOne) {
  StartAt(1280, 720);
  auto* button = world.scene().Find("SpeedButton")->GetComponent<brassmoor::DrawSpeedButton>();
  ASSERT_NE(button, nullptr);
  ASSERT_EQ(button->txtList.size(), 4u);
  ASSERT_EQ(Table().drawSpeed(), 3);  // the default
  auto label = [&](int i) { return button->txtList[static_cast<size_t>(i)]->GetComponent<engine::TextMesh>(); };
  const engine::Color on = button->onColor, off = button->offColor;
  EXPECT_NE(on, off);
  // Speed 3 shows its own label alone.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(label(i)->gameObject().activeSelf(), i == 3) << i;

  for (int expected : {0, 1, 2, 3, 0}) {
    world.TapKey(engine::KeyCode::S);
    world.Frames(2);
    ASSERT_EQ(Table().drawSpeed(), expected);
    EXPECT_EQ(world.store().GetString("drawSpeed", ""), std::to_string(expected));
    for (int i = 0; i < 4; ++i) {
      const bool shown = expected == 3 ? i == 3 : i <= 2;
      EXPECT_EQ(label(i)->gameObject().activeSelf(), shown) << "speed " << expected << " label " << i;
      if (expected != 3 && i <= 2) {
        EXPECT_EQ(label(i)->color, i == expected ? on : off) << expected << " " << i;
      }
    }
  }
}

TEST_F(TablePieces, ThePlayersCardsTakeTapsOnlyWhileTheRoundWaitsForTheDraw) {
  StartAt(1280, 720);
  Card* first = Master().GetCard(0);
  ASSERT_NE(first, nullptr);
  auto tapAndCount = [&] {
    Audio().Clear();
    world.TapObject(first->gameObject());
    world.TapKey(engine::KeyCode::Alpha2);
    world.Frames(2);
    return Audio().CountPlays("UI_Click_Aftertap_mono");
  };
  // Before the deal: no hold, no sound.
  EXPECT_EQ(tapAndCount(), 0);
  EXPECT_EQ(Master().GetHoldCardList(), (std::array<bool, 5>{}));

  Deal();
  EXPECT_EQ(tapAndCount(), 2);
  EXPECT_EQ(Master().GetHoldCardList(), (std::array<bool, 5>{true, true, false, false, false}));
  DrawAndFinish();

  // After the draw the cards show the result; taps change nothing.
  const std::array<bool, 5> held = Master().GetHoldCardList();
  EXPECT_EQ(tapAndCount(), 0);
  EXPECT_EQ(Master().GetHoldCardList(), held);
}

TEST_F(TablePieces, TurningDownReleasesTheHoldAndCountsDownTheHolds) {
  StartAt(1280, 720);
  Deal();
  world.TapKey(engine::KeyCode::Alpha1);
  world.TapKey(engine::KeyCode::Alpha3);
  ASSERT_EQ(Table().holdCounter, 2);
  Card* held = Master().GetCard(0);
  held->TurnCard(false, true, false, false);
  EXPECT_FALSE(held->hold);
  EXPECT_FALSE(held->isOpen);
  EXPECT_EQ(Table().holdCounter, 1);
  // The counter counts the calls: a card that was not held counts down too.
  Master().GetCard(1)->TurnCard(false, true, false, false);
  EXPECT_EQ(Table().holdCounter, 0);
  // Without resetHold the hold stays.
  Master().GetCard(2)->TurnCard(false, false, false, false);
  EXPECT_TRUE(Master().GetCard(2)->hold);
}

TEST_F(TablePieces, WildAndJokerFacesAfterADesignSwitch) {
  StartAt(1280, 720, "Deuces Wild");
  const brassmoor::SpriteCreateTest& faces = *brassmoor::SpriteCreateTest::instance;
  Master().SetCard(Master().GetCard(0), "pik_2*");
  Master().SetCard(Master().GetCard(1), "karo_JOKER*");
  Master().SetCard(Master().GetCard(2), "herz_K.");
  const auto wildBefore = Master().GetCard(0)->cardSprite->sprite;
  ASSERT_NE(wildBefore, nullptr);
  EXPECT_EQ(wildBefore, faces.GetSpriteByCardValue("pik", "WILD"));
  EXPECT_EQ(Master().GetCard(1)->cardSprite->sprite, faces.GetSpriteByCardValue("", "JOKER"));

  SwitchDesign("Large");
  EXPECT_NE(Master().GetCard(0)->cardSprite->sprite, wildBefore);
  EXPECT_EQ(Master().GetCard(0)->cardSprite->sprite, faces.GetSpriteByCardValue("pik", "WILD"));
  EXPECT_EQ(Master().GetCard(1)->cardSprite->sprite, faces.GetSpriteByCardValue("", "JOKER"));
  EXPECT_EQ(Master().GetCard(2)->cardSprite->sprite, faces.GetSpriteByCardValue("herz", "K"));
  EXPECT_NE(Master().GetCard(0)->cardSprite->sprite, nullptr);
}

TEST_F(TablePieces, TheTablesCardsDrawOnTheOverlayLayerThePlayersHandOneStepDown) {
  StartAt(1280, 720);
  SetHands(2);
  const int overlay = engine::LayerMask::NameToLayer("overlay");
  ASSERT_GE(overlay, 0);
  for (int i = 0; i < 5; ++i) {
    const Card* mine = Master().GetCard(i);
    const Card* extra = Table().multiCardList[0]->GetCard(i);
    for (const engine::SpriteRenderer* image : {mine->cardSprite.get(), mine->backside.get(), mine->cardDim.get(),
                                                mine->holdTxt.get(), mine->wasHold.get()}) {
      EXPECT_EQ(image->gameObject().layer, overlay) << image->gameObject().name;
      EXPECT_EQ(image->sortingOrder, -1) << image->gameObject().name;
    }
    for (const engine::SpriteRenderer* image : {extra->cardSprite.get(), extra->backside.get(), extra->cardDim.get()}) {
      EXPECT_EQ(image->gameObject().layer, overlay) << image->gameObject().name;
      EXPECT_EQ(image->sortingOrder, 0) << image->gameObject().name;
    }
    // An extra hand's cards stand each a little higher than the one before.
    EXPECT_NEAR(extra->transform().localPosition.y, 0.15f * static_cast<float>(i), 1e-5) << i;
    EXPECT_EQ(extra->transform().localPosition.z, 0.0f) << i;
  }
}

TEST_F(TablePieces, ThePlayerHandScalerComputesATypeOnceUntilReset) {
  StartAt(1280, 720);
  auto* scaler = Master().gameObject().GetComponent<brassmoor::MasterCardsetScaler>();
  ASSERT_NE(scaler, nullptr);
  // The table asked for "single" at the game's start.
  ASSERT_EQ(scaler->sclDict.count("single"), 1u);
  const glm::vec3 single = scaler->sclDict["single"];
  EXPECT_FALSE(scaler->CheckScaling("single"));
  EXPECT_EQ(scaler->sclDict["single"], single);
  EXPECT_EQ(Master().transform().localScale, single);

  // "multi" is computed on its first call, applied, and then only reused.
  scaler->sclDict.erase("multi");
  EXPECT_TRUE(scaler->CheckScaling("multi"));
  const glm::vec3 multi = Master().transform().localScale;
  EXPECT_EQ(scaler->sclDict["multi"], multi);
  EXPECT_FALSE(scaler->CheckScaling("multi"));

  // After a reset the next check computes again, to the same scale.
  scaler->ResetScaling();
  EXPECT_TRUE(scaler->sclDict.empty());
  EXPECT_TRUE(scaler->CheckScaling("single"));
  EXPECT_EQ(scaler->sclDict.size(), 1u);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(scaler->sclDict["single"][k], single[k], 1e-4) << k;
}


// The soft light behind the game's name takes the game's colour, in either
// layout, wherever the name row stands in it.
class TableLight : public TableWorld, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TableLight, TakesTheGamesColour) {
  StartAt(GetParam().first, GetParam().second, "Deuces Wild");
  engine::SpriteRenderer* glow = nullptr;
  world.scene().ForEachActive<engine::SpriteRenderer>([&](engine::SpriteRenderer& r) {
    if (r.gameObject().name == "tableBackground") glow = &r;
  });
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->material().color, brassmoor::RawData::GetColor("Deuces Wild"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, TableLight, ::testing::Values(std::pair{1280, 720}, std::pair{540, 900}));

}  // namespace
