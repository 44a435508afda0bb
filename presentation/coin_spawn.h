#pragma once
// The coin shower: on a win, while the coin effects are on, coins fly up from
// just below the stage's bottom edge, one every 0.03 s for 0.03 s per coin won
// (at most 5 s), with the coin sound for as long. Any button, a new popup, the
// next bet or leaving the game stops new coins and the sound; coins in flight
// finish their flight.
//
// The spawner owns a pool of `coinCount` coins made once from `coinMould` and
// reused; its own (hidden) renderer's width is the width coins are launched
// across and the margin beyond the sides at which they are retired.
#include <memory>
#include <string>
#include <vector>

#include "core/msg_receiver.h"
#include "engine/scene/ref.h"

namespace engine {
struct Mould;
class Sprite;
}  // namespace engine

namespace brassmoor {

class Coin;

class CoinSpawn : public MsgReceiver {
 public:
  static inline engine::Ref<CoinSpawn> instance;  // empty once the spawner is destroyed
  static constexpr const char* kCoinClip = "69683__pelvin__coinso2";
  static constexpr const char* kFramePrefix = "coinsAni";

  std::shared_ptr<const engine::Mould> coinMould;
  int coinCount = 50;
  std::vector<engine::Ref<Coin>> coinList;
  bool coinFx = true;
  std::vector<std::shared_ptr<engine::Sprite>> coinAniList;
  bool setupDone = false;
  float rightBorder = 0.0f, leftBorder = 0.0f, bottomBorder = 0.0f;
  float stateTime = 0.0f;
  float maxWaitTime = 0.03f;
  float spawnTime = 0.0f;
  float calcSpawnTime = 0.1f;
  float maxSpawnTime = 5.0f;
  bool spawn = false;
  bool singleSpawn = false;
  // The stage view height (world units) the mould's mass and gravity scale are
  // tuned for; 0 leaves them as they are. The view is 15 to 27 units tall by
  // orientation and window shape: Init scales every throw to it, so a coin
  // rises as far up the view and falls as long in every shape.
  float throwViewHeight = 0.0f;
  float throwScale = 1.0f;  // the view's height / throwViewHeight

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  bool OnMessage(const Msg& msg) override;

  // The frames and the pool, once.
  void Setup();
  void CreateSpriteAnim();
  // Places the spawner just below the stage camera's view and works out the
  // borders beyond which coins are retired and the scale of the throws. Also
  // after a window resize, once the cameras are fitted.
  void Init();
  // The first coin in the pool, activated; none while every coin flies.
  Coin* GetNewCoin();
  void TurnOffAllCoins();

  // The width of the bounds of an object's renderer (0 without one).
  static float RendererWidth(const engine::GameObject& object);

 private:
  void StartShower();
  void StopShower();
};

}  // namespace brassmoor
