// The pay tables on the real table: the one-hand board and the many-hands cells,
// driven by the messages and calls a round makes, in both orientations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/pay_table_field.h"
#include "catalogue/paytable_manager.h"
#include "catalogue/paytable_multi.h"
#include "catalogue/paytable_single.h"
#include "catalogue/raw_data.h"
#include "content/content.h"
#include "content/scenes.h"
#include "core/data.h"
#include "core/game.h"
#include "core/helpers.h"
#include "core/post_man.h"
#include "core/round_stakes.h"
#include "engine/app/resources.h"
#include "engine/app/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/text/text_mesh.h"
#include "presentation/game_selector.h"
#include "presentation/screen_orientation_manager.h"
#include "table/booster_manager.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::PayTableField;
using brassmoor::PaytableManager;
using brassmoor::PaytableMulti;
using brassmoor::PaytableSingle;
using brassmoor::PostMan;

// Stands in for the bet keeper: the multiplier the pays are shown at.
class FakeBet : public engine::Component, public brassmoor::BetValues {
 public:
  int multiplier = 1;
  void Awake() override { brassmoor::RoundStakes::UseBet(this, this); }
  int64_t GetBet() const override { return 1; }
  int GetCoinMultiplier() const override { return multiplier; }
};

class PaytableViews : public ::testing::Test {
 protected:
  // Starts the game at a window size and opens a game on the table; "Jacks Or
  // Better" has 9 wins, "Double Double Bonus" 13.
  void Open(int width, int height, int gameIndex = 0) {
    world.store().SetString("GameSelector_lastCurrentGameIndex", std::to_string(gameIndex));
    engine::Screen::SetSize(width, height);
    content::RegisterAll();
    ASSERT_TRUE(world.scene().LoadScene(content::kLoadingScene));
    ASSERT_TRUE(RunUntil([] { return brassmoor::PostMan::instance != nullptr; }, 30));
    spy = world.scene().CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
    bet = world.scene().CreateObject("bet")->AddComponent<FakeBet>();
    ASSERT_TRUE(RunUntil([&] { return spy->Heard("MenuReady"); }, 300));
    brassmoor::GameSelector::instance->SelectGame(nullptr);
    ASSERT_TRUE(RunUntil([&] { return spy->Heard("GameReady"); }, 300));
    manager = PaytableManager::instance.get();
    ASSERT_NE(manager, nullptr);
  }

  bool RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      world.Frame();
    }
    return done();
  }
  // What the bet keeper announces for a bet.
  void Bet(int coins, int hands) {
    PostMan::instance->SendMessage("NewCoinValue", coins);
    PostMan::instance->SendMessage("NewLineValue", hands);
    world.Frames(2);
  }
  PaytableSingle* Single() { return world.scene().FindObjectOfType<PaytableSingle>(true); }
  PaytableMulti* Multi() { return world.scene().FindObjectOfType<PaytableMulti>(true); }
  void Shot(const std::string& name) {
    const char* dir = std::getenv("BRASSMOOR_SHOTS");
    if (!dir) return;
    world.EnableRendering();
    world.Frame();
    world.backend().SaveScreenshot(std::string(dir) + "/" + name + ".png");
    world.EnableRendering(false);
  }

  void HitsOnManyHands(int w, int h, const std::string& tag);

  testing_support::TestWorld world;
  testing_support::MsgSpy* spy = nullptr;
  FakeBet* bet = nullptr;
  PaytableManager* manager = nullptr;
};

std::string Text(const PaytableSingle* view, int row, int column) {
  return view->txtGrid[static_cast<size_t>(row)][static_cast<size_t>(column)]->text;
}

