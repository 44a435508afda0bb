// The coin shower on the real content, in both orientations: a won round rains
// coins from below the stage with the coin sound, the next deal stops it, a
// double-up win showers too, and the coins stay clear of nothing they should
// not (they fly over the table, under the popups' camera).
//
// With BRASSMOOR_SHOTS set to a folder, the table is saved mid-shower.
#include "tests/table/table_world.h"

#include "core/audio_manager.h"
#include "engine/app/random.h"
#include "engine/audio/audio_recorder.h"
#include "engine/render/camera.h"
#include "presentation/coin.h"
#include "presentation/coin_spawn.h"
#include "tests/support/canvas_driver.h"

namespace {

using brassmoor::CoinSpawn;
using table_test::TableWorld;

class CoinShowerAtTable : public TableWorld, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    const bool portrait = GetParam();
    StartAt(portrait ? 720 : 1280, portrait ? 1280 : 720);
    brassmoor::PostMan::instance->SendMessage("OptionChange", "CoinFx", true);
    world.Frames(2);
    Table().SetDrawSpeed(3);
    SetHands(10);
  }
  CoinSpawn& Spawner() { return *CoinSpawn::instance; }
  int Flying() {
    int n = 0;
    for (const auto& c : Spawner().coinList) n += c && c->gameObject().activeSelf() ? 1 : 0;
    return n;
  }
  bool HeardWin() const { return spy->Heard("Win") || spy->Heard("MegaWin") || spy->Heard("JackPot"); }
  // Plays rounds until one wins; stops in the frame after its win class was heard.
  bool PlayUntilWin() {
    for (int round = 0; round < 40; ++round) {
      Deal();
      spy->Clear();
      Send("DrawButtonUp");
      if (!RunUntil([&] { return HeardWin() || spy->Heard("RoundFinished"); }, 3000)) return false;
      if (HeardWin()) return true;
      world.Frames(2);
    }
    return false;
  }
  std::string Tag() const { return GetParam() ? "portrait" : "landscape"; }
};

TEST_P(CoinShowerAtTable, AWonRoundRainsCoinsWithTheirSoundAndTheNextDealStopsIt) {
  ASSERT_TRUE(Spawner().coinFx);
  engine::Camera* cam = brassmoor::Data::instance->guiCamera.get();
  ASSERT_NE(cam, nullptr);
  // Just below the stage camera's view, whichever stage was built.
  EXPECT_FLOAT_EQ(Spawner().bottomBorder, cam->transform().position().y - cam->orthographicSize - 1.0f);

  world.backend().audio().Clear();
  ASSERT_TRUE(PlayUntilWin());
  const int64_t won = brassmoor::Data::instance->win;
  ASSERT_GT(won, 0);
  world.Frames(2);
  EXPECT_GE(Flying(), 1);
  const auto* sound = world.backend().audio().LastPlay(CoinSpawn::kCoinClip);
  ASSERT_NE(sound, nullptr);
  EXPECT_NEAR(sound->duration(), std::min(0.03 * static_cast<double>(won), 5.0), 1e-3);

  // Coins rise into the view, in front of the table.
  float top = -100.0f;
  for (int i = 0; i < 20; ++i) {
    world.Frame();
    for (const auto& c : Spawner().coinList)
      if (c->gameObject().activeSelf()) top = std::max(top, c->transform().position().y);
  }
  EXPECT_GT(top, cam->transform().position().y - cam->orthographicSize);

  // The next deal stops new coins and the sound; the flying ones come down.
  ASSERT_TRUE(RunUntilHeard("RoundFinished", 3000));
  Spawner().spawn = true;  // as if a long shower still ran
  Deal();
  EXPECT_FALSE(Spawner().spawn);
  world.Seconds(3.0f);
  EXPECT_EQ(Flying(), 0);
}

TEST_P(CoinShowerAtTable, ADoubleUpWinShowersMidScreen) {
  ASSERT_TRUE(PlayUntilWin());
  ASSERT_TRUE(RunUntilHeard("RoundFinished", 3000));
  world.Seconds(5.5f);
  ASSERT_EQ(Flying(), 0);
  // The gamble reports its doubled amount; Data books it and sends its class.
  spy->Clear();
  brassmoor::PostMan::instance->SendMessage("DoubleUpFinished", int64_t{2000});
  ASSERT_TRUE(RunUntil([&] { return HeardWin(); }, 5));
  world.Frames(2);
  EXPECT_TRUE(Spawner().spawn);
  EXPECT_FLOAT_EQ(Spawner().calcSpawnTime, 5.0f);
  world.Seconds(2.0f);
  EXPECT_GT(Flying(), 30);
  Shot("coin_shower_" + Tag());
}

TEST_P(CoinShowerAtTable, ACoinRisesToAboutTwoThirdsOfTheViewWhateverItsHeight) {
  engine::Camera* cam = brassmoor::Data::instance->guiCamera.get();
  const float bottom = cam->transform().position().y - cam->orthographicSize, height = 2.0f * cam->orthographicSize;
  EXPECT_FLOAT_EQ(Spawner().throwScale, height / 20.0f);
  float sum = 0.0f;
  for (int i = 0; i < 16; ++i) {
    engine::Random::InitState(100 + i);  // the round reseeded from the clock
    brassmoor::Data::instance->win = 1;  // one coin, thrown with the middle launch factor
    Send("Win");
    const brassmoor::Coin* coin = nullptr;
    for (const auto& c : Spawner().coinList)
      if (c->gameObject().activeSelf()) coin = c.get();
    ASSERT_NE(coin, nullptr);
    float top = bottom;
    for (int f = 0; f < 90 && coin->gameObject().activeSelf(); ++f) {
      world.Frame();
      top = std::max(top, coin->transform().position().y);
    }
    EXPECT_FALSE(coin->gameObject().activeSelf());  // back out of view within 3 s
    sum += (top - bottom) / height;
  }
  EXPECT_NEAR(sum / 16.0f, 2.0f / 3.0f, 0.1f);
}

TEST_P(CoinShowerAtTable, TheOptionsSwitchTurnsTheShowerOff) {
  testing_support::CanvasDriver canvas(world);
  spy->Clear();
  brassmoor::PostMan::instance->SendMessage("OptionsButtonUp");
  ASSERT_TRUE(RunUntilHeard("PopupWindowOpen", 90));
  ASSERT_TRUE(canvas.Tap("CoinFx"));
  world.Frames(2);
  EXPECT_FALSE(Spawner().coinFx);
  EXPECT_EQ(world.store().GetString("Data_CoinFx", ""), "False");
  spy->Clear();
  ASSERT_TRUE(canvas.Tap("OkayButton"));
  ASSERT_TRUE(RunUntilHeard("PopupWindowClosed", 90));
  world.backend().audio().Clear();
  brassmoor::Data::instance->win = 300;
  Send("Win");
  world.Frames(10);
  EXPECT_EQ(Flying(), 0);
  EXPECT_EQ(world.backend().audio().CountPlays(CoinSpawn::kCoinClip), 0);
}

INSTANTIATE_TEST_SUITE_P(Orientations, CoinShowerAtTable, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

}  // namespace
