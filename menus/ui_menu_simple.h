#pragma once
// The minimal menu screen: it slides in from below the canvas when shown and
// out again when hidden, and keeps the request's priority and info. It has no
// tab column and no scrolling sides (UIMenu adds them).
//
// The slide: Show activates the screen, puts it 1.5 canvas heights below its
// place and raises it over 0.45 s (fast, then settling); Hide lowers it over
// 0.35 s from wherever it is and deactivates it at the end. A Hide during the
// slide-in turns the screen round, a Show during the slide-out starts a new
// slide-in: the last call wins, so the queue of popups never waits on a
// screen that vanished or one that never arrives.
#include <glm/glm.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "menus/i_ui_menu.h"

namespace brassmoor {

class UIMenuSimple : public engine::Component, public IUIMenu {
 public:
  static constexpr float kSlideInTime = 0.45f;
  static constexpr float kSlideOutTime = 0.35f;

  int prio = 1;
  std::string menuInfo_string;
  int menuInfo_int = -1;
  bool isMovingIn = false;
  bool isMovingOut = false;
  float moveTime = 0.0f;
  float maxMoveTime = 0.25f;
  float maxPosY = 0.0f;
  engine::Ref<engine::RectTransform> rt;
  glm::vec3 startPos{0.0f};
  glm::vec3 pos{0.0f};
  bool setupDone = false;
  // Scene value: the popup uses Tab itself (see IUIMenu::KeepsTab).
  bool keepTab = false;

  void Setup() override;
  void Init(const std::string& tabName, int prio, const std::string& menuInfo_string, int menuInfo_int) override;
  engine::GameObject* GetTabContentByName(const std::string& tabName) override;
  void Show() override;
  void Hide() override;
  void RegisterContent(const std::string& side, engine::RectTransform* content) override;
  void RemoveContent(const std::string& side, engine::RectTransform* content) override;
  int GetPrio() const override { return prio; }
  std::string GetName() const override { return gameObject().name; }
  std::string GetMenuInfoString() const override { return menuInfo_string; }
  int GetMenuInfoInt() const override { return menuInfo_int; }
  bool IsScrollableLeft() const override;
  engine::Transform* GetTransform() override { return &transform(); }
  bool IsTakingInput() const override { return gameObject().activeInHierarchy() && !isMovingOut; }
  bool KeepsTab() const override { return keepTab; }

  void Update() override;

 protected:
  // Set-up shared by both screens: the rectangle and the buttons' menu.
  void SetupFrame();
  // The off-screen y: 1.5 canvas heights below (canvas units).
  float OffscreenY() const;

 private:
  void SetY(float y);
  float slideFrom_ = 0.0f;  // where the slide-out started
};

}  // namespace brassmoor
