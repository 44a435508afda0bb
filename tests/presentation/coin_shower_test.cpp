// The coin shower on a fixed 30 fps clock: its length by the win, the option
// that switches it through Data, the stops, a restart, coins returning to the
// pool, and the pool staying 50 coins however many showers run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/coin_content.h"
#include "content/sounds.h"
#include "content/stage_sprites.h"
#include "core/audio_manager.h"
#include "core/data.h"
#include "core/post_man.h"
#include "engine/app/random.h"
#include "engine/app/resources.h"
#include "engine/app/screen.h"
#include "engine/audio/audio_recorder.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "presentation/coin.h"
#include "presentation/coin_spawn.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::Coin;
using brassmoor::CoinSpawn;
using brassmoor::PostMan;

constexpr const char* kClip = "69683__pelvin__coinso2";

class CoinShowerTest : public ::testing::Test {
 protected:
  // Data, the sound, a portrait stage camera of half-height 10 at y 0 and the
  // spawner of the main scene, after "LoadingFinished" and "NewScreenOrientation".
  void SetUp() override {
    engine::Screen::SetSize(768, 1024);
    content::RegisterSounds();
    content::RegisterStageSprites();
    content::RegisterCoinContent();
    world.postMan();
    data = world.scene().CreateObject("Data")->AddComponent<brassmoor::Data>();
    world.scene().CreateObject("AudioManager")->AddComponent<brassmoor::AudioManager>();
    engine::GameObject* camObject = world.scene().CreateObject("CameraGUI");
    camObject->transform().localPosition = {0.0f, 0.0f, -40.0f};
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographicSize = 10.0f;
    data->guiCamera = cam;
    content::BuildCoinSpawn(world.scene());
    spawner = CoinSpawn::instance.get();
    ASSERT_NE(spawner, nullptr);
    world.Frame();  // every Start; Data announces its options ("CoinFx" is off by default)
    Send("LoadingFinished");
    Send("NewScreenOrientation");
    world.Frame();  // the new coins go to the pool
    SetCoinFx(true);
  }
  void TearDown() override { engine::Screen::Reset(); }

  void Send(const std::string& key) {
    PostMan::instance->SendMessage(key);
    world.Frame();
  }
  // The options' switch, the way the options popup changes it.
  void SetCoinFx(bool on) {
    PostMan::instance->SendMessage("OptionChange", "CoinFx", on);
    world.Frames(2);  // Data hears the change, then the spawner its broadcast
  }
  void Win(int64_t amount, const std::string& key = "Win") {
    data->win = amount;
    Send(key);
  }
  int Flying() const {
    return static_cast<int>(std::count_if(spawner->coinList.begin(), spawner->coinList.end(),
                                           [](const auto& c) { return c && c->gameObject().activeSelf(); }));
  }
  engine::AudioRecorder& mixer() { return world.backend().audio(); }

  testing_support::TestWorld world;
  brassmoor::Data* data = nullptr;
  CoinSpawn* spawner = nullptr;
};

TEST_F(CoinShowerTest, TheSpawnerWaitsBelowTheStageWithItsPool) {
  EXPECT_TRUE(spawner->setupDone);
  ASSERT_EQ(spawner->coinList.size(), 50u);
  EXPECT_EQ(Flying(), 0);
  EXPECT_EQ(spawner->coinAniList.size(), static_cast<size_t>(content::kCoinFrames));
  for (const auto& frame : spawner->coinAniList) ASSERT_NE(frame, nullptr);
  EXPECT_EQ(spawner->coinAniList[7]->name, "coinsAni07");
  EXPECT_FLOAT_EQ(spawner->bottomBorder, -11.0f);
  EXPECT_FLOAT_EQ(spawner->transform().position().y, -11.0f);
  EXPECT_FLOAT_EQ(spawner->rightBorder, 7.5f + 12.0f);  // half the view's width + the launch width
  EXPECT_FLOAT_EQ(spawner->leftBorder, -spawner->rightBorder);
  EXPECT_FLOAT_EQ(spawner->throwScale, 1.0f);  // the view the throw is tuned for
  // The launch box is only measured, never drawn.
  EXPECT_FALSE(spawner->gameObject().GetComponent<engine::SpriteRenderer>()->enabled());
}