TEST_F(PaytableViews, OneHandBoardShowsTheTableAndLightsTheWin) {
  Open(540, 900);
  Bet(3, 1);
  PaytableSingle* view = Single();
  ASSERT_TRUE(view && view->isVisible && view->initDone);
  EXPECT_EQ(view->columns, 9);
  // The pays at the booster (2x on a fresh start) and the multiplier.
  EXPECT_EQ(Text(view, 0, 0), "Royal Flush");
  EXPECT_EQ(Text(view, 5, 0), "8,000");
  EXPECT_EQ(Text(view, 1, 8), "2");
  // The board's picture is its own camera's texture, at twice the screen's pixels.
  ASSERT_NE(view->picture(), nullptr);
  EXPECT_EQ(view->picture()->renderSource(), view->rtCam->targetTexture);
  EXPECT_GT(view->picture()->width(), 540);
  EXPECT_FALSE(view->rtCam->Sees(brassmoor::Data::instance->guiCamera->gameObject().layer));
  // The selector stands on the 3-coin column.
  EXPECT_NEAR(view->selector->transform().position().x, view->txtGrid[3][0]->transform().position().x, 1e-4);

  manager->ShowWin("Flush", 3);
  world.Frame();
  ASSERT_TRUE(view->winLine->activeSelf());
  EXPECT_NEAR(view->winLine->transform().position().y, view->lineList[4]->transform().position().y, 1e-4);
  EXPECT_EQ(view->txtGrid[3][4]->color, engine::Color::White());
  EXPECT_LT(view->txtGrid[3][3]->color.a, 0.5f);
  Shot("single_portrait_win");

  // The next bet clears the win; the coin column stays selected.
  PostMan::instance->SendMessage("BetIsPayed");
  world.Frames(2);
  EXPECT_FALSE(view->winLine->activeSelf());
  EXPECT_EQ(view->txtGrid[3][3]->color.a, 1.0f);
}

TEST_F(PaytableViews, OneHandBoardInLandscapeAfterAWin) {
  Open(1280, 720, 7);
  Bet(5, 1);
  PaytableSingle* view = Single();
  ASSERT_TRUE(view && view->initDone);
  EXPECT_EQ(view->columns, 13);
  // The board's background repeats once per two lines.
  auto* bg = view->tableBg->GetComponent<engine::MeshRenderer>();
  EXPECT_FLOAT_EQ(bg->material().GetTextureScale("_MainTex").y, 6.75f);
  manager->ShowWin("Full House", 5);
  world.Frame();
  Shot("single_landscape_win");
}

TEST_F(PaytableViews, OneHandBoardSelectionEdgeCases) {
  Open(540, 900);
  Bet(2, 1);
  PaytableSingle* view = Single();
  ASSERT_TRUE(view && view->initDone);
  const float idle = 0.25f;
  auto alpha = [&](int row) { return view->txtGrid[static_cast<size_t>(row)][3]->color.a; };

  // The same column again: every other column idle, this one selected.
  view->txtGrid[4][3]->color = engine::Color::White();
  view->SelectRow(2, 2);
  EXPECT_EQ(alpha(2), 1.0f);
  EXPECT_FLOAT_EQ(alpha(4), idle);

  // Row 0: the selector stands on the names and no pay column is selected.
  view->SelectRow(0, 2);
  EXPECT_NEAR(view->selector->transform().position().x, view->txtGrid[0][0]->transform().position().x, 1e-4);
  for (int row = 1; row <= 5; ++row) EXPECT_FLOAT_EQ(alpha(row), idle) << row;

  // A win and its removal leave column v selected and every dot at full strength.
  view->SelectRow(4, 0);
  view->ShowWin(2, 4);
  EXPECT_LT(view->handColorList[0]->color.a, 1.0f);
  EXPECT_EQ(view->handColorList[2]->color.a, 1.0f);
  view->HideWin(4);
  EXPECT_FALSE(view->winLine->activeSelf());
  EXPECT_EQ(alpha(4), 1.0f);
  EXPECT_FLOAT_EQ(alpha(2), idle);
  for (int c = 0; c < view->columns; ++c) EXPECT_EQ(view->handColorList[static_cast<size_t>(c)]->color.a, 1.0f);
  // Lines and dots past the game's wins stay hidden.
  EXPECT_FALSE(view->lineList[9]->activeSelf());
  EXPECT_FALSE(view->handColorList[9]->gameObject().activeSelf());
  // Nothing outside the board is lit.
  view->ShowWin(12, 4);
  view->ShowWin(-1, 4);
  EXPECT_FALSE(view->winLine->activeSelf());
}

