#pragma once
// The popup manager of the world-space popups (sprites in the world, not on the
// menu canvas): the double-up's "doubleUpMenu" is the one the game opens here.
//
// The popups are direct children of `menuContainer`, each with a stage tween
// that slides it up from one menu-camera view height below into place; a dim
// background fades in behind. One popup is up at a time, further requests wait
// first in, first out. The life cycle goes out with the same keys as the canvas
// menus: "NewPopupWindow", "InitMenu", "PopupWindowOpen", "CloseMenu" (with the
// popup's name), then "PopupWindowClosedNextToCome" or "PopupWindowClosed".
//
// The double-up popup is closed only by "DoubleUpFinished": while it is up, an
// okay, cancel or close meant for another popup, or a second double request,
// leaves it alone, so every gamble ends booked and none can be replayed.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/msg_receiver.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "rewards/ad_interface.h"
#include "rewards/video_reward_type.h"

namespace engine {
class BoxCollider2D;
}

namespace brassmoor {

class EnterExitStage;

class Menus : public MsgReceiver {
 public:
  static constexpr int NOTHING = 0;
  static constexpr int DEFAULT = 1;
  static constexpr int QUIT_MENU = 2;
  static inline const std::string kDoubleUpMenu = "doubleUpMenu";
  static inline const std::string kBoosterVideoMenu = "boosterVideoMenu";

  // Scene references.
  engine::Ref<EnterExitStage> dimBackground;
  engine::Ref<engine::GameObject> menuContainer;

  engine::Ref<EnterExitStage> currentMenu;
  std::map<std::string, engine::Ref<EnterExitStage>> menuList;
  std::string TAG;
  int gameState = NOTHING;
  bool wantsToQuit = false;
  bool initMenu = false;
  std::vector<engine::Ref<engine::BoxCollider2D>> collList;
  std::vector<bool> collEnableList;
  bool isFreezed = false;
  std::vector<std::string> nextMenuNameList;
  std::vector<std::string> nextMenuInfoList;
  std::vector<bool> nextMenuShowList;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  bool OnMessage(const Msg& msg) override;

  // Shows the popup now, or queues it behind the one that is up; returns the
  // popup now current, or none when the container has no popup of that name.
  EnterExitStage* Show(const std::string& menuName, int state, bool showNow, const std::string& menuInfo);
  void Hide();
  EnterExitStage* GetMenu(const std::string& menuName);
  EnterExitStage* SetupMenu(const std::string& menuName);
  void Freeze();
  void UnFreeze();
  void EnterExitStageCallback(const std::string& msgType);

  // A video-button callback for the ad manager: when a 2x-booster video has
  // loaded it readies "boosterVideoMenu" with its offer text and its switched-on
  // video button. Nothing registers it and nothing opens that popup; it never
  // asks to be dropped (always false).
  bool OnVideoButtonEvent(VideoRewardType videoRewardType, AdManagerEvent eventName);

  // The first direct child of t named tName, or none.
  static engine::Transform* FindTransformWithName(engine::Transform& t, std::string_view tName) { return t.Find(tName); }
  // Does nothing: the popups need no set-up when a game starts.
  void InitGame() {}

  // The name of the popup now up (entering, shown or leaving); empty with none.
  std::string CurrentMenuName() const;

 private:
  bool IsUpOrQueued(const std::string& menuName) const;
  bool leaving_ = false;  // the current popup's exit has started
};

}  // namespace brassmoor