struct Length {
  int64_t win;
  bool coinFx;
  bool starts;
  float seconds;
};

class ShowerLength : public CoinShowerTest, public ::testing::WithParamInterface<Length> {};

TEST_P(ShowerLength, LastsThreeHundredthsOfASecondACoinUpToFiveSeconds) {
  const Length c = GetParam();
  if (!c.coinFx) SetCoinFx(false);
  mixer().Clear();
  Win(c.win);
  world.Frame();  // the sound starts a frame after the request
  const engine::AudioRecorder::Record* sound = mixer().LastPlay(kClip);
  if (!c.starts) {
    EXPECT_EQ(sound, nullptr);
    world.Frames(30);
    EXPECT_EQ(Flying(), 0);
    return;
  }
  EXPECT_FLOAT_EQ(spawner->calcSpawnTime, c.seconds);
  ASSERT_NE(sound, nullptr);
  EXPECT_NEAR(sound->duration(), c.seconds, 1e-4);
  EXPECT_GE(Flying(), 1);
  EXPECT_EQ(spawner->singleSpawn, c.win == 1);
  // One coin a frame until the shower's time is up (30 fps: 0.033 s > 0.03 s).
  const float shower = c.seconds;
  world.Seconds(shower + 0.1f);
  EXPECT_FALSE(spawner->spawn);
}

INSTANTIATE_TEST_SUITE_P(Wins, ShowerLength,
                         ::testing::Values(Length{1, true, true, 0.03f}, Length{166, true, true, 4.98f},
                                           Length{167, true, true, 5.0f}, Length{4000000000LL, true, true, 5.0f},
                                           Length{500, false, false, 0.0f}, Length{0, true, false, 0.0f},
                                           Length{-20, true, false, 0.0f}),
                         [](const auto& info) {
                           const Length& c = info.param;
                           return (c.coinFx ? "" : std::string("CoinFxOff_")) + "win" +
                                  (c.win < 0 ? "Minus" + std::to_string(-c.win) : std::to_string(c.win));
                         });

TEST_F(CoinShowerTest, EveryWinClassStartsAShowerAndOneCoinIsThrownGently) {
  for (const char* key : {"Win", "MegaWin", "JackPot"}) {
    Win(1, key);
    EXPECT_EQ(Flying(), 1) << key;
    world.Seconds(3.0f);
    EXPECT_EQ(Flying(), 0) << key;
  }
  // A single coin is thrown with the launch factor 0.5: a push of 425 to 575.
  for (int i = 0; i < 10; ++i) {
    Win(1);
    Coin* coin = nullptr;
    for (const auto& c : spawner->coinList)
      if (c->gameObject().activeSelf()) coin = c.get();
    ASSERT_NE(coin, nullptr);
    auto* body = coin->gameObject().GetComponent<engine::Rigidbody2D>();
    body->gravityScale = 0.0f;  // the push alone
    world.Frame();
    const float push = glm::length(body->velocity) * body->mass / 0.02f;
    EXPECT_GE(push, 425.0f - 0.5f);
    EXPECT_LE(push, 575.0f + 0.5f);
    body->velocity = {0.0f, -50.0f};  // back out of view at once
    world.Frames(2);
    ASSERT_EQ(Flying(), 0);
  }
}

