#pragma once
// The popup manager of the menu canvas. Every canvas popup is a menu screen
// (IUIMenu) lying as a direct child of "menuContainer" under the scene object
// "Canvas", addressed by its object name. Popups open on messages, one at a
// time: a queued request waits until the open popup has gone; an immediate one
// closes the open popup, which is dropped, and goes near the front of the
// queue. A dim image fades in under every popup and out after it; its two
// callbacks drive the life-cycle messages the table, the wheel and the widgets
// follow:
//   "NewPopupWindow" (queued)  a popup is put on screen
//   "PopupWindowOpen" (queued) the dim image is fully shown
//   "CloseMenu" (queued)       the popup is told to close
//   "PopupWindowClosedNextToCome" / "PopupWindowClosed" (at once, the closed
//                              popup's name) when it has gone, another popup
//                              following or none
// The manager also carries out the rate, more-games, feedback-mail, privacy and
// quit buttons, and turns arrow keys, Return and the mouse wheel into the
// game selector's steps while the selector is shown and no popup is open.
//
// A popup of a new kind is one content file that builds it under
// "menuContainer" (content/popup_builder.h) and one line in the routing table
// of OnMessage.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/msg_receiver.h"
#include "engine/input/input.h"
#include "engine/scene/ref.h"

namespace engine {
class Canvas;
}

namespace brassmoor {

class FadInOut;
class GameSelector;
class IUIMenu;

// A menu screen held with its component: it reads as none once destroyed.
struct MenuRef {
  engine::Ref<engine::Component> owner;
  IUIMenu* menu = nullptr;
  IUIMenu* get() const { return owner ? menu : nullptr; }
};

class MenuManager : public MsgReceiver {
 public:
  engine::Ref<engine::GameObject> menuContainer;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<FadInOut> dimBackground;
  bool isShowingMenu = false;
  std::map<std::string, MenuRef> menuList;
  std::vector<MenuRef> nextMenuList;

  IUIMenu* currentMenu() const { return currentMenu_.get(); }
  void SetCurrentMenu(IUIMenu* menu);

  void Start() override;
  void Update() override;
  bool OnMessage(const Msg& msg) override;

  // The request: looks the menu up, initialises it and shows it or queues it.
  // A name without a menu is logged and dropped (none is returned).
  IUIMenu* Show(const std::string& menuName, bool showNow, const std::string& tabName = {},
                const std::string& menuInfo_string = {}, int menuInfo_int = -1);
  // Puts one menu on screen now.
  void Show(IUIMenu* menu);
  // Closes the current popup; the name is not used.
  void Hide(const std::string& menuName = {});
  IUIMenu* GetMenuByName(const std::string& menuName);
  void DimBackgroundCallback(const std::string& msgType);

  void RateGame();
  void MoreQuillbyGames();
  void SendEmail();
  // Percent-encodes text for a URL (UTF-8 bytes; blanks as "%20").
  static std::string EscapeMe(const std::string& txt);
  // The feedback mail's body: the system information, then room to write.
  static std::string MailBody();
  // Where an immediate request of priority `p` goes in a queue whose entries
  // have the priorities `queue` (first entry first).
  static size_t QueueInsertIndex(const std::vector<int>& queue, int p);

 private:
  void OpenLink(const std::string& url) const;
  void SetNavigation(IUIMenu* menu);
  void SelectorKeys();
  bool StepAsked(int slot, engine::KeyCode key, const GameSelector& wheel);
  void StepByScroll(GameSelector& wheel);

  MenuRef currentMenu_;
  std::array<bool, 2> repeated_{};  // the held arrow stepped by key repeat
  float notches_ = 0.0f;            // wheel scrolled toward the next game, not yet stepped
  // A key let go while the wheel makes its entrance at the start (-1 back, 1
  // forward, 2 Return; 0 none), acted on as soon as the wheel takes keys.
  int entranceKey_ = 0;
};

}  // namespace brassmoor
