#pragma once
// What the menu manager asks of a canvas popup (a menu screen), and what a
// script inside a screen hears of it.
//
// A popup is addressed by its object name; a request carries a tab name, a
// priority (1 immediate, 0 queued), an info text and an info number (-1 for
// none). Showing the screen resets the three request values, so scripts that
// need the info take it in OnMenuInit.
#include <string>

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace brassmoor {

class IUIMenu {
 public:
  virtual ~IUIMenu() = default;
  virtual void Setup() = 0;
  virtual void Init(const std::string& tabName, int prio, const std::string& menuInfo_string, int menuInfo_int) = 0;
  virtual engine::GameObject* GetTabContentByName(const std::string& tabName) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void RegisterContent(const std::string& side, engine::RectTransform* content) = 0;
  virtual void RemoveContent(const std::string& side, engine::RectTransform* content) = 0;
  virtual int GetPrio() const = 0;
  virtual std::string GetName() const = 0;
  virtual std::string GetMenuInfoString() const = 0;
  virtual int GetMenuInfoInt() const = 0;
  virtual bool IsScrollableLeft() const = 0;
  virtual engine::Transform* GetTransform() = 0;

  // Whether the screen's buttons take taps and keys now: it is on screen and
  // its hide has not started (a second Okay must not close the next popup).
  virtual bool IsTakingInput() const = 0;
  // A popup that uses Tab itself (the pay-table editor) keeps the key from
  // the canvas's focus navigation while it is open.
  virtual bool KeepsTab() const { return false; }
};

// A script inside a screen that wants to hear of its initialisation and of
// each new right-hand content.
class UIMenuContentScript {
 public:
  virtual ~UIMenuContentScript() = default;
  virtual void OnMenuInit(IUIMenu& parentMenu) = 0;
  virtual void OnRegisterRightContent(engine::RectTransform* /*rightContent*/) {}
};

}  // namespace brassmoor
