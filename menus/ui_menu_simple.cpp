/*
 * Slides a menu screen in and out by moving its anchored y between 0 and a point below the canvas.
 * Show and Hide only set the start, duration and direction; Update moves the screen each frame and
 * ends the slide. The two direction flags are never both set, because each call clears the
 * other's.
 */
#include "menus/ui_menu_simple.h"

#include <cmath>

#include "core/easing.h"
#include "engine/app/log.h"
#include "engine/app/screen.h"
#include "engine/app/time.h"
#include "engine/canvas/canvas.h"
#include "menus/ui_menu_button.h"

namespace brassmoor {

void UIMenuSimple::Setup() {
  if (setupDone) return;
  SetupFrame();
  setupDone = true;
}

void UIMenuSimple::SetupFrame() {
  rt = engine::RectTransform::Of(gameObject());
  if (rt) startPos = glm::vec3(rt->anchoredPosition, 0.0f);
  // Every button below the screen reports to it (99 levels is "all").
  for (UIMenuButton* b : gameObject().GetComponentsInChildren<UIMenuButton>(true)) b->SetMenu(this);
}

// Show resets the priority and info to their defaults, so these values last only when Init comes
// after Show.
void UIMenuSimple::Init(const std::string& /*tabName*/, int newPrio, const std::string& info, int infoInt) {
  Setup();
  prio = newPrio;
  menuInfo_string = info;
  menuInfo_int = infoInt;
}

// A simple menu has no tabs: the request is logged and answered with null, which callers must
// expect.
engine::GameObject* UIMenuSimple::GetTabContentByName(const std::string& tabName) {
  engine::Log::Error(gameObject().name + " GetTabContentByName(" + tabName + "): not implemented on a simple menu");
  return nullptr;
}

void UIMenuSimple::RegisterContent(const std::string& side, engine::RectTransform*) {
  engine::Log::Error(gameObject().name + " RegisterContent(" + side + "): not implemented on a simple menu");
}

void UIMenuSimple::RemoveContent(const std::string& side, engine::RectTransform*) {
  engine::Log::Error(gameObject().name + " RemoveContent(" + side + "): not implemented on a simple menu");
}

bool UIMenuSimple::IsScrollableLeft() const {
  engine::Log::Error(gameObject().name + " IsScrollableLeft: not implemented on a simple menu");
  return false;
}

// A canvas height of 1080 gives -(1080 + 540) = -1620. Without a usable canvas height, the
// screen's height stands in.
float UIMenuSimple::OffscreenY() const {
  float h = 0.0f;
  if (const engine::Canvas* c = engine::Canvas::Of(gameObject()))
    if (const engine::RectTransform* root = c->rectTransform()) h = root->rect().height;
  if (h <= 0.0f) h = static_cast<float>(engine::Screen::height());
  return -(h + std::floor(h / 2.0f));
}

void UIMenuSimple::SetY(float y) {
  pos = glm::vec3(rt ? rt->anchoredPosition.x : 0.0f, y, 0.0f);
  if (engine::RectTransform* r = rt.get()) r->anchoredPosition.y = y;
}

void UIMenuSimple::Show() {
  Setup();
  gameObject().SetActive(true);
  maxPosY = OffscreenY();
  SetY(maxPosY);
  moveTime = 0.0f;
  maxMoveTime = kSlideInTime;
  isMovingOut = false;
  isMovingIn = true;
  menuInfo_string.clear();
  menuInfo_int = -1;
  prio = 1;
}

void UIMenuSimple::Hide() {
  // An inactive screen has nothing to slide, and its Update could not be relied on to finish the
  // move.
  if (!gameObject().activeInHierarchy()) return;
  moveTime = 0.0f;
  maxMoveTime = kSlideOutTime;
  maxPosY = OffscreenY();
  // Starting from the current y avoids a jump when Hide interrupts the slide-in.
  slideFrom_ = rt ? rt->anchoredPosition.y : 0.0f;
  isMovingIn = false;
  isMovingOut = true;
}

void UIMenuSimple::Update() {
  if (isMovingIn) {
    moveTime += engine::Time::deltaTime;
    if (moveTime < maxMoveTime) {
      // The eased argument runs from 1 down to 0, taking y from maxPosY to 0; at 0.225 s of 0.45 s
      // it is 0.5.
      SetY(maxPosY * Easing::InCubic(1.0f - moveTime / maxMoveTime));
    } else {
      SetY(0.0f);
      isMovingIn = false;
    }
  } else if (isMovingOut) {
    moveTime += engine::Time::deltaTime;
    if (moveTime < maxMoveTime) {
      // Eases over the remaining distance only: from -400 to -1620 that is -1220.
      SetY(slideFrom_ + (maxPosY - slideFrom_) * Easing::InCubic(moveTime / maxMoveTime));
    } else {
      SetY(maxPosY);
      isMovingOut = false;
      gameObject().SetActive(false);
    }
  }
}

}  // namespace brassmoor