TEST_F(CoinShowerTest, ACoinRisesToAboutTwoThirdsOfTheStageFallsOutOfViewAndReturnsToThePool) {
  // Data seeds the generator from the clock; the push is random (425 to 575,
  // up to 25 degrees off vertical) and the rise goes with its square, so only
  // a fixed seed gives one repeatable flight to bound.
  engine::Random::InitState(12345);
  Win(1);
  ASSERT_EQ(Flying(), 1);
  Coin* coin = nullptr;
  for (const auto& c : spawner->coinList)
    if (c->gameObject().activeSelf()) coin = c.get();
  auto* body = coin->gameObject().GetComponent<engine::Rigidbody2D>();
  EXPECT_FALSE(body->isKinematic());
  float top = -100.0f;
  int frames = 0, turns = 0;
  auto* sr = coin->gameObject().GetComponent<engine::SpriteRenderer>();
  while (coin->gameObject().activeSelf() && frames < 150) {
    const engine::Sprite* before = sr->sprite.get();
    world.Frame();
    ++frames;
    top = std::max(top, coin->transform().position().y);
    turns += sr->sprite.get() != before ? 1 : 0;
  }
  // The stage reaches from -10 to 10; two thirds of it lie at 3.3.
  EXPECT_GT(top, -1.0f);
  EXPECT_LT(top, 8.0f);
  EXPECT_LT(frames, 80);  // back out of view within 2.7 s
  EXPECT_FALSE(coin->gameObject().activeSelf());
  EXPECT_TRUE(body->isKinematic());
  EXPECT_GT(turns, 10);  // it turned through its frames
  // The coin goes out again from the pool.
  Win(1);
  EXPECT_EQ(Flying(), 1);
}

TEST_F(CoinShowerTest, AnyStopEndsNewCoinsAndTheSoundWhileFlyingCoinsFinish) {
  for (const char* stop : {"HelpButtonUp", "DealButtonUp", "NewPopupWindow", "BetIsPayed", "ExitGame"}) {
    mixer().Clear();
    Win(1000);
    world.Frames(10);
    const int flying = Flying();
    EXPECT_GT(flying, 5) << stop;
    Send(stop);
    EXPECT_FALSE(spawner->spawn) << stop;
    const engine::AudioRecorder::Record* sound = mixer().LastPlay(kClip);
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->stopped) << stop;
    // No new coin; the ones in the air are still there for a while, then gone.
    const int after = Flying();
    EXPECT_LE(after, flying) << stop;
    EXPECT_GT(after, 0) << stop;
    for (int i = 0; i < 90; ++i) {
      const int before = Flying();
      world.Frame();
      EXPECT_LE(Flying(), before) << stop;
    }
    EXPECT_EQ(Flying(), 0) << stop;
  }
  // A key that is not a stop leaves the shower running.
  Win(1000);
  Send("HoldCard");
  Send("DealButtonDown");
  EXPECT_TRUE(spawner->spawn);
}

TEST_F(CoinShowerTest, ASecondWinRestartsTheShowerWithItsOwnLength) {
  mixer().Clear();
  Win(10);  // 0.3 s
  world.Frames(5);
  EXPECT_TRUE(spawner->spawn);
  Win(200);
  EXPECT_TRUE(spawner->spawn);
  EXPECT_FLOAT_EQ(spawner->calcSpawnTime, 5.0f);
  EXPECT_LT(spawner->spawnTime, 0.05f);
  world.Frame();
  EXPECT_EQ(mixer().CountPlays(kClip), 2);
  EXPECT_NEAR(mixer().LastPlay(kClip)->duration(), 5.0, 1e-4);
  world.Seconds(4.0f);
  EXPECT_TRUE(spawner->spawn);  // still the second shower's time
}

TEST_F(CoinShowerTest, ALongShowerKeepsLaunchingAsCoinsReturnToAFullPool) {
  Win(1000);
  int launches = 0, fullFrames = 0;
  std::vector<bool> wasFlying(spawner->coinList.size(), false);
  for (int f = 0; f < 150; ++f) {
    world.Frame();
    for (size_t i = 0; i < spawner->coinList.size(); ++i) {
      const bool flying = spawner->coinList[i]->gameObject().activeSelf();
      if (flying && !wasFlying[i]) ++launches;
      wasFlying[i] = flying;
    }
    if (Flying() == 50) ++fullFrames;
  }
  EXPECT_GT(launches, 80);       // far more than the pool holds
  EXPECT_LE(launches, 150);      // at most one coin a frame
  EXPECT_GE(Flying(), 1);
  EXPECT_GT(fullFrames, 0);      // every coin was in the air at times
  EXPECT_EQ(spawner->coinList.size(), 50u);
}