TEST_F(PaytableViews, RightColumnCellsMirrorOnlyTheirFaces) {
  Open(1280, 720);
  Bet(1, 5);
  PaytableMulti* view = Multi();
  const PayTableField* left = view->fieldList[0].get();
  const PayTableField* right = view->fieldList[6].get();
  ASSERT_EQ(right->transform().parent()->name(), "right");
  EXPECT_GT(left->defaultDisplay->transform().localScale.x, 0.0f);
  EXPECT_LT(right->defaultDisplay->transform().localScale.x, 0.0f);
  EXPECT_LT(right->winDisplay->transform().localScale.x, 0.0f);
  // The counter is mirrored back inside the mirrored face, so it reads the right way.
  EXPECT_GT(right->counterTxt->transform().lossyScale().x, 0.0f);
  EXPECT_GT(right->typeTxt->transform().lossyScale().x, 0.0f);
  EXPECT_GT(right->numberTxt->transform().lossyScale().x, 0.0f);
  // In landscape names keep the template's scale, whatever their width.
  EXPECT_EQ(left->typeTxt->transform().localScale, left->typeTextDefaultScale);
}

TEST_F(PaytableViews, AWiderWindowLaysTheBoardOutAgain) {
  Open(1280, 720);
  Bet(1, 1);
  PaytableSingle* view = Single();
  manager->ShowWin("Flush", 5);
  world.Frame();
  const std::shared_ptr<engine::Texture> before = view->picture();
  const std::string flush = Text(view, 5, 4);
  auto shownOnBoard = [&] {
    return view->pt->GetComponent<engine::MeshRenderer>()->material().GetTexture("_MainTex");
  };
  engine::Screen::SetSize(1600, 900);
  // The frame of the change is drawn with the old picture: the new texture is
  // blank until the table camera has drawn it in the next frame.
  world.Frame();
  EXPECT_EQ(shownOnBoard(), before);
  world.Frames(2);
  EXPECT_NE(shownOnBoard(), before);
  EXPECT_EQ(shownOnBoard(), view->picture());
  EXPECT_GT(view->picture()->width(), before->width());
  EXPECT_EQ(view->picture()->renderSource(), view->rtCam->targetTexture);
  // The new layout shows at once what the player saw: the pays at the booster
  // (2x), the chosen coin column and the win.
  EXPECT_EQ(Text(view, 5, 0), "8,000");
  EXPECT_EQ(Text(view, 5, 4), flush);
  EXPECT_EQ(view->activeRow, 1);
  EXPECT_TRUE(view->winLine->activeSelf());
}

