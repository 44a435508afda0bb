#pragma once
// Brings one object onto the stage and takes it off again: blends its world
// position, world rotation, local scale and colour from a start state (off
// stage) to an end state (on stage), holds it, blends it back, then hides or
// destroys it. The owner object hears "EnterExitStageCallback" with "onStage"
// when the object has arrived and with "destoyed" when it has gone.
//
// The application flow's full-screen cover, the popups and the on-screen text
// all run on one of these; each instance drives its own object only.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/geometry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Renderer;
}

namespace brassmoor {

class EnterExitStage : public engine::Component {
 public:
  static constexpr int NOTHING = 0;
  static constexpr int ENTER = 1;
  static constexpr int SHOW_AND_WAIT = 2;
  static constexpr int EXIT = 3;
  static constexpr int HIDE = 4;
  static constexpr int WAIT_BEFORE_START = 5;

  engine::Ref<engine::Renderer> thisRenderer;  // the sprite renderer if any, else any renderer
  bool isSprite = false;
  bool initSelf = false;
  float stateTime = 0.0f;
  int gameState = NOTHING;
  float factor = 0.0f;
  bool slowIn = true;
  bool slowOut = true;
  int id = 0;
  float maxWaitOffsetTime = 0.0f;
  float maxEnterTime = 1.0f;
  float maxShowTime = 5.0f;  // negative: until Hide
  float maxExitTime = 1.0f;

  glm::vec3 startPos{0.0f};
  bool useCurrentPosAsStartPos = true;
  glm::quat startRot{1.0f, 0.0f, 0.0f, 0.0f};
  bool useCurrentRotAsStartRot = true;
  glm::vec3 startScl{1.0f};
  bool useCurrentSclAsStartScl = true;
  engine::Color startColor = engine::Color::White();
  bool useCurrentColAsStartCol = true;
  bool applyColorToChildren = false;
  bool moveIn = false, rotateIn = false, scaleIn = false, blendIn = true;

  glm::vec3 endPos{0.0f};
  bool useCurrentPosAsEndPos = true;
  glm::quat endRot{1.0f, 0.0f, 0.0f, 0.0f};
  bool useCurrentRotAsEndRot = true;
  glm::vec3 endScl{1.0f};
  bool useCurrentSclAsEndScl = true;
  engine::Color endColor = engine::Color::White();
  bool useCurrentColAsEndCol = true;
  bool moveOut = false, rotateOut = false, scaleOut = false, blendOut = true;
  bool destroyOnKill = false;

  engine::Ref<engine::GameObject> owner;

  void Awake() override;
  void Update() override;

  void Show();
  void ShowAndWait();
  void Hide();
  void Kill();
  void BlendProperties(float blendFactor, bool move, bool rotate, bool scale, bool blend);

  void SetOwner(engine::GameObject* newOwner) { owner = newOwner; }
  void SetStartConditions(const glm::vec3& pos, const glm::quat& rot, const glm::vec3& scl, const engine::Color& col);
  void SetEndConditions(const glm::vec3& pos, const glm::quat& rot, const glm::vec3& scl, const engine::Color& col);
  void SetBooleanConditionsForShow(bool move, bool rotate, bool scale, bool blend);
  void SetBooleanConditionsForHide(bool move, bool rotate, bool scale, bool blend, bool destroyAtEnd);
  void SetMaxBlendTime(float waitOffset, float enter, float show, float exit);
  void SetID(int newId) { id = newId; }
  void SetApplyColorToChildren(bool on) { applyColorToChildren = on; }
  void EnableRenderer(bool on);
  bool IsVisible() const;
  void SetToHide();

  // The object's colour as the tween sees it: the sprite colour, else the
  // material colour; opaque white without a renderer.
  engine::Color GetCurrentColor() const;
  // The show time of the sequence under way (see Update).
  float currentShowTime() const { return currentShowTime_; }

 private:
  void SetColor(const engine::Color& c);
  void SetChildColors(const engine::Color& c);
  void EnableChildRenderers(bool on);
  void PlaceAt(const glm::vec3& pos, const glm::quat& rot, const glm::vec3& scl);
  // Show without the wait: the start state, renderers on, entering.
  void StartEnter(bool logLine);
  void Report(const char* text, bool required);

  // A wait before the start shortens this sequence's show time only; the
  // configured times stay as they were for later shows.
  float currentShowTime_ = 5.0f;
};

}  // namespace brassmoor
