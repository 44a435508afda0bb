/*
 * Eases the image's alpha from Update. Setup must come first, while the image still has its full
 * alpha, because that value is the top of both fades. Show and Hide each raise one of two flags
 * and restart the timer; Update then moves the alpha and reports the end to the callback.
 */
#include "presentation/fad_in_out.h"

#include "core/easing.h"
#include "engine/canvas/image.h"
#include "engine/app/time.h"

namespace brassmoor {

void FadInOut::Setup(Callback callback, engine::Component* callbackOwner) {
  callBack = std::move(callback);
  callbackOwner_ = callbackOwner;
  // Kept apart from the reference, which is empty both when no owner was given and after the owner
  // is destroyed.
  ownerGiven_ = callbackOwner != nullptr;
  image = gameObject().GetComponent<engine::Image>();
  if (image) startAlpha = image->color.a;
  gameObject().SetActive(false);
}

void FadInOut::Show() {
  SetAlpha(0.0f);
  gameObject().SetActive(true);
  moveTime = 0.0f;
  maxMoveTime = 0.5f;
  isMovingOut = false;
  isMovingIn = true;
}

void FadInOut::Hide() {
  if (!gameObject().activeInHierarchy()) return;
  SetAlpha(startAlpha);
  moveTime = 0.0f;
  maxMoveTime = 0.5f;
  isMovingIn = false;
  isMovingOut = true;
}

void FadInOut::SetAlpha(float alpha) {
  if (engine::Image* img = image.get()) img->color.a = alpha;
}

void FadInOut::Update() {
  if (isMovingIn) {
    moveTime += engine::Time::deltaTime;
    if (moveTime >= maxMoveTime) {
      isMovingIn = false;
      factor = 1.0f;
      SetAlpha(startAlpha * factor);
      Call("onStage");
      return;
    }
    factor = Easing::OutCubic(moveTime / maxMoveTime);
    SetAlpha(startAlpha * factor);
    return;
  }
  if (isMovingOut) {
    moveTime += engine::Time::deltaTime;
    if (moveTime >= maxMoveTime) {
      isMovingOut = false;
      factor = 0.0f;
      SetAlpha(0.0f);
      // Hidden before the callback runs, so a callback that calls Show again keeps its object
      // active.
      gameObject().SetActive(false);
      Call("destoyed");
      return;
    }
    factor = Easing::OutCubic(1.0f - moveTime / maxMoveTime);
    SetAlpha(startAlpha * factor);
  }
}

void FadInOut::Call(const std::string& text) {
  if (ownerGiven_ && !callbackOwner_) return;  // its owner is gone
  if (callBack) callBack(text);
}

}  // namespace brassmoor