// A 100-hand round: three hands win a flush, one the lowest pair.
void PaytableViews::HitsOnManyHands(int w, int h, const std::string& tag) {
  {
    Open(w, h);
    bet->multiplier = 10;
    Bet(5, 100);
    PaytableMulti* view = Multi();
    ASSERT_TRUE(view && view->isVisible && view->initDone);
    EXPECT_FALSE(Single()->isVisible);
    PayTableField* flush = view->fieldList[4].get();
    PayTableField* pair = view->fieldList[8].get();
    EXPECT_EQ(flush->numberTxt->text, "700");  // 35 × 2x booster × 10

    for (int i = 0; i < 3; ++i) manager->ShowWin("Flush", 5);
    manager->ShowWin("Jacks or Better", 5);
    world.Frame();
    EXPECT_EQ(flush->counterTxt->text, "3x");
    EXPECT_EQ(flush->numberTxt->text, "2,100");
    EXPECT_EQ(pair->counterTxt->text, "1x");
    EXPECT_TRUE(view->fieldList[0]->disablBg->gameObject().activeSelf());
    EXPECT_EQ(view->fieldList[0]->numberTxt->text, "0");
    EXPECT_FALSE(flush->disablBg->gameObject().activeSelf());
    Shot(std::string("multi_") + tag + "_hits");

    // The next round's reset brings every pay back.
    PostMan::instance->SendMessage("BetIsPayed");
    world.Frames(2);
    EXPECT_EQ(view->fieldList[0]->numberTxt->text, "80,000");
    EXPECT_FALSE(view->fieldList[0]->disablBg->gameObject().activeSelf());
    EXPECT_EQ(flush->numberTxt->text, "700");
    EXPECT_FALSE(flush->winDisplay->activeSelf());
  }
}

TEST_F(PaytableViews, ManyHandsColumnsSplitTheWinsAndFitTheSpace) {
  Open(1280, 720, 7);
  Bet(1, 10);
  PaytableMulti* view = Multi();
  ASSERT_TRUE(view && view->initDone);
  const std::vector<std::string> full = manager->paytable;  // 13 wins
  struct Case {
    int wins, left, right;
  };
  for (const Case& c : {Case{9, 5, 4}, Case{10, 5, 5}, Case{13, 7, 6}}) {
    manager->paytable.assign(full.begin(), full.begin() + c.wins * 6);
    view->Init("Double Double Bonus");
    int left = 0, right = 0;
    for (const auto& ref : view->fieldList) {
      const PayTableField* f = ref.get();
      if (!f->gameObject().activeSelf()) continue;
      (f->transform().parent()->name() == "right" ? right : left)++;
    }
    EXPECT_EQ(left, c.left) << c.wins;
    EXPECT_EQ(right, c.right) << c.wins;
    EXPECT_EQ(view->breakPoint, c.left);
    // The container is shrunk to the space, never stretched.
    const float s = view->container->transform().localScale.y;
    EXPECT_NEAR(s, std::min(1.0f, view->centerSizeY / view->tableSizeY), 1e-4) << c.wins;
    // The grid's left border stands beside the lowest cell of the left column.
    const PayTableField* lowest = view->fieldList[static_cast<size_t>(c.left - 1)].get();
    const glm::vec3 border = brassmoor::Game::instance->leftBorderMarker->transform().position();
    EXPECT_NEAR(border.x, lowest->transform().position().x + 0.125f + lowest->GetWidth() / 2.0f, 1e-4);
    EXPECT_NEAR(border.y, lowest->transform().position().y, 1e-4);
  }
  // A space smaller than the table shrinks it to fit exactly.
  engine::GameObject* small = brassmoor::Game::instance->paytableSmallMarker.get();
  small->transform().SetPosition({-8.0f, 3.0f, 0.0f});
  view->SetTableSize();
  EXPECT_NEAR(view->container->transform().localScale.y * view->tableSizeY, view->centerSizeY, 1e-4);
  EXPECT_LT(view->container->transform().localScale.y, 1.0f);
}

