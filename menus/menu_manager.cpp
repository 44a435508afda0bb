/*
 * Runs the life cycle of the canvas popups, carries out their link and mail buttons, and steers
 * the game selector from keyboard and mouse wheel. A message reaches OnMessage, whose named Show
 * finds the popup, initialises it and puts it on screen or into nextMenuList. Hide only begins the
 * closing: currentMenu_ stays set until the dim image reports "destoyed" to DimBackgroundCallback,
 * which clears it and shows the next queued popup. Start has to hook up that callback before the
 * chain can work. Update leaves the selector alone as long as currentMenu_ is set.
 */
#include "menus/menu_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "core/audio_manager.h"
#include "core/data.h"
#include "core/game.h"
#include "core/helpers.h"
#include "core/post_man.h"
#include "core/vorne_data.h"
#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/app/screen.h"
#include "engine/app/system_info.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/scene/scene.h"
#include "menus/i_ui_menu.h"
#include "platform/link_opener.h"
#include "presentation/fad_in_out.h"
#include "presentation/game_selector.h"
#include "rewards/analytics_manager.h"

namespace brassmoor {

namespace {

void ShowMenuEvent(const std::string& name) {
  if (AnalyticsManager* a = AnalyticsManager::instance.get()) a->SetAnalytics("ShowMenu", true, {name});
}

void MenuSound(bool show) {
  if (AudioManager* a = AudioManager::instance.get()) a->OnMenu(show);
}

// The privacy buttons, in the order of their pages.
struct PrivacyPage {
  const char* key;
  // Points at the setting instead of copying it, so a press opens the address it holds at that
  // moment.
  const std::string* link;
};
const PrivacyPage kPrivacyPages[] = {
    {"PrivacyAmazonButtonUp", &VorneData::privacyAmazonPath},
    {"PrivacyGoogleButtonUp", &VorneData::privacyGooglePath},
    {"PrivacyVungleButtonUp", &VorneData::privacyVunglePath},
    {"PrivacyMicrosoftButtonUp", &VorneData::privacyMicrosoftPath},
    {"PrivacyChartboostButtonUp", &VorneData::privacyChartboostPath},
    {"PrivacySteamButtonUp", &VorneData::privacySteamPath},
    {"PrivacyKorvoButtonUp", &VorneData::privacyKorvoPath},
    {"PrivacyAppleButtonUp", &VorneData::privacyApplePath},
    {"PrivacyAdColonyButtonUp", &VorneData::privacyAdColonyPath},
};

}  // namespace

// A MenuRef needs the component behind the interface, hence the cast across; if it fails, owner
// stays empty and the menu counts as none. Null clears the current popup. isShowingMenu is
// refreshed together with the reference, so change both through this method.
void MenuManager::SetCurrentMenu(IUIMenu* menu) {
  currentMenu_ = {};
  if (menu) currentMenu_ = {dynamic_cast<engine::Component*>(menu), menu};
  isShowingMenu = currentMenu_.get() != nullptr;
}

void MenuManager::Start() {
  if (engine::GameObject* c = gameObject().scene().Find("Canvas")) {
    canvas = c->GetComponent<engine::Canvas>();
    if (engine::Transform* m = c->transform().Find("menuContainer")) {
      menuContainer = &m->gameObject();
      menuContainer->SetActive(true);
    }
    if (engine::Transform* d = c->transform().Find("dimBackground"))
      if (auto* fade = d->gameObject().GetComponent<FadInOut>()) {
        dimBackground = fade;
        fade->Setup([this](const std::string& t) { DimBackgroundCallback(t); }, this);
      }
  }
  if (!canvas) engine::Log::Warning(gameObject().name + ": no \"Canvas\" in the scene, no popup can open");
  if (PostMan::instance) PostMan::instance->Register(this);
}

// A name found before is answered from menuList. Otherwise the first IUIMenu component of the
// child is taken, set up and remembered, so Setup runs on the first successful lookup and not on
// later requests. Failed lookups are not remembered: a popup added to the container afterwards can
// still be found.
IUIMenu* MenuManager::GetMenuByName(const std::string& menuName) {
  if (auto it = menuList.find(menuName); it != menuList.end()) return it->second.get();
  engine::Log::Info(gameObject().name + " get menu... name = " + menuName +
                    " menuContainer = " + (menuContainer ? "True" : "False"));
  if (!menuContainer) return nullptr;
  engine::Transform* child = menuContainer->transform().Find(menuName);
  if (!child) return nullptr;
  for (const auto& c : child->gameObject().components())
    if (auto* menu = dynamic_cast<IUIMenu*>(c.get())) {
      menu->Setup();
      menuList[menuName] = {c.get(), menu};
      return menu;
    }
  return nullptr;
}

// The last entry with a priority below `p` decides, as the loop does not stop at the first: the
// result is one place before it, but not below 0. Without such an entry it is the index of the
// last entry. For p = 1, {1, 0, 0} gives 1, {1, 1, 1} gives 2 and an empty queue gives 0.
size_t MenuManager::QueueInsertIndex(const std::vector<int>& queue, int p) {
  long at = static_cast<long>(queue.size()) - 1;
  for (size_t i = 0; i < queue.size(); ++i)
    if (queue[i] < p) at = static_cast<long>(i) - 1;
  return static_cast<size_t>(std::max(0L, at));
}

IUIMenu* MenuManager::Show(const std::string& menuName, bool showNow, const std::string& tabName,
                           const std::string& menuInfo_string, int menuInfo_int) {
  engine::Log::Info(gameObject().name + " show menu... name = " + menuName + " showNow = " +
                    (showNow ? "True" : "False"));
  IUIMenu* menu = GetMenuByName(menuName);
  if (!menu) {
    engine::Log::Warning(gameObject().name + ": no popup \"" + menuName + "\" under menuContainer, request dropped");
    return nullptr;
  }
  // Init runs at request time, even for a popup that then waits, because a queue entry holds only
  // the menu and none of these arguments.
  menu->Init(tabName, showNow ? 1 : 0, menuInfo_string, menuInfo_int);
  // A popup that is still closing counts as current too, so a request made during the fade-out is
  // queued.
  IUIMenu* current = currentMenu();
  if (!current) {
    Show(menu);
    return menu;
  }
  const MenuRef entry{dynamic_cast<engine::Component*>(menu), menu};
  if (!showNow) {
    nextMenuList.push_back(entry);
    return menu;
  }
  // Entries of destroyed popups read as null and would be dereferenced by GetPrio below; dropping
  // them first also keeps prios and nextMenuList index for index in step.
  std::erase_if(nextMenuList, [](const MenuRef& m) { return !m.get(); });
  std::vector<int> prios;
  prios.reserve(nextMenuList.size());
  for (const MenuRef& m : nextMenuList) prios.push_back(m.get()->GetPrio());
  // An immediate request enters with the fixed priority 1, whatever the popup's own GetPrio says.
  // It has to be in the list before Hide, so that the end of the fade-out finds it.
  nextMenuList.insert(nextMenuList.begin() + static_cast<long>(QueueInsertIndex(prios, 1)), entry);
  Hide();
  return menu;
}

// Does not check for an open popup: callers make sure that there is none, as the named Show and
// DimBackgroundCallback do. The menu becomes current before its own Show and the messages, so code
// reached from there finds it.
void MenuManager::Show(IUIMenu* menu) {
  if (!menu) return;
  engine::Log::Info(gameObject().name + " show menu... " + menu->GetName());
  if (FadInOut* dim = dimBackground.get()) dim->Show();
  SetCurrentMenu(menu);
  menu->Show();
  SetNavigation(menu);
  if (PostMan::instance) PostMan::instance->SendMessage("NewPopupWindow", menu->GetName());
  ShowMenuEvent(menu->GetName());
  MenuSound(true);
}

void MenuManager::Hide(const std::string&) {
  IUIMenu* current = currentMenu();
  if (!current) return;
  if (FadInOut* dim = dimBackground.get()) dim->Hide();
  current->Hide();
  if (PostMan::instance) PostMan::instance->SendMessage("CloseMenu", current->GetName());
  MenuSound(false);
}

// While a popup is open the keyboard focus stays inside it; a popup that uses
// Tab itself keeps the key from the focus navigation.
void MenuManager::SetNavigation(IUIMenu* menu) {
  engine::EventSystem* es = engine::EventSystem::instance.get();
  if (!es) return;
  // A null menu lifts the limit: no root, and Tab goes back to the focus navigation.
  es->navigationRoot = menu && menu->GetTransform() ? &menu->GetTransform()->gameObject() : nullptr;
  es->tabNavigation = !(menu && menu->KeepsTab());
}

// Reacts to two exact strings, "onStage" and "destoyed" in that spelling, and ignores others; the
// spelling has to stay the same as the sender's.
void MenuManager::DimBackgroundCallback(const std::string& msgType) {
  PostMan* post = PostMan::instance.get();
  if (msgType == "onStage") {
    IUIMenu* current = currentMenu();
    if (!current) return;
    const std::string name = current->GetName();
    if (name == "HelpMenu" || name == "OptionsMenu") ShowMenuEvent(name);
    if (post) post->SendMessage("PopupWindowOpen", name);
  } else if (msgType == "destoyed") {
    IUIMenu* closed = currentMenu();
    const std::string name = closed ? closed->GetName() : std::string();
    // Cleared before the messages below, which are delivered at once: their receivers then find no
    // popup open. The name was copied above because currentMenu() no longer gives it from here on.
    SetCurrentMenu(nullptr);
    SetNavigation(nullptr);
    std::erase_if(nextMenuList, [](const MenuRef& m) { return !m.get(); });
    if (!nextMenuList.empty()) {
      if (post) post->SendMessageNow("PopupWindowClosedNextToCome", name);
      IUIMenu* next = nextMenuList.front().get();
      nextMenuList.erase(nextMenuList.begin());
      Show(next);
    } else if (post) {
      post->SendMessageNow("PopupWindowClosed", name);
    }
  }
}

bool MenuManager::OnMessage(const Msg& msg) {
  const std::string& key = msg.type;
  if (key == "HelpButtonUp" || key == "OptionsButtonUp" || key == "UnlimitedCoinsButtonUp" ||
      key == "PaytableButtonUp" || key == "QuitButtonUp") {
    // Cuts the 8 characters of "ButtonUp" and adds "Menu": of the 12 characters in "HelpButtonUp"
    // the first 4 stay, which gives "HelpMenu". A new key in this condition needs a popup object
    // named by the same pattern.
    Show(key.substr(0, key.size() - std::string("ButtonUp").size()) + "Menu", true);
  } else if (key == "PrivacyPolicyButtonUp") {
    Show("HelpMenu", true, "PrivacyPolicy");
  } else if (key == "PrivacyOptionsButtonUp") {
    Show("OptionsMenu", true, "Privacy");
  } else if (key == "ShowReward") {
    Show("RewardMenu", false);
  } else if (key == "NotEnoughCoins") {
    Show("UnlimitedCoinsMenu", true);
  } else if (key == "FreeAddOn") {
    if (msg.info_bool) Show("EarnRewardMessageMenu", true, {}, msg.info_string, 1);
  } else if (key == "FreeGambleCoins") {
    if (msg.info_bool) {
      // The coins granted: from the 64-bit field when a sender filled it.
      const int64_t coins = msg.info_long != 0 ? msg.info_long : msg.info_int;
      // The popup takes an int, so the 64-bit amount is clamped before the cast: 3,000,000,000
      // arrives as 2,147,483,647 and a negative amount as 0.
      Show("EarnRewardMessageMenu", true, {}, "gamble_coins",
           static_cast<int>(std::clamp<int64_t>(coins, 0, INT32_MAX)));
    }
  } else if (key == "CancelButtonUp" || key == "OkayButtonUp" || key == "MenuCloseButtonUp" || key == "SetButtonUp" ||
             key == "AddButtonUp") {
    Hide();
  } else if (key == "YesQuitButtonUp") {
    if (PostMan::instance) PostMan::instance->SendMessage("ShowInterstitial");
  } else if (key == "RateButtonUp") {
    ShowMenuEvent("RateGame");
    RateGame();
  } else if (key == "MoreGamesButtonUp") {
    ShowMenuEvent("MoreGames");
    MoreQuillbyGames();
  } else if (key == "EmailButtonUp") {
    ShowMenuEvent("SendEmail");
    SendEmail();
  } else {
    // Keys not handled above end up here; one that matches no page opens nothing.
    for (const PrivacyPage& page : kPrivacyPages)
      if (key == page.key) OpenLink(*page.link);
  }
  return true;
}

void MenuManager::OpenLink(const std::string& url) const {
  if (url.empty()) return;
  if (!platform::OpenURL(url)) engine::Log::Warning(gameObject().name + ": the link could not be opened: " + url);
}

void MenuManager::RateGame() {
  Data* data = Data::instance.get();
  if (!data) return;
  // Stored before a link is chosen, so the flag is set even when no edition matches or the link
  // does not open.
  data->SaveToStashbook("RateButton_hasRated", true);
  const std::string* link = nullptr;
  // On Android the order matters: Underground is tested before plain Amazon, and the Google link
  // is what remains when neither flag is set. If no platform matches at all, link stays null and
  // nothing opens.
  if (data->isAndroid)
    link = data->isAmazonUnderground ? &VorneData::amazonUndergroundRatePath
           : data->isAmazon          ? &VorneData::amazonRatePath
                                     : &VorneData::googleRatePath;
  else if (data->isIOS)
    link = &VorneData::iosRatePath;
  else if (data->isWindowsUniversalApp)
    link = &VorneData::windowsRatePath;
  else if (data->isFacebook)
    link = &VorneData::facebookRatePath;
  else if (data->isSteam)
    link = &VorneData::steamRatePath;
  if (link) OpenLink(*link);
}

void MenuManager::MoreQuillbyGames() {
  const Data* data = Data::instance.get();
  if (!data) return;
  // The Windows edition has no list of other games: it opens its rate page.
  const std::string* link = data->isAmazon                ? &VorneData::amazonMoreGamesPath
                            : data->isGoogle              ? &VorneData::googleMoreGamesPath
                            : data->isIOS                 ? &VorneData::iosMoreGamesPath
                            : data->isWindowsUniversalApp ? &VorneData::windowsRatePath
                                                          : nullptr;
  if (link) OpenLink(*link);
}

std::string MenuManager::MailBody() {
  const Data* data = Data::instance.get();
  const AnalyticsManager* analytics = AnalyticsManager::instance.get();
  const std::string store = analytics && !analytics->GetStore().empty() ? analytics->GetStore() : "unkown";
  const std::string dashes(41, '-');
  std::string body = "the following system information helps to reproduce errors... however if you feel uncomfortable "
                     "to send this information just delete it... \n" +
                     dashes + "\ngameVersion: " + (data ? data->bundleVersion : std::string());
  body += "\nplatform: " + engine::Application::platform() + "/" + store;
  body += "\noperatingSystem: " + engine::SystemInfo::operatingSystem();
  body += "\nsystemLanguage: " + engine::SystemInfo::systemLanguage();
  body += "\ndeviceModel: " + engine::SystemInfo::deviceModel();
  body += "\ndeviceType: " + engine::SystemInfo::deviceTypeName();
  body += "\nprocessorType: " + engine::SystemInfo::processorType();
  body += "\nprocessorCount: " + std::to_string(engine::SystemInfo::processorCount());
  body += "\nsystemMemorySize: " + std::to_string(engine::SystemInfo::systemMemorySize());
  body += "\nscreenResolution: " + std::to_string(engine::Screen::width()) + "/" + std::to_string(engine::Screen::height());
  body += "\ngraphicsDeviceVersion: " + engine::SystemInfo::graphicsDeviceVersion();
  body += "\ngraphicsMemorySize: " + std::to_string(engine::SystemInfo::graphicsMemorySize);
  body += "\nmaxTextureSize:" + std::to_string(engine::SystemInfo::maxTextureSize());
  body += "\n" + dashes + "\n\n\n\nYour Feedback:\n\n\n";
  return body;
}

void MenuManager::SendEmail() {
  if (VorneData::feedbackMailAddress.empty()) return;  // no address: nothing to open
  // Both values are escaped, because a raw "&" in the text would end the body early, and blanks
  // and line breaks may not stand in a URL. The "&" before "body" separates the fields and must
  // stay raw.
  OpenLink("mailto:" + VorneData::feedbackMailAddress + "?subject=" + EscapeMe("Brassmoor - Feedback") +
           "&body=" + EscapeMe(MailBody()));
}

std::string MenuManager::EscapeMe(const std::string& txt) {
  // RFC 3986: letters, digits and "-._~" stay; every other byte is %XX.
  std::string out;
  out.reserve(txt.size() * 3);
  // The unsigned type matters: as a negative char, a UTF-8 byte such as 0xC3 would print as
  // FFFFFFC3. This way the bytes C3 A9 become "%C3%A9" and a blank becomes "%20".
  for (unsigned char c : txt) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

// The selector's keyboard: at most one key action a frame (back, forward,
// Return), only while the selector is shown and no popup is open. A held arrow
// keeps stepping with the system's key repeat; the mouse wheel steps a game a
// notch.
void MenuManager::Update() { SelectorKeys(); }

// A short press steps once, on release. A held key steps on its repeats, and `repeated` then keeps
// the release from adding one more. If the wheel was busy at each repeat, the flag stays false and
// the release still steps. Slot 0 is back, slot 1 forward.
bool MenuManager::StepAsked(int slot, engine::KeyCode key, const GameSelector& wheel) {
  using engine::Input;
  bool& repeated = repeated_[static_cast<size_t>(slot)];
  if (Input::GetKeyDown(key)) repeated = false;
  // Repeats that come while the wheel is busy are dropped, so the wheel stops
  // when the key is let go instead of working off a backlog.
  if (Input::GetKeyRepeat(key) && wheel.CanStepNow()) {
    repeated = true;
    return true;
  }
  return Input::GetKeyUp(key) && !repeated;
}

void MenuManager::StepByScroll(GameSelector& wheel) {
  const float scrolled = -engine::Input::mouseScrollDelta().y;
  if (scrolled == 0.0f) return;
  // A touchpad scrolls in fractions: they add up to notches, and turning back
  // drops what was left over the other way.
  if ((scrolled > 0.0f) != (notches_ > 0.0f)) notches_ = 0.0f;
  notches_ += scrolled;
  // With y = -0.4 in three frames, notches_ goes 0.4, 0.8, 1.2: the third frame steps once forward
  // and about 0.2 stays for later. A single y of -3 gives three steps in one frame.
  while (std::abs(notches_) >= 1.0f) {
    const int dir = notches_ > 0.0f ? 1 : -1;
    notches_ -= static_cast<float>(dir);
    wheel.UpdateGameIndex(dir);  // a notch while a step runs is kept for it
  }
}

void MenuManager::SelectorKeys() {
  using engine::Input;
  using engine::KeyCode;
  const Game* game = Game::instance.get();
  GameSelector* wheel = GameSelector::instance.get();
  const bool portrait = Helpers::IsPortrait();
  const KeyCode backKey = portrait ? KeyCode::UpArrow : KeyCode::LeftArrow;
  const KeyCode forwardKey = portrait ? KeyCode::DownArrow : KeyCode::RightArrow;
  const bool returned = Input::GetKeyUp(KeyCode::Return) || Input::GetKeyUp(KeyCode::KeypadEnter);
  // The wheel shows through the cover's first fade before it takes keys: the
  // last key let go meanwhile is kept for it.
  if (!currentMenu() && game && game->gameState == Game::GameState::START && wheel &&
      wheel->gameObject().activeInHierarchy()) {
    // A later release replaces an earlier one; within one frame Return wins over forward, and
    // forward over back.
    if (Input::GetKeyUp(backKey)) entranceKey_ = -1;
    if (Input::GetKeyUp(forwardKey)) entranceKey_ = 1;
    if (returned) entranceKey_ = 2;
  }
  if (currentMenu() || !game || game->gameState != Game::GameState::MENU || !wheel ||
      !wheel->gameObject().activeInHierarchy()) {
    notches_ = 0.0f;
    // During START the kept key has to survive this early return, since the wheel takes no keys
    // before MENU. In other states it is dropped, so an old key does not act when the selector
    // takes input again.
    if (game && game->gameState != Game::GameState::START) entranceKey_ = 0;
    return;
  }
  const int kept = std::exchange(entranceKey_, 0);
  // StepAsked stands left of the || so that it runs even with a kept key: it also updates
  // repeated_. For the same reason both directions are asked before one is chosen.
  const bool back = StepAsked(0, backKey, *wheel) || kept == -1;
  const bool forward = StepAsked(1, forwardKey, *wheel) || kept == 1;
  if (back)
    wheel->UpdateGameIndex(-1);
  else if (forward)
    wheel->UpdateGameIndex(1);
  else if (returned || kept == 2)
    wheel->SelectGame(nullptr);
  // Scrolling is apart from the one key action and may step in the same frame.
  StepByScroll(*wheel);
}

}  // namespace brassmoor
