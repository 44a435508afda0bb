#pragma once
// The application flow: leads the player between the game selector (the menu)
// and the card table of the chosen game. Every change happens behind the
// full-screen cover, which fades in, lets the hidden stage be rebuilt, and
// fades out again. Keeps the application state, the chosen game's name and
// logo and the table's layout markers, sets the frame rate, and quits on request.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "core/msg_receiver.h"
#include "engine/scene/ref.h"

namespace engine {
class Renderer;
class Sprite;
}  // namespace engine

namespace brassmoor {

class Data;
class EnterExitStage;
class GameSelector;

class Game : public MsgReceiver {
 public:
  enum class GameState { NOTHING = 0, MENU = 1, GAME = 2, START = 3, DOUBLEUP = 4 };

  static inline engine::Ref<Game> instance;  // empty once the manager is destroyed

  engine::Ref<engine::GameObject> cardGameContainer;
  engine::Ref<EnterExitStage> blendeAll;  // scene: the full-screen cover
  engine::Ref<GameSelector> gameSelector;
  engine::Ref<engine::GameObject> gameLogo;
  engine::Ref<engine::GameObject> headerMarker, leftBorderMarker, paytableSmallMarker;
  std::string gameName;
  std::shared_ptr<const engine::Sprite> gameLogoSprite;
  engine::Ref<engine::Renderer> tableBackground;
  bool startIntro = true;
  bool firstGame = true;
  bool newScreenOrientation = false;
  engine::Ref<Data> cardGameData;  // nothing sets or reads it
  GameState gameState = GameState::NOTHING;
  float logoStartRadius = 0.0f;
  glm::vec3 logoStartScale{1.0f}, bSize{1.0f};
  float maxIntroTime = 2.0f;
  float menuLoadTime = 0.0f;
  int updateCounter = 0;
  bool quitGameInNextUpdate = false;
  bool isStart = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  bool OnMessage(const Msg& msg) override;

  void StartGame(const std::string& newGameName);
  void LoadMenu();
  void InitCardGameContainer();
  void SetupBlende();
  void EnterExitStageCallback(const std::string& eventMsg);
  void QuitGameByCode();

  const std::string& GetGameName() const { return gameName; }
  std::shared_ptr<const engine::Sprite> GetGameLogo() const { return gameLogoSprite; }
  float GetMaxIntroTime() const { return maxIntroTime; }
  void CameraCheck() const;

 private:
  void SelectGame(const Msg& msg);
  void ShowBlende();
  void HideBlende();
  void SetBlendeTimes(float enter, float exit);
  void Send(const std::string& key);

  // The cover is lifted only once the stage behind it has settled: its set-up
  // messages delivered and frames short again. A stage is built and first drawn
  // over a few long frames; a fade begun among them would be over in a frame or
  // two, a cut instead of a fade.
  static constexpr int kSettledFrames = 2;
  static constexpr float kSettledFrameTime = 0.1f;  // seconds; longer frames are still settling
  static constexpr float kMaxSettleTime = 1.0f;     // seconds of game time; then it lifts anyway
  bool blendeHidePending_ = false;
  float blendeHideWait_ = 0.0f;
  int settledFrames_ = 0;
};

}  // namespace brassmoor
