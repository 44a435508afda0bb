/*
 * Turns game messages into a timed stream of pooled coins. OnMessage routes them: the end of
 * loading builds the frames and the pool, a win starts a shower, a button or a new bet ends it.
 * While the spawn flag is set, Update takes inactive coins from the pool and launches them from
 * the spawner's own transform. Init must have placed that transform and worked out the borders and
 * throw scale beforehand; it runs on orientation messages and size changes, not from Setup.
 */
#include "presentation/coin_spawn.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/audio_manager.h"
#include "core/data.h"
#include "core/helpers.h"
#include "core/post_man.h"
#include "engine/app/log.h"
#include "engine/app/resources.h"
#include "engine/app/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "presentation/coin.h"
#include "presentation/screen_orientation_manager.h"

namespace brassmoor {
namespace {

// The size check comes first because the unsigned subtraction would wrap for a text shorter than
// the tail.
bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

void CoinSpawn::Awake() { instance = this; }

void CoinSpawn::Start() {
  if (PostMan::instance) PostMan::instance->Register(this);
  // After the cameras (priority 0), whose view a resize may have changed.
  if (ScreenOrientationManager::instance)
    ScreenOrientationManager::instance->RegisterOnSizeChanged(this, &CoinSpawn::Init, 1);
}

void CoinSpawn::OnDestroy() {
  if (ScreenOrientationManager::instance) ScreenOrientationManager::instance->RemoveOnSizeChanged(this, &CoinSpawn::Init);
  // Cleared only while it still points here, so a spawner that has since taken over stays
  // registered.
  if (instance == this) instance = nullptr;
}

float CoinSpawn::RendererWidth(const engine::GameObject& object) {
  const engine::Renderer* renderer = object.GetComponent<engine::Renderer>();
  return renderer ? renderer->bounds().size().x : 0.0f;
}

// ---------------------------------------------------------------- set-up

void CoinSpawn::Setup() {
  if (setupDone) return;
  // Set before the work, so a failed set-up is not tried again at the next win.
  setupDone = true;
  // Runs before the coins are made because Coin::Init takes over the number of frames.
  CreateSpriteAnim();
  if (!coinMould) {
    engine::Log::Warning("CoinSpawn: no coin mould, the shower stays empty");
    return;
  }
  const glm::vec3 at = transform().position();
  // A negative count is raised to 0, as the cast would otherwise turn it into a huge reservation.
  coinList.reserve(static_cast<size_t>(std::max(coinCount, 0)));
  for (int i = 0; i < coinCount; ++i) {
    engine::GameObject* made = engine::Resources::Instantiate(coinMould, &transform());
    Coin* coin = made ? made->GetComponent<Coin>() : nullptr;
    if (!coin) {
      engine::Log::Warning("CoinSpawn: the coin mould has no Coin");
      return;
    }
    made->transform().SetPosition(at);
    coin->Init(i);
    coinList.emplace_back(coin);
  }
}

void CoinSpawn::CreateSpriteAnim() {
  coinAniList.clear();
  auto sheet = engine::Resources::LoadSpriteSheet("spritesheets/gui");
  if (!sheet) return;
  std::vector<std::shared_ptr<engine::Sprite>> kept;
  for (const auto& sprite : sheet->sprites)
    if (sprite && sprite->name.rfind(kFramePrefix, 0) == 0) kept.push_back(sprite);
  // Each slot is filled by the number ending a sprite's name, whatever the sheet's order: slot 7
  // takes the name ending in "07". Numbers must run from 00 without gaps, since an unmatched slot
  // stays null.
  coinAniList.resize(kept.size());
  for (size_t i = 0; i < kept.size(); ++i) {
    // Two digits at least ("07"); formatted in place, as a string built by
    // prefixing draws a false overlap warning from GCC 12 in Release builds.
    char number[24];
    std::snprintf(number, sizeof number, "%02zu", i);
    for (const auto& sprite : kept)
      if (EndsWith(sprite->name, number)) coinAniList[i] = sprite;
  }
  if (coinAniList.empty()) engine::Log::Warning("CoinSpawn: no coin frames, the coins do not turn");
}

void CoinSpawn::Init() {
  Data* data = Data::instance.get();
  engine::Camera* cam = data ? data->guiCamera.get() : nullptr;
  const int w = Helpers::screenWidth(), h = Helpers::screenHeight();
  // Both sizes are divisors below; on refusal the previous position, borders and scale stay in
  // force.
  if (!cam || cam->orthographicSize <= 0.0f || w <= 0 || h <= 0) {
    engine::Log::Warning("CoinSpawn: no stage camera or screen to place the coins under");
    return;
  }
  glm::vec3 p = transform().position();
  p.y = cam->transform().position().y - (cam->orthographicSize + 1.0f);
  transform().SetPosition(p);
  // Half the view's width plus the margin: 1600 x 900 pixels at orthographic size 9 give 16 units,
  // plus the renderer's width. The left border mirrors it about world x 0.
  rightBorder = static_cast<float>(w) / (static_cast<float>(h) / cam->orthographicSize) + RendererWidth(gameObject());
  leftBorder = -rightBorder;
  bottomBorder = transform().position().y;
  // The orthographic size is half the view's height, hence the doubling: size 10 against a tuned
  // height of 16 gives 1.25.
  throwScale = throwViewHeight > 0.0f ? 2.0f * cam->orthographicSize / throwViewHeight : 1.0f;
}

// ---------------------------------------------------------------- pool

Coin* CoinSpawn::GetNewCoin() {
  for (const auto& ref : coinList) {
    Coin* coin = ref.get();
    if (coin && !coin->gameObject().activeSelf()) {
      coin->gameObject().SetActive(true);
      return coin;
    }
  }
  return nullptr;
}

void CoinSpawn::TurnOffAllCoins() {
  for (const auto& ref : coinList)
    if (Coin* coin = ref.get()) coin->gameObject().SetActive(false);
}

// ---------------------------------------------------------------- shower

bool CoinSpawn::OnMessage(const Msg& msg) {
  // Folds every type containing "ButtonUp" into one key, so any button stops the shower.
  const std::string key = msg.type.find("ButtonUp") != std::string::npos ? "ButtonUp" : msg.type;
  if (key == "ButtonUp" || key == "NewPopupWindow" || key == "BetIsPayed" || key == "ExitGame") {
    StopShower();
  } else if (key == "NewScreenOrientation") {
    Init();
  } else if (key == "LoadingFinished") {
    Setup();
  } else if (key == "Win" || key == "JackPot" || key == "MegaWin") {
    StartShower();
  } else if (key == "CoinFx") {
    coinFx = msg.info_bool;
  }
  return false;
}

void CoinSpawn::StartShower() {
  if (!coinFx) return;
  const Data* data = Data::instance.get();
  const int64_t win = data ? data->win : 0;
  if (win <= 0) return;
  // Does nothing after loading has built the pool; otherwise builds it now.
  Setup();
  stateTime = 0.0f;
  spawnTime = 0.0f;
  spawn = true;
  // Worked out in double: a win of millions of coins still gives the longest shower.
  calcSpawnTime = static_cast<float>(std::min(static_cast<double>(maxWaitTime) * static_cast<double>(win),
                                              static_cast<double>(maxSpawnTime)));
  // A single coin lasts 0.03 s, so its launch frame is already past the end and the time ratio
  // would exceed 1; Update gives it the middle factor 0.5 instead.
  singleSpawn = win == 1;
  if (AudioManager::instance) AudioManager::instance->PlaySound(kCoinClip, calcSpawnTime);
}

void CoinSpawn::StopShower() {
  // A shower that has run its full time has already cleared the flag, so its sound is not stopped
  // here.
  if (!spawn) return;
  spawn = false;
  if (AudioManager::instance) AudioManager::instance->StopSound(kCoinClip, -1.0f);
}

void CoinSpawn::Update() {
  if (!coinFx || !spawn) return;
  const float dt = engine::Time::deltaTime;
  spawnTime += dt;
  if (spawnTime > calcSpawnTime) spawn = false;  // this frame still launches
  stateTime += dt;
  if (stateTime > maxWaitTime) {
    // At most one coin leaves per frame and the surplus time is dropped: at 60 frames a second the
    // wait passes 0.03 s on every second frame. With no free coin the turn is skipped.
    if (Coin* coin = GetNewCoin()) coin->Spawn(transform(), singleSpawn ? 0.5f : spawnTime / calcSpawnTime);
    stateTime = 0.0f;
  }
}

}  // namespace brassmoor
