/*
 * Brings an object on stage, holds it there and takes it off again by blending position, rotation,
 * scale and colour between a start and an end set. Show begins the sequence, with an optional
 * wait, and Update moves it through ENTER, SHOW_AND_WAIT and EXIT to HIDE. The end set is the
 * on-stage state, so EXIT runs the same blend backwards. The states share one clock, stateTime,
 * which is reset on entering each timed state. The owner, if set, gets a message on arrival and at
 * the end.
 */
#include "presentation/enter_exit_stage.h"

#include <algorithm>

#include "engine/app/log.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/app/time.h"

namespace brassmoor {
namespace {

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * t;
}

// Normalised linear interpolation, not spherical.
glm::quat Nlerp(glm::quat a, const glm::quat& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // A quaternion and its negative are the same rotation, so flipping the sign changes just the
  // path taken.
  if (glm::dot(a, b) < 0.0f) a = -a;  // the short way round
  const glm::quat q = a * (1.0f - t) + b * t;
  const float len = glm::length(q);
  // Two zero quaternions cannot be normalised; the identity stands in for them.
  return len > 0.0f ? q / len : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

engine::Renderer* RendererOf(const engine::GameObject& go) { return go.GetComponent<engine::Renderer>(); }

}  // namespace

void EnterExitStage::Awake() {
  // The sprite renderer is looked up first because its colour is a field of its own, while other
  // renderers use their material. isSprite must match thisRenderer, since the colour methods cast
  // on it.
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) {
    thisRenderer = sprite;
    isSprite = true;
  } else {
    thisRenderer = RendererOf(gameObject());
    isSprite = false;
  }
  engine::Transform& t = transform();
  // This preset replaces the configured times, poses and colours. Start and end pose are the same,
  // so whatever the move flags say, the colour alone can change visibly.
  if (initSelf) {
    maxEnterTime = 1.0f;
    maxShowTime = 5.0f;
    maxExitTime = 1.0f;
    startPos = t.position();
    startRot = t.rotation();
    startScl = t.localScale;
    startColor = GetCurrentColor();
    startColor.a = 1.0f;
    blendIn = true;
    endPos = startPos;
    endRot = startRot;
    endScl = startScl;
    endColor = {startColor.r, startColor.g, startColor.b, 0.0f};
    blendOut = true;
  } else {
    if (useCurrentPosAsStartPos) startPos = t.position();
    if (useCurrentRotAsStartRot) startRot = t.rotation();
    if (useCurrentSclAsStartScl) startScl = t.localScale;
    // Without a renderer GetCurrentColor returns white, which would overwrite the configured
    // colour, hence the extra test.
    if (useCurrentColAsStartCol && thisRenderer) startColor = GetCurrentColor();
    if (useCurrentPosAsEndPos) endPos = t.position();
    if (useCurrentRotAsEndRot) endRot = t.rotation();
    if (useCurrentSclAsEndScl) endScl = t.localScale;
    if (useCurrentColAsEndCol && thisRenderer) endColor = GetCurrentColor();
  }
  currentShowTime_ = maxShowTime;
}