// Won cells stand taller in their own column; the other column keeps its layout.
TEST_F(PaytableViews, RescaledColumnLiftsTheWonCells) {
  Open(1280, 720, 7);
  Bet(1, 10);
  PaytableMulti* view = Multi();
  ASSERT_TRUE(view && view->initDone);
  ASSERT_EQ(view->breakPoint, 7);
  ASSERT_EQ(view->maxRows, 13);
  auto cell = [&](int i) -> engine::Transform& { return view->fieldList[static_cast<size_t>(i)]->transform(); };
  const float c = view->fieldList[0]->GetFieldYSize();
  ASSERT_GT(c, 0.0f);
  std::vector<glm::vec3> before;
  for (int i = 0; i < view->maxRows; ++i) before.push_back(cell(i).localPosition);

  view->ShowWin(2, 1);
  view->ShowWin(9, 1);
  // Cells off the table change nothing.
  view->RescaleSide(-1);
  view->RescaleSide(13);
  for (int i = 0; i < view->maxRows; ++i) EXPECT_EQ(cell(i).localPosition, before[static_cast<size_t>(i)]) << i;

  view->RescaleSide(2);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(cell(i).parent()->name(), "left") << i;
    EXPECT_FLOAT_EQ(cell(i).localScale.y, i == 2 ? 1.5f : 1.0f) << i;
  }
  // Stacked from the top, each cell its own height plus 0.025 below the one above.
  for (int i = 0; i + 1 < 7; ++i)
    EXPECT_NEAR(cell(i).localPosition.y - cell(i + 1).localPosition.y, cell(i + 1).localScale.y * c + 0.025f, 1e-4)
        << i;
  // The column stays centred on its side.
  EXPECT_NEAR(cell(0).localPosition.y + c, -cell(6).localPosition.y, 1e-4);
  for (int i = 7; i < 13; ++i) EXPECT_EQ(cell(i).localPosition, before[static_cast<size_t>(i)]) << i;

  view->RescaleSide(12);
  EXPECT_FLOAT_EQ(cell(9).localScale.y, 1.5f);
  EXPECT_EQ(cell(9).parent()->name(), "right");
  EXPECT_NEAR(cell(8).localPosition.y - cell(9).localPosition.y, 1.5f * c + 0.025f, 1e-4);
}

TEST_F(PaytableViews, ManyHandsCellsCountTheHitsInPortrait) { HitsOnManyHands(540, 900, "portrait"); }
TEST_F(PaytableViews, ManyHandsCellsCountTheHitsInLandscape) { HitsOnManyHands(1280, 720, "landscape"); }

}  // namespace

