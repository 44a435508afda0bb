#pragma once
// The start screen: a three-dimensional wheel with one tile per game. The
// player drags it, flings it and lets it coast, steps it with the arrow keys,
// and chooses a game with a tap or Return; the choice goes out as
// "SelectGame_" + the game's name with the tile's picture. In portrait the
// wheel is vertical (turning about a horizontal axis), in landscape horizontal.
// The last chosen game is stored and the wheel opens on it.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/msg_receiver.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Camera;
class SpriteRenderer;
struct Mould;
}  // namespace engine

namespace brassmoor {

class GameButton;
class GameSelectorRotator;

class GameSelector : public MsgReceiver {
 public:
  enum class GameSelectorState { NOTHING = 0, TOUCH = 1, SPIN = 2, WAIT = 3, MoveTo = 4 };

  static inline engine::Ref<GameSelector> instance;  // empty once the manager is destroyed
  static constexpr int kDefaultGameIndex = 2;

  std::shared_ptr<const engine::Mould> buttonMould;  // scene: the tile template
  engine::Ref<GameButton> selectedButton;
  int swipeButtonDir = 0;
  engine::Color defaultColor{0.9f, 0.9f, 1.0f, 1.0f};
  engine::Color selectColor = engine::Color::FromBytes(88, 179, 255, 255);
  engine::Color fadeColor = engine::Color::FromBytes(33, 88, 135, 0);
  float angleRaster = 15.0f;
  engine::Ref<engine::GameObject> rotator;
  glm::vec3 startAngle{0.0f};
  float startVel = 0.0f, vel = 0.0f, acc = 0.0f, lastVel = 0.0f;
  std::vector<float> velList;
  bool newSelectButton = false;
  float frameFadeTime = 0.0f;
  float frameMaxFadeTime = 0.25f;
  std::vector<engine::Ref<GameButton>> buttonList;
  glm::vec3 lookAtPos{0.0f};
  float touchCenter = 0.0f;  // the wheel's radius
  bool setupDone = false;
  engine::Ref<GameSelectorRotator> selectorRotator;
  engine::Ref<engine::SpriteRenderer> buttonSelectFrame;
  float selectFrameAlpha = 1.0f;
  engine::Ref<engine::Camera> cam;
  bool moveTo_isReady = true;
  float moveTo_factor = 0.0f, moveTo_angle = 0.0f, moveTo_fromAngle = 0.0f, moveTo_toAngle = 0.0f;
  int moveTo_Dir = 0, moveTo_index = 0;
  bool initNextFrame = false;
  bool touchMoveTest = false;
  std::vector<std::string> gameList;
  float movePixelThreshold = 5.0f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;
  bool OnMessage(const Msg& msg) override;

  void Init();
  void SelectGame(GameButton* newSelectedButton);
  // Steps the wheel by one game (-1 or +1). A step asked for while the last one
  // has not reached its commit point is kept and taken at that point.
  void UpdateGameIndex(int addValue);
  // Whether a step would start now, none being kept (a held key's repeats step
  // only then, so the wheel stops when the key is let go).
  bool CanStepNow() const;
  std::string GetCurrentGameName() const;
  std::shared_ptr<engine::Sprite> GetCurrentLogo() const;
  void OnSwipeButton(int swipeDir);

  void TouchStart(GameButton* touchedButton);
  void TouchEnd();
  void UpdateSelector(float lookAngle, float startDiffAngle);
  void SpinStop(bool selectClosestButton);
  void SetFreeze(bool freeze);
  float Rotate(float angleToRotate);
  void UpdateRotator();
  void UpdateButtons();
  void SetSelectedButton(GameButton* button);
  float GetAngleByIndex(int index) const;
  float GetAngleByIndexReal(int index) const;
  float GetRotatorEulerAngle() const;
  float GetFinalAngle(float value) const;
  GameButton* GetClosestButtonToCenter() const;
  GameButton* GetClosestButtonToTouchPos(const glm::vec3& point) const;
  // The tile drawn on top at a screen point (pixels), or none.
  GameButton* GetButtonAtScreenPoint(glm::vec2 point) const;
  int GetIndexOfGameName(const std::string& gameName) const;
  float GetEMA() const;
  float ClampAngle(float value);

  // Properties.
  float angle() const { return angle_; }
  GameSelectorState gameSelectorState() const { return state_; }
  int lastCurrentGameIndex() const { return lastCurrentGameIndex_; }
  void SetLastCurrentGameIndex(int index);  // stores it
  float maxUpperAngle() const;
  float maxLowerAngle() const;
  bool isTouched() const;
  // The stored key of the last game.
  std::string StoredIndexKey() const { return name() + "_lastCurrentGameIndex"; }

  // Read-outs that may be bound in the scene.
  float GetFrameRate() const;
  float GetRealMousePos() const;
  float GetScreenMousePos() const;
  bool IsMouseMoving();

  // Portrait turns the wheel about a horizontal axis; asked afresh at each use.
  static bool Portrait();

 private:
  void Setup();
  void MakeButtons();
  void StepMoveTo();
  void StepSpin();
  void StepFrameFade();
  void ResetVelocity();
  engine::Routine SaveVelocityToList();
  void SnapTo(int index);
  void Choose(GameButton* tile);
  // The highlight without the frame's fade-in: the frame keeps its look.
  void MoveSelectFrame(GameButton* button);
  void HighlightFront();
  void TakeFrontForKeys();
  bool TakeKeptStep();
  GameButton* Button(int index) const;

  float angle_ = 0.0f;
  GameSelectorState state_ = GameSelectorState::NOTHING;
  int lastCurrentGameIndex_ = kDefaultGameIndex;
  float maxUpperAngle_ = 0.0f;
  float maxLowerAngle_ = 0.0f;
  glm::vec2 lastMousePos_{0.0f};
  int keptSteps_ = 0;  // steps asked for before the running step's commit point, signed
  // A game was chosen and the table is being brought up: until the wheel is
  // entered again (Init) it takes no second choice and no step, and a turn
  // does not change the current game.
  bool chosen_ = false;
  bool moveTo_continuing_ = false;  // the running step started before the last one ended
};

}  // namespace brassmoor