void EnterExitStage::Update() {
  // The clock stands still before the first Show and after the end.
  if (gameState != NOTHING && gameState != HIDE) stateTime += engine::Time::deltaTime;
  switch (gameState) {
    case WAIT_BEFORE_START:
      // A show time of 5 after a wait of 2 leaves 3 s. Negative means unlimited and passes through
      // unchanged; the floor of 0 keeps a wait longer than the show time from turning into
      // unlimited.
      if (stateTime > maxWaitOffsetTime) {
        // The wait counts against a limited show time, for this sequence only.
        currentShowTime_ = maxShowTime < 0.0f ? maxShowTime : std::max(maxShowTime - maxWaitOffsetTime, 0.0f);
        // Entering again resets the clock, so the time spent waiting does not count towards the
        // entry.
        StartEnter(true);
      }
      break;
    case ENTER:
      if (stateTime > maxEnterTime) {
        ShowAndWait();
      } else {
        // A duration of 0 counts as finished, which avoids dividing by zero.
        const float t = maxEnterTime > 0.0f ? stateTime / maxEnterTime : 1.0f;
        // The slow variant starts fast and settles gently: halfway through, the factor is already
        // 1 - 0.125 = 0.875.
        factor = slowIn ? 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t) : t;
        BlendProperties(factor, moveIn, rotateIn, scaleIn, blendIn);
      }
      break;
    case SHOW_AND_WAIT:
      // With a negative show time the object stays until Hide is called from outside.
      if (currentShowTime_ >= 0.0f && stateTime > currentShowTime_) Hide();
      break;
    case EXIT:
      if (stateTime > maxExitTime) {
        Kill();
      } else {
        const float t = maxExitTime > 0.0f ? stateTime / maxExitTime : 1.0f;
        // Runs from 1 down to 0, from the end set back to the start set. With slowOut the object
        // sets off gently: halfway through the time the factor is still 0.875.
        factor = slowOut ? 1.0f - t * t * t : 1.0f - t;
        BlendProperties(factor, moveOut, rotateOut, scaleOut, blendOut);
      }
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- the sequence

void EnterExitStage::Show() {
  // Undoes the shortening an earlier sequence may have made for its wait.
  currentShowTime_ = maxShowTime;
  if (maxWaitOffsetTime > 0.0f) {
    // Called before the state is set, because StartEnter itself switches to ENTER. The object is
    // therefore already visible at its start pose while it waits.
    StartEnter(true);
    gameState = WAIT_BEFORE_START;
    return;
  }
  StartEnter(true);
}

void EnterExitStage::StartEnter(bool logLine) {
  if (logLine)
    engine::Log::Info(name() + "EnterExitStage show ..................... thisRenderer = " +
                      (thisRenderer ? "True" : "False"));
  PlaceAt(startPos, startRot, startScl);
  if (engine::Renderer* r = thisRenderer.get()) {
    r->SetEnabled(true);
    SetColor(startColor);
  }
  if (applyColorToChildren) {
    EnableChildRenderers(true);
    SetChildColors(startColor);
  }
  stateTime = 0.0f;
  gameState = ENTER;
  EnableRenderer(true);
}

void EnterExitStage::ShowAndWait() {
  // The last blend normally stops just short of the end, so the exact values are set here.
  // Properties that are not blended jump to their end values at this point.
  PlaceAt(endPos, endRot, endScl);
  if (thisRenderer) SetColor(endColor);
  if (applyColorToChildren) SetChildColors(endColor);
  stateTime = 0.0f;
  gameState = SHOW_AND_WAIT;
  Report("onStage", false);
}

void EnterExitStage::Hide() {
  // When called during the entry, this jumps to the end set first, since the exit blends from
  // there.
  PlaceAt(endPos, endRot, endScl);
  if (thisRenderer) SetColor(endColor);
  if (applyColorToChildren) SetChildColors(endColor);
  stateTime = 0.0f;
  gameState = EXIT;
}

// Without destroyOnKill the object merely stops being drawn and can be shown again. The owner is
// told in both cases.
void EnterExitStage::Kill() {
  gameState = HIDE;
  if (destroyOnKill) {
    gameObject().scene().Destroy(&gameObject());
  } else {
    EnableRenderer(false);
  }
  Report("destoyed", true);
}

void EnterExitStage::Report(const char* text, bool required) {
  if (engine::GameObject* o = owner.get()) o->SendMessage("EnterExitStageCallback", text, required);
}

// A factor of 0 is the start set and 1 the end set, for entry and exit alike. A property whose
// flag is off keeps its present value, so on exit it stays as on stage.
void EnterExitStage::BlendProperties(float blendFactor, bool move, bool rotate, bool scale, bool blend) {
  engine::Transform& t = transform();
  if (move) t.SetPosition(Lerp(startPos, endPos, blendFactor));
  if (rotate) t.SetRotation(Nlerp(startRot, endRot, blendFactor));
  if (scale) t.localScale = Lerp(startScl, endScl, blendFactor);
  if (blend) {
    const engine::Color c = engine::Color::Lerp(startColor, endColor, blendFactor);
    if (thisRenderer) SetColor(c);
    if (applyColorToChildren) SetChildColors(c);
  }
}

// ---------------------------------------------------------------- set-up

void EnterExitStage::SetStartConditions(const glm::vec3& pos, const glm::quat& rot, const glm::vec3& scl,
                                        const engine::Color& col) {
  // Stores the values without moving the object; they take effect with the next placement or
  // blend.
  startPos = pos;
  startRot = rot;
  startScl = scl;
  startColor = col;
}

void EnterExitStage::SetEndConditions(const glm::vec3& pos, const glm::quat& rot, const glm::vec3& scl,
                                      const engine::Color& col) {
  endPos = pos;
  endRot = rot;
  endScl = scl;
  endColor = col;
}

void EnterExitStage::SetBooleanConditionsForShow(bool move, bool rotate, bool scale, bool blend) {
  moveIn = move;
  rotateIn = rotate;
  scaleIn = scale;
  blendIn = blend;
}

void EnterExitStage::SetBooleanConditionsForHide(bool move, bool rotate, bool scale, bool blend, bool destroyAtEnd) {
  moveOut = move;
  rotateOut = rotate;
  scaleOut = scale;
  blendOut = blend;
  destroyOnKill = destroyAtEnd;
}

void EnterExitStage::SetMaxBlendTime(float waitOffset, float enter, float show, float exit) {
  maxWaitOffsetTime = waitOffset;
  maxEnterTime = enter;
  maxShowTime = show;
  maxExitTime = exit;
  // Also updates the running sequence, replacing a show time that its wait had shortened.
  currentShowTime_ = show;
}

void EnterExitStage::EnableRenderer(bool on) {
  if (engine::Renderer* r = thisRenderer.get()) r->SetEnabled(on);
  if (applyColorToChildren) EnableChildRenderers(on);
}

// Looks at the object's own renderer, so without one the answer is false even while children are
// drawn.
bool EnterExitStage::IsVisible() const { return thisRenderer && thisRenderer->enabled(); }

void EnterExitStage::SetToHide() {
  // Prepares the object for a later Show: start pose and colour, but not drawn. The state and the
  // clock are left as they are.
  PlaceAt(startPos, startRot, startScl);
  if (engine::Renderer* r = thisRenderer.get()) {
    r->SetEnabled(false);
    SetColor(startColor);
  }
  if (applyColorToChildren) {
    EnableChildRenderers(false);
    SetChildColors(startColor);
  }
}

// ---------------------------------------------------------------- colours and renderers

engine::Color EnterExitStage::GetCurrentColor() const {
  const engine::Renderer* r = thisRenderer.get();
  if (!r) return engine::Color::White();
  if (isSprite) return static_cast<const engine::SpriteRenderer*>(r)->color;
  return r->materialColor();
}

void EnterExitStage::SetColor(const engine::Color& c) {
  engine::Renderer* r = thisRenderer.get();
  if (!r) return;
  if (isSprite)
    static_cast<engine::SpriteRenderer*>(r)->color = c;
  else
    r->material().color = c;
}

void EnterExitStage::SetChildColors(const engine::Color& c) {
  // Reaches the direct children; renderers deeper in the hierarchy keep their colour.
  for (engine::Transform* child : transform().children())
    if (engine::Renderer* r = RendererOf(child->gameObject())) r->material().color = c;
}

void EnterExitStage::EnableChildRenderers(bool on) {
  for (engine::Transform* child : transform().children())
    if (engine::Renderer* r = RendererOf(child->gameObject())) r->SetEnabled(on);
}

void EnterExitStage::PlaceAt(const glm::vec3& pos, const glm::quat& rot, const glm::vec3& scl) {
  engine::Transform& t = transform();
  // Position and rotation go through the transform's setters while the scale is local, the same
  // pairing Awake uses when it captures the current pose.
  t.SetPosition(pos);
  t.SetRotation(rot);
  t.localScale = scl;
}

}  // namespace brassmoor
