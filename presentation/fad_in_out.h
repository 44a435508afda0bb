#pragma once
// Fades a full-screen image in and out over half a second: the dim layer behind
// the popups. Its callback hears "onStage" when the image is fully shown and
// "destoyed" when it has gone.
//
// The image is the canvas image on the same object; stretched over the canvas
// and left a raycast target, it also takes every tap meant for what lies under
// the popup.
#include <functional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Image;
}

namespace brassmoor {

class FadInOut : public engine::Component {
 public:
  using Callback = std::function<void(const std::string&)>;

  float startAlpha = 1.0f;  // the image's full alpha, taken at Setup
  engine::Ref<engine::Image> image;
  bool isMovingIn = false;
  bool isMovingOut = false;
  Callback callBack;
  float moveTime = 0.0f;
  float maxMoveTime = 0.25f;
  float factor = 0.0f;

  // Stores the callback (dropped, never called, once `callbackOwner` is
  // destroyed, when one is given), takes the full alpha and hides the object.
  void Setup(Callback callback, engine::Component* callbackOwner = nullptr);
  // Fades in from alpha 0. A fade-out still under way is dropped.
  void Show();
  // Fades out from the full alpha. A fade-in still under way is dropped; on a
  // hidden (inactive) object it does nothing.
  void Hide();
  void SetAlpha(float alpha);

  void Update() override;

 private:
  void Call(const std::string& text);
  engine::Ref<engine::Component> callbackOwner_;
  bool ownerGiven_ = false;
};

}  // namespace brassmoor
