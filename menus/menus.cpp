/*
 * Runs the world-space popups one at a time, from request to exit, and reports each stage as a
 * message. Show puts a popup on stage when none is up, otherwise it adds the request to three
 * parallel lists. Hide only starts the exit: currentMenu stays set, with leaving_ true, until the
 * stage tween reports back through EnterExitStageCallback, which frees the place and starts the
 * first waiting request. OnMessage turns button, video and gamble messages into these calls, with
 * special care for the double-up popup.
 */
#include "menus/menus.h"

#include "core/audio_manager.h"
#include "core/data.h"
#include "core/game.h"
#include "core/post_man.h"
#include "engine/app/log.h"
#include "engine/input/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/text/text_mesh.h"
#include "menus/menu_button.h"
#include "menus/tab_menu.h"
#include "presentation/enter_exit_stage.h"

namespace brassmoor {

// The callback is registered under its name because the tweens reach it by text through their
// owner, which SetupMenu sets to this object.
void Menus::Awake() {
  RegisterMethod("EnterExitStageCallback", [this](const std::string& text) { EnterExitStageCallback(text); });
}

void Menus::Start() {
  TAG = gameObject().name + "/Menus";
  if (menuContainer) menuContainer->SetActive(false);
  if (dimBackground) dimBackground->gameObject().SetActive(false);
  if (PostMan::instance) PostMan::instance->Register(this);
}

void Menus::OnDestroy() {
  PostMan* post = PostMan::instance.get();
  if (!post) return;
  // Unregistering comes first, so the closing messages below are not delivered back to this
  // object. Waiting requests end with it, hence the plain "PopupWindowClosed" even when the queue
  // is not empty.
  post->Remove(this);
  // Going with the stage while a popup is up: its life cycle still ends, so
  // nothing waits for it (the flow's state, the frozen buttons and camera).
  if (currentMenu) {
    post->SendMessage("CloseMenu", CurrentMenuName());
    post->SendMessage("PopupWindowClosed", CurrentMenuName());
  }
}

// Sends "InitMenu" once per shown popup, on the first update after Show set the flag, and so
// behind the "NewPopupWindow" that Show has already posted.
void Menus::Update() {
  if (!initMenu) return;
  initMenu = false;
  if (PostMan::instance) PostMan::instance->SendMessage("InitMenu", CurrentMenuName());
}

std::string Menus::CurrentMenuName() const {
  return currentMenu ? currentMenu->gameObject().name : std::string();
}

// A popup that is sliding out still counts as up, since currentMenu is cleared only when its exit
// has finished.
bool Menus::IsUpOrQueued(const std::string& menuName) const {
  if (CurrentMenuName() == menuName) return true;
  for (const std::string& queued : nextMenuNameList)
    if (queued == menuName) return true;
  return false;
}

EnterExitStage* Menus::GetMenu(const std::string& menuName) {
  auto it = menuList.find(menuName);
  // An entry whose popup has been destroyed reads as empty, so the popup is looked up in the
  // container again.
  if (it != menuList.end() && it->second) return it->second.get();
  return SetupMenu(menuName);
}

EnterExitStage* Menus::SetupMenu(const std::string& menuName) {
  if (!menuContainer) return nullptr;
  EnterExitStage* tween = nullptr;
  for (engine::Transform* child : menuContainer->transform().children()) {
    if (child->name() != menuName) continue;
    tween = child->gameObject().GetComponent<EnterExitStage>();
    break;
  }
  if (!tween) {
    engine::Log::Warning(TAG + " no popup named " + menuName);
    return nullptr;
  }
  menuList[menuName] = tween;
  // The popup is not switched on here: its content opens a gamble whenever it
  // is enabled, and it is enabled when it is shown.
  const engine::Camera* menuCamera = Data::instance ? Data::instance->menuCamera.get() : nullptr;
  // The view is twice the orthographic size high: a size of 10 gives 20 units, the same as the
  // fallback without a camera. A popup placed at y = 0 then starts its entrance at y = -20.
  const float viewHeight = menuCamera ? 2.0f * menuCamera->orthographicSize : 20.0f;
  engine::Transform& t = tween->transform();
  tween->SetOwner(&gameObject());
  tween->SetStartConditions(t.position() - glm::vec3(0.0f, viewHeight, 0.0f), t.rotation(), glm::vec3(1.0f),
                            engine::Color::White());
  // The position found here becomes the popup's place on stage, so the set-up must run while the
  // popup still lies where the scene put it.
  tween->SetEndConditions(t.position(), t.rotation(), glm::vec3(1.0f), engine::Color::White());
  tween->SetBooleanConditionsForShow(true, false, false, false);
  tween->SetBooleanConditionsForHide(true, false, false, false, false);
  tween->SetMaxBlendTime(0.0f, 0.45f, -1.0f, 0.35f);
  tween->SetToHide();
  tween->gameObject().SetActive(false);
  return tween;
}

EnterExitStage* Menus::Show(const std::string& menuName, int state, bool showNow, const std::string& menuInfo) {
  if (menuContainer && !menuContainer->activeSelf()) menuContainer->SetActive(true);
  if (EnterExitStage* current = currentMenu.get()) {
    // The three lists must grow and shrink together, as one index describes one request. An
    // immediate request does not overtake: with A up and B waiting, an immediate C makes A leave
    // early, but B still comes before C.
    nextMenuNameList.push_back(menuName);
    nextMenuInfoList.push_back(menuInfo);
    nextMenuShowList.push_back(showNow);
    if (showNow && !leaving_) {
      leaving_ = true;
      // Only the popup's own tween is hidden, not the dim background, which stays up for the popup
      // that follows.
      current->Hide();
    }
    return current;
  }
  EnterExitStage* menu = GetMenu(menuName);
  if (!menu) return nullptr;
  currentMenu = menu;
  leaving_ = false;
  if (auto* tabMenu = menu->gameObject().GetComponent<TabMenu>()) tabMenu->Init(menuInfo);
  gameState = state;
  initMenu = true;
  if (EnterExitStage* dim = dimBackground.get()) {
    dim->gameObject().SetActive(true);
    dim->Show();
  }
  menu->gameObject().SetActive(true);
  menu->Show();
  if (PostMan::instance) PostMan::instance->SendMessage("NewPopupWindow", menuName);
  if (AudioManager::instance) AudioManager::instance->OnMenu(true);
  return menu;
}

void Menus::Hide() {
  EnterExitStage* current = currentMenu.get();
  if (!current) return;
  // Once the exit runs, a second close would only snap the popup back into
  // place and slide it out again.
  if (leaving_) return;
  leaving_ = true;
  // The popup object is used again at its next showing, so its colliders must get their states
  // back before it goes. currentMenu is still set here and gives "MenuUnFreeze" its name.
  if (isFreezed) UnFreeze();
  current->Hide();
  if (EnterExitStage* dim = dimBackground.get()) dim->Hide();
  if (PostMan::instance) PostMan::instance->SendMessage("CloseMenu", current->gameObject().name);
  if (AudioManager::instance) AudioManager::instance->OnMenu(false);
}

void Menus::EnterExitStageCallback(const std::string& msgType) {
  EnterExitStage* current = currentMenu.get();
  if (msgType == "onStage") {
    if (current && PostMan::instance) PostMan::instance->SendMessage("PopupWindowOpen", current->gameObject().name);
    return;
  }
  if (msgType != "destoyed" || !current) return;
  // The name is copied now because the reference is cleared before the closing message is sent.
  const std::string closedName = current->gameObject().name;
  current->gameObject().SetActive(false);
  currentMenu.reset();
  leaving_ = false;
  if (nextMenuNameList.empty()) {
    gameState = NOTHING;
    if (PostMan::instance) PostMan::instance->SendMessageNow("PopupWindowClosed", closedName);
    if (menuContainer) menuContainer->SetActive(false);
    if (dimBackground) dimBackground->gameObject().SetActive(false);
    return;
  }
  if (PostMan::instance) PostMan::instance->SendMessageNow("PopupWindowClosedNextToCome", closedName);
  // The front entries are copied and removed before Show runs, so the request is not handled
  // twice. With currentMenu empty, Show starts the popup directly. The queue holds no state, hence
  // DEFAULT.
  const std::string name = nextMenuNameList.front();
  const std::string info = nextMenuInfoList.front();
  const bool showNow = nextMenuShowList.front();
  nextMenuNameList.erase(nextMenuNameList.begin());
  nextMenuInfoList.erase(nextMenuInfoList.begin());
  nextMenuShowList.erase(nextMenuShowList.begin());
  Show(name, DEFAULT, showNow, info);
}

// Switches off the popup's colliders while a video runs and records what each one was, for
// UnFreeze to restore.
void Menus::Freeze() {
  EnterExitStage* current = currentMenu.get();
  if (!current) return;
  collList.clear();
  collEnableList.clear();
  for (engine::BoxCollider2D* c : current->gameObject().GetComponentsInChildren<engine::BoxCollider2D>(false)) {
    collList.emplace_back(c);
    collEnableList.push_back(c->enabled());
    c->SetEnabled(false);
  }
  isFreezed = true;
}

// Restores the recorded states instead of switching everything on: a collider that was off before
// the freeze stays off. Destroyed colliders are skipped. Without a preceding Freeze the lists are
// empty and no message goes out.
void Menus::UnFreeze() {
  if (!collList.empty()) {
    for (size_t i = 0; i < collList.size(); ++i)
      if (engine::BoxCollider2D* c = collList[i].get()) c->SetEnabled(collEnableList[i]);
    if (PostMan::instance) PostMan::instance->SendMessage("MenuUnFreeze", CurrentMenuName());
  }
  collList.clear();
  collEnableList.clear();
  isFreezed = false;
}

bool Menus::OnVideoButtonEvent(VideoRewardType videoRewardType, AdManagerEvent eventName) {
  if (videoRewardType != VideoRewardType::Booster2x || eventName != AdManagerEvent::onAdLoaded) return false;
  // Set up once, not again: a second set-up would take the popup's position of
  // the moment (mid-tween, or on stage) as its place.
  EnterExitStage* menu = GetMenu(kBoosterVideoMenu);
  if (!menu) return false;
  engine::Transform& t = menu->transform();
  if (engine::Transform* info = FindTransformWithName(t, "txtInfoVideo"))
    if (auto* text = info->gameObject().GetComponent<engine::TextMesh>())
      text->text = "Watch a video to earn\none 2x Booster";
  if (engine::Transform* button = FindTransformWithName(t, "VideoButtonBooster")) {
    MenuButton::Show(&button->gameObject(), true);
    if (auto* menuButton = button->gameObject().GetComponent<MenuButton>()) menuButton->SetOn(true);
  }
  return false;
}

bool Menus::OnMessage(const Msg& msg) {
  const std::string& key = msg.type;
  const bool gambleUp = CurrentMenuName() == kDoubleUpMenu;
  if (key == "CancelButtonUp" || key == "OkayButtonUp") {
    // The gamble is ended by its own buttons only.
    if (!currentMenu || gambleUp) return false;
    // The popup's name becomes part of the key: Okay on "boosterVideoMenu" sends
    // "boosterVideoMenuOkay".
    if (PostMan::instance)
      PostMan::instance->SendMessage(CurrentMenuName() + (key == "OkayButtonUp" ? "Okay" : "Cancel"));
    Hide();
  } else if (key == "MenuCloseButtonUp") {
    if (!currentMenu) return false;
    wantsToQuit = false;
    // A close counts only for the popup it names, so a late one cannot close the popup that came
    // after.
    if (msg.info_string != CurrentMenuName()) {
      engine::Log::Info(TAG + " menu is nich gleich currentMenu " + msg.info_string + " != " + CurrentMenuName());
    } else if (!gambleUp) {
      // The gamble's close is booked first; its "DoubleUpFinished" hides it.
      Hide();
    }
  } else if (key == "DoubleButtonUp") {
    if (IsUpOrQueued(kDoubleUpMenu)) return false;
    // Only at the table: a player on his way to the wheel has left the win
    // booked, and a gamble opened now would keep the table from coming up again.
    if (Game::instance && Game::instance->gameState != Game::GameState::GAME) return false;
    Show(kDoubleUpMenu, DEFAULT, true, std::string());
  } else if (key == "VideoButtonDoubleUp") {
    if (currentMenu) Freeze();
  } else if (key == "VideoFinished" || key == "VideoDismissed") {
    if (currentMenu) UnFreeze();
  } else if (key == "DoubleUpFinished") {
    // Checked against the current popup, so a gamble's end never closes a different one.
    if (gambleUp) Hide();
  } else if (key == "InitGame") {
    if (Data::isDebug) engine::Log::Info(TAG + " InitGame");
  }
  return false;
}

}  // namespace brassmoor