TEST_F(CoinShowerTest, AHundredShowersInARowLeaveFiftyCoins) {
  const size_t objects = world.scene().objectCount();
  engine::Random::InitState(3);
  for (int i = 0; i < 100; ++i) {
    Win(engine::Random::Range(1, 400));
    world.Frames(engine::Random::Range(1, 40));
    if (i % 3 == 0) Send("DrawButtonUp");
    if (i % 17 == 0) SetCoinFx(i % 2 == 0);
  }
  SetCoinFx(true);
  world.Seconds(8.0f);
  EXPECT_EQ(spawner->coinList.size(), 50u);
  EXPECT_EQ(spawner->transform().childCount(), 50);
  EXPECT_EQ(world.scene().objectCount(), objects);
  EXPECT_EQ(Flying(), 0);
}

TEST_F(CoinShowerTest, TheOptionSwitchedOffThroughDataShowsNoCoinsAndOnAgainShowers) {
  Win(1000);
  world.Frames(3);
  Send("NewPopupWindow");  // the options popup opens
  SetCoinFx(false);
  EXPECT_FALSE(spawner->coinFx);
  EXPECT_EQ(world.store().GetString("Data_CoinFx", ""), "False");
  world.Seconds(4.0f);
  EXPECT_EQ(Flying(), 0);
  mixer().Clear();
  Win(50);
  world.Frames(3);
  EXPECT_EQ(Flying(), 0);
  EXPECT_EQ(mixer().CountPlays(kClip), 0);
  SetCoinFx(true);
  Win(50);
  EXPECT_EQ(Flying(), 1);
  EXPECT_EQ(world.store().GetString("Data_CoinFx", ""), "True");
}

TEST(CoinSpawnSetupTest, FramesAreFoundByTheirNumberAndWhatIsMissingIsLoggedAndSkipped) {
  testing_support::TestWorld world;
  testing_support::LogCapture log;
  // Three frames by name, out of order, beside another sprite; "02" is missing.
  engine::Resources::RegisterSpriteSheet("SpriteSheets/gui", [] {
    engine::SpriteSheet sheet;
    for (const char* name : {"coinsAni01", "button", "coinsAni00", "coinsAniOld00", "coinsAni10"}) {
      auto s = engine::Sprite::Create(std::make_shared<engine::Texture>(2, 2));
      s->name = name;
      sheet.sprites.push_back(s);
    }
    return sheet;
  });
  auto* spawner = world.scene().CreateObject("CoinSpawn")->AddComponent<CoinSpawn>();
  spawner->CreateSpriteAnim();
  ASSERT_EQ(spawner->coinAniList.size(), 4u);
  EXPECT_EQ(spawner->coinAniList[0]->name, "coinsAniOld00");  // the last whose name ends in 00
  EXPECT_EQ(spawner->coinAniList[1]->name, "coinsAni01");
  EXPECT_EQ(spawner->coinAniList[2], nullptr);
  EXPECT_EQ(spawner->coinAniList[3], nullptr);

  // Without a camera, a mould or Data nothing is placed, built or thrown.
  spawner->Init();
  EXPECT_EQ(log.CountContaining("no stage camera"), 1);
  spawner->Setup();
  EXPECT_EQ(log.CountContaining("no coin mould"), 1);
  EXPECT_TRUE(spawner->coinList.empty());
  EXPECT_EQ(spawner->GetNewCoin(), nullptr);
  world.Frames(3);
}

}  // namespace