namespace {

TEST(PaytableLayout, BoardHeightFollowsTheAspectAndTheNumberOfWins) {
  struct Case {
    bool portrait;
    float aspect;
    int columns;
    float lost;  // height taken off the space between header and hand
  };
  const Case cases[] = {
      {true, 0.45f, 9, 0.75f},   {true, 0.40f, 9, 0.75f},  {true, 0.75f, 9, 0.0f},  {true, 0.9f, 9, 0.0f},
      {true, 0.45f, 13, 0.0f},   {true, 0.60f, 9, 0.375f}, {true, 0.45f, 11, 0.375f},
      {false, 1.333333f, 9, 0.75f}, {false, 1.777778f, 9, 0.0f},
  };
  for (const Case& c : cases) {
    const auto size = PaytableSingle::ComputeBoardSize(c.portrait, c.aspect, 10.0f, -8.0f, 5.0f, c.columns, 13);
    EXPECT_NEAR(size.h, 5.0f - c.lost, 1e-4) << c.portrait << " " << c.aspect << " " << c.columns;
    EXPECT_NEAR(size.w, c.portrait ? std::clamp(c.aspect, 0.45f, 0.75f) * 19.5f : 16.0f, 1e-4);
  }
  // A catalogue whose largest table has no more than 9 wins takes nothing off.
  EXPECT_NEAR(PaytableSingle::ComputeBoardSize(true, 0.45f, 10.0f, 0.0f, 5.0f, 9, 9).h, 5.0f, 1e-4);
  EXPECT_FLOAT_EQ(PaytableSingle::Tiling(9), 4.75f);
  EXPECT_FLOAT_EQ(PaytableSingle::Tiling(13), 6.75f);
}

TEST(PaytableLayout, TextureIsTwiceTheBoardsPixelsAndNeverEmpty) {
  // A 15 x 5 board on a 540 x 900 screen whose camera shows 15 x 25 units.
  EXPECT_EQ(PaytableSingle::TextureSize(15.0f, 5.0f, 12.5f, 0.6f, 540, 900), glm::ivec2(1080, 360));
  EXPECT_EQ(PaytableSingle::TextureSize(0.0f, 0.0f, 12.5f, 0.6f, 540, 900), glm::ivec2(1, 1));
  EXPECT_EQ(PaytableSingle::TextureSize(15.0f, 5.0f, 0.0f, 0.6f, 540, 900), glm::ivec2(1, 1));
  EXPECT_EQ(PaytableSingle::TextureSize(15.0f, -5.0f, 12.5f, 0.6f, 540, 900).y, 1);
}

TEST(PaytableLayout, LargePaysAreNarrowedInSteps) {
  struct Case {
    int64_t number;
    float single, portraitCell, landscapeCell;
  };
  const Case cases[] = {
      {999'999, 0, 0, 0},          {1'000'000, 1, 1.5f, 0},        {9'999'999, 1, 1.5f, 0},
      {10'000'000, 2, 3, 0},       {999'999'999, 2, 3, 0},         {1'000'000'000, 2, 3, 1},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(PaytableSingle::NumberScaleSteps(c.number), c.single) << c.number;
    EXPECT_FLOAT_EQ(PayTableField::NumberScaleSteps(c.number, true), c.portraitCell) << c.number;
    EXPECT_FLOAT_EQ(PayTableField::NumberScaleSteps(c.number, false), c.landscapeCell) << c.number;
  }
  EXPECT_EQ(PayTableField::CounterText(1), "1x");
  EXPECT_EQ(PayTableField::CounterText(99), "99x");
  EXPECT_EQ(PayTableField::CounterText(100), "100");
}

}  // namespace

namespace {

// A cell from the real template, alone, laid out for an orientation.
class CellFit : public ::testing::Test {
 protected:
  PayTableField* MakeCell(brassmoor::Orientation orientation) {
    content::RegisterAll();
    world.scene().CreateObject("PaytableManager")->AddComponent<PaytableManager>();
    auto* som = world.scene()
                    .CreateObject("ScreenOrientationManager")
                    ->AddComponent<brassmoor::ScreenOrientationManager>();
    som->SetAppliedOrientation(orientation);
    engine::GameObject* cell = engine::Resources::Instantiate(engine::Resources::Load("Moulds/paytableField"));
    auto* field = cell->GetComponent<PayTableField>()->Setup();
    world.Frame();
    return field;
  }
  testing_support::TestWorld world;
};

TEST_F(CellFit, PortraitNamesAreFittedIntoTheCellAndLandscapeNamesAreNot) {
  const std::string wide = "4 Aces w/2, 3, 4 or a Royal Flush with Deuces";
  const std::string tall = "Four\nAces\nWild";
  PayTableField* cell = MakeCell(brassmoor::Orientation::Portrait);
  cell->Init(&wide, 0, nullptr, PaytableMulti::FieldScale(true));
  const glm::vec3 scale = cell->typeTxt->transform().localScale;
  EXPECT_LT(scale.x, cell->typeTextDefaultScale.x);
  EXPECT_EQ(scale.y, cell->typeTextDefaultScale.y);  // one line keeps its height
  EXPECT_LE(cell->typeTxt->bounds().size().x, 0.9f * cell->GetWidth() + 1e-3f);

  cell->SetFieldType(&tall);
  EXPECT_NEAR(cell->typeTxt->transform().localScale.y, cell->typeTextDefaultScale.y * 0.74f, 1e-5);
  EXPECT_EQ(cell->typeTxt->lineSpacing, -20.0f);

  // An empty cell hides itself; a named one shows again.
  cell->Init(nullptr, 0, nullptr, 0.625f);
  EXPECT_FALSE(cell->gameObject().activeSelf());
  cell->SetFieldType(&wide);
  EXPECT_TRUE(cell->gameObject().activeSelf());
}

// Every part of a cell is a shade of its win's colour; the win face takes the
// colour itself, and its texts stay readable on it.
TEST_F(CellFit, PartsAreShadesOfTheWinColour) {
  PayTableField* cell = MakeCell(brassmoor::Orientation::LandscapeLeft);
  for (const std::string win : {"Royal Flush", "Flush", "Straight", "Jacks or Better"}) {
    cell->Init(&win, 0, nullptr, PaytableMulti::FieldScale(false));
    const engine::Color c = PaytableManager::instance->rawData->GetWinColor(win);
    float h = 0, s = 0, v = 0;
    engine::Color::RGBToHSV(c, h, s, v);
    auto hsv = [&](float value) { return engine::Color::HSVToRGB(h, s, value); };
    const struct {
      const char* part;
      const engine::SpriteRenderer* sprite;
      engine::Color expected;
    } rules[] = {
        {"default typeBalken", cell->typeBalken_default.get(), c},
        {"default typeBg", cell->typeBg_default.get(), hsv(0.75f)},
        {"default typeGradient", cell->typeGradient_default.get(), hsv(0.5f)},
        {"default numberBg", cell->numberBg_default.get(), hsv(0.2f)},
        {"default numberGradient", cell->numberGradient_default.get(), hsv(0.1f)},
        {"win typeBg", cell->typeBg_win.get(), c},
        {"win numberBg", cell->numberBg_win.get(), hsv(0.5f)},
        {"win numberGradient", cell->numberGradient_win.get(), hsv(0.35f)},
        {"win counterBg", cell->counterBg.get(), c},
    };
    for (const auto& rule : rules) {
      ASSERT_NE(rule.sprite, nullptr) << rule.part;
      EXPECT_NEAR(rule.sprite->color.r, rule.expected.r, 1e-3) << win << " " << rule.part;
      EXPECT_NEAR(rule.sprite->color.g, rule.expected.g, 1e-3) << win << " " << rule.part;
      EXPECT_NEAR(rule.sprite->color.b, rule.expected.b, 1e-3) << win << " " << rule.part;
    }
    const engine::Color pay = engine::Color::HSVToRGB(h, 0.39215f, 1.0f);
    EXPECT_NEAR(cell->numberTxt->color.g, pay.g, 1e-3) << win;
    EXPECT_EQ(cell->typeTxt->color, engine::Color::White()) << win;
    // On the win face name and counter take the colour that reads on it.
    cell->ShowWin();
    EXPECT_EQ(cell->typeTxt->color, PayTableField::TextOn(c)) << win;
    EXPECT_EQ(cell->counterTxt->color, PayTableField::TextOn(c)) << win;
    cell->Reset();
    EXPECT_EQ(cell->typeTxt->color, engine::Color::White()) << win;
  }
  // White on dark and saturated faces; a deep shade on bright ones.
  EXPECT_EQ(PayTableField::TextOn({0.1f, 0.3f, 0.8f, 1.0f}), engine::Color::White());
  const engine::Color onYellow = PayTableField::TextOn({0.95f, 0.9f, 0.1f, 1.0f});
  EXPECT_LT(onYellow.r + onYellow.g + onYellow.b, 0.8f);
}

TEST_F(CellFit, LandscapeNamesKeepTheTemplateScale) {
  const std::string wide = "4 Aces w/2, 3, 4 or a Royal Flush with Deuces";
  PayTableField* cell = MakeCell(brassmoor::Orientation::LandscapeLeft);
  cell->Init(&wide, 0, nullptr, PaytableMulti::FieldScale(false));
  EXPECT_EQ(cell->typeTxt->transform().localScale, cell->typeTextDefaultScale);
  // The hundredth hit shows the bare count and a hundred times the pay.
  cell->SetFieldNumber(7);
  for (int i = 0; i < 100; ++i) cell->ShowWin();
  EXPECT_EQ(cell->counterTxt->text, "100");
  EXPECT_EQ(cell->numberTxt->text, "700");
  cell->Reset();
  EXPECT_EQ(cell->numberTxt->text, "7");
  EXPECT_FALSE(cell->IsWin());
}

// The cell's text utilities, on the real template's name text.
TEST_F(CellFit, NamesBreakWhereTheirWordsBelongTogether) {
  PayTableField* cell = MakeCell(brassmoor::Orientation::LandscapeLeft);
  engine::TextMesh* name = cell->typeTxt.get();
  name->text = "Flush";
  struct Case {
    const char* line;
    const char* broken;
  };
  // Nothing fits a field of no width.
  const Case cases[] = {
      {"4 Aces w/2, 3, 4", "4 Aces\nw/2, 3, 4"},
      {"4 of 2, 3 or 4 w/A-4", "4 of 2, 3 or 4\nw/A-4"},
      {"5 of 6 thru Kings", "5 of 6\nthru Kings"},
      {"4 of 2 thru 10", "4 of 2\nthru 10"},
      {"5 of 3, 4, 5", "5 of 3,\n4, 5"},
      {"Natural Royal Flush", "Natural\nRoyal Flush"},
      {"4 Deuces plus A", "4 Deuces\nplus A"},
      {"3 of a kind", "3\nof a kind"},
      // A phrase that is the whole name breaks word by word, like any other name.
      {"Royal Flush", "Royal\nFlush"},
      {"Jacks or Better", "Jacks\nor\nBetter"},
      {"Straight", "Straight"},
  };
  for (const Case& c : cases) EXPECT_EQ(cell->BreakLine(name, c.line, 0.0f), c.broken) << c.line;
  EXPECT_EQ(name->text, "Flush");  // only borrowed for measuring
  EXPECT_EQ(cell->BreakLine(name, "Natural Royal Flush", 1000.0f), "Natural Royal Flush");
  EXPECT_EQ(cell->BreakLine(nullptr, "Natural Royal Flush", 0.0f), "Natural Royal Flush");

  // Word by word, each line takes as many words as fit.
  name->text = "Jacks or";
  name->ForceMeshUpdate();
  const float twoWords = name->localBounds().size().x * std::abs(name->transform().lossyScale().x);
  EXPECT_EQ(cell->BreakLine(name, "Jacks or Better", twoWords + 1e-3f), "Jacks or\nBetter");
  EXPECT_EQ(cell->wordList, (std::vector<std::string>{"Jacks", "or", "Better"}));
  EXPECT_EQ(PayTableField::GetWordList("  Two   Pair "), (std::vector<std::string>{"Two", "Pair"}));
  EXPECT_TRUE(PayTableField::GetWordList(" ").empty());
}

TEST_F(CellFit, LineSpacingFollowsTheLineBreaks) {
  PayTableField* cell = MakeCell(brassmoor::Orientation::LandscapeLeft);
  engine::TextMesh* name = cell->typeTxt.get();
  const struct {
    const char* text;
    int breaks;
    float spacing;
  } cases[] = {{"", 0, 1.0f}, {"Flush", 0, 1.0f}, {"4 Aces\nw/2, 3, 4", 1, 0.7f}, {"a\nb\nc\nd", 3, 0.7f}};
  for (const auto& c : cases) {
    EXPECT_EQ(PayTableField::GetLineCount(c.text), c.breaks) << c.text;
    name->text = c.text;
    cell->SetLineSpacing(name);
    EXPECT_FLOAT_EQ(name->lineSpacing, c.spacing) << c.text;
  }
  cell->SetLineSpacing(nullptr);
  // The height is the size rectangle's, hidden as it is.
  EXPECT_FALSE(cell->sizeRef->activeSelf());
  EXPECT_GT(cell->GetHeight(), 0.0f);
  EXPECT_NEAR(cell->GetHeight(), cell->GetFieldYSize(), 1e-5);
}

}  // namespace
