/*
 * Turns an orientation wish into a finished switch and passes size changes on to listeners. Once
 * loading has finished, Setup applies the stored setting through SetScreenOrientationSetting, the
 * path the options use too. That asks the platform to turn and raises isScreenChange; Update then
 * polls until the turn is complete and announces it. On desktop, Update also watches the window's
 * size, and OnChangeResolution either refits the priority-0 listeners at once or schedules the
 * whole list for the end of the frame. A running round holds back both a new setting and the
 * announcement.
 */
#include "presentation/screen_orientation_manager.h"

#include <algorithm>

#include "core/data.h"
#include "core/helpers.h"
#include "core/post_man.h"
#include "core/stored_value.h"
#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/scene/scene.h"
#include "engine/app/screen.h"
#include "engine/storage/settings_store.h"
#include "rewards/analytics_manager.h"

namespace brassmoor {
namespace {

struct Neighbours {
  engine::Ref<engine::Component> overlayOwner;
  std::function<void(const std::string&, const std::string&)> showOverlay;
  std::function<void()> hideOverlay;
  engine::Ref<engine::Component> scalerOwner;
  std::function<void(float, float, float)> canvasSizeChanged;
  engine::Ref<engine::Component> roundOwner;
  std::function<bool()> roundBusy;
};

// Built on first use and shared, so a neighbour can announce itself before a manager exists.
Neighbours& Around() {
  static Neighbours neighbours;
  return neighbours;
}

bool IsHandheld() { return engine::Application::deviceType() == "Handheld"; }

}  // namespace

// ---------------------------------------------------------------- life cycle

void ScreenOrientationManager::Awake() { instance = this; }

// Noting the size here keeps the first desktop comparison in Update from seeing the fields'
// initial 0 by 0 as a change.
void ScreenOrientationManager::Start() {
  screenWidth = engine::Screen::width();
  screenHeight = engine::Screen::height();
  if (PostMan::instance) PostMan::instance->Register(this);
}

// A manager that woke later has already put itself into instance; the test keeps the older one
// from clearing that.
void ScreenOrientationManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void ScreenOrientationManager::OnApplicationQuit() { QuitGame(); }

bool ScreenOrientationManager::OnMessage(const Msg& msg) {
  if (msg.type == "LoadingFinished") {
    isLoadingFinished = true;
    Setup();
    // Setup puts the overlay up by way of SetScreenOrientation, so hiding has to come after it.
    HideOverlay();
  } else if (msg.type == "ScreenOrientationUp") {
    menuSettingsToggleValue = GetScreenOrientationFromString(msg.info_string);
  } else if (msg.type == "PopupWindowClosed") {
    if (msg.info_string.find("Options") != std::string::npos && menuSettingsToggleValue != Orientation::Unknown)
      SetScreenOrientationSetting(menuSettingsToggleValue);
  } else if (msg.type == "CancelButtonUp") {
    // Cancel in the options leaves the orientation as it was.
    if (msg.info_string == "OptionsMenu") menuSettingsToggleValue = Orientation::Unknown;
  } else if (msg.type == "QuitGame") {
    QuitGame();
  }
  return true;
}

void ScreenOrientationManager::Update() {
  if (!isLoadingFinished) return;
  if (engine::Application::deviceType() == "Desktop") {
    // Full screen is held at the configured resolution; asked once per change,
    // so a display that cannot give it is not asked every frame.
    if (engine::Screen::fullScreen() && maxWidth > 0 && maxHeight > 0 && engine::Screen::width() != maxWidth &&
        !fullScreenHoldTried_) {
      engine::Screen::SetResolution(maxWidth, maxHeight, true, 60);
      fullScreenHoldTried_ = true;
    }
    if (!engine::Screen::fullScreen()) fullScreenHoldTried_ = false;
    if (engine::Screen::width() != screenWidth || engine::Screen::height() != screenHeight) {
      fullScreenHoldTried_ = false;
      OnChangeResolution();
      screenWidth = engine::Screen::width();
      screenHeight = engine::Screen::height();
      return;
    }
  }
  // A waiting setting starts only after the previous switch was announced and the round is over.
  // It is passed by value, so the callee can clear pendingSetting_ first.
  if (pendingSetting_ != Orientation::Unknown && !isScreenChange && !RoundBusy())
    SetScreenOrientationSetting(pendingSetting_);
  if (!isScreenChange) return;
  bool ended = engine::Application::isEditor || !IsHandheld();
  if (!ended) {
    const Orientation target = FoldOrientation(applied_);
    // The request is repeated each frame until the platform reports the target. Even then the size
    // must agree: for portrait, 1080 by 1920 ends the wait, while 1920 by 1080 keeps it going.
    if (PlatformOrientation() != target) {
      Helpers::SetScreenOrientation(target);
    } else {
      const int w = engine::Screen::width(), h = engine::Screen::height();
      ended = target == Orientation::Portrait ? h > w : w > h;
    }
  }
  // During a round isScreenChange stays set, so this is tried again each frame and the
  // announcement goes out once the round has ended.
  if (!ended || RoundBusy()) return;
  isScreenChange = false;
  if (PostMan::instance) PostMan::instance->SendMessage("OnChangeScreenOrientation", isStartUp);
  isStartUp = false;
}

// ---------------------------------------------------------------- listeners

void ScreenOrientationManager::RegisterOnSizeChanged(engine::Component* owner, const std::string& method,
                                                     std::function<void()> listener, int prio) {
  // A negative priority has no slot. For a valid one the list is filled up with empty slots:
  // priority 2 on an empty list creates slots 0, 1 and 2.
  if (prio < 0 || !owner || !listener) return;
  while (static_cast<int>(OnSizeChangeEventList.size()) < prio + 1) OnSizeChangeEventList.emplace_back();
  auto& slot = OnSizeChangeEventList[static_cast<size_t>(prio)];
  // Held once per priority: registering again moves it behind the others.
  for (auto it = slot.rbegin(); it != slot.rend(); ++it) {
    if (it->owner.get() == owner && it->method == method) {
      // A reverse iterator's base() points one element further on, so std::next is needed to erase
      // the match itself.
      slot.erase(std::next(it).base());
      break;
    }
  }
  slot.push_back({owner, method, std::move(listener)});
}

// The priority is ignored: the listener is taken out of every slot, and entries whose owner is
// gone are swept out too.
void ScreenOrientationManager::RemoveOnSizeChanged(engine::Component* owner, const std::string& method,
                                                   int /*prio*/) {
  for (auto& slot : OnSizeChangeEventList)
    slot.erase(std::remove_if(slot.begin(), slot.end(),
                              [&](const Listener& l) { return !l.owner || (l.owner.get() == owner && l.method == method); }),
               slot.end());
}

int ScreenOrientationManager::listenerCount(int prio) const {
  if (prio < 0 || prio >= slotCount()) return 0;
  const auto& slot = OnSizeChangeEventList[static_cast<size_t>(prio)];
  return static_cast<int>(std::count_if(slot.begin(), slot.end(), [](const Listener& l) { return bool(l.owner); }));
}

// However many callers raise the flag, one run is scheduled. Lowering it before the frame ends
// cancels that run, because RunSizeChange tests it again. A call from inside a listener schedules
// nothing; the current run lowers the flag when it ends.
void ScreenOrientationManager::SetSizeChange(bool changed) {
  sizeChange_ = changed;
  if (!changed || running_ || runScheduled_) return;
  runScheduled_ = true;
  gameObject().scene().RunAtEndOfFrame([this] { RunSizeChange(); }, this);
}

void ScreenOrientationManager::RunSizeChange() {
  // Cleared even when the run was cancelled, otherwise SetSizeChange would take a run for still
  // waiting and never schedule another.
  runScheduled_ = false;
  if (!sizeChange_) return;
  running_ = true;
  // The slot count is read anew before each slot: a slot added by a listener is
  // reached. Each listener runs from a copy, so one that registers or removes
  // listeners cannot disturb the walk.
  for (size_t p = 0; p < OnSizeChangeEventList.size(); ++p) {
    const std::vector<Listener> slot = OnSizeChangeEventList[p];
    // The owner is tested right before its call, since an earlier listener may have destroyed it.
    // One merely unregistered while this slot runs is still called from the copy.
    for (const Listener& l : slot)
      if (l.owner) l.call();
    auto& live = OnSizeChangeEventList[p];
    live.erase(std::remove_if(live.begin(), live.end(), [](const Listener& l) { return !l.owner; }), live.end());
  }
  running_ = false;
  sizeChange_ = false;
}

// ---------------------------------------------------------------- aspect

float ScreenOrientationManager::GetMinCamAspect(Orientation so) {
  // Unknown falls back to the manager's orientation, then to landscape. Anything but LandscapeLeft
  // gets the portrait bound, so pass a folded value: a raw AutoRotation would read as portrait.
  if (so == Orientation::Unknown && instance) so = instance->screenOrientation();
  if (so == Orientation::Unknown) so = Orientation::LandscapeLeft;
  return so == Orientation::LandscapeLeft ? 1.24f : 0.56f;
}

float ScreenOrientationManager::GetMaxCamAspect(Orientation so) {
  if (so == Orientation::Unknown && instance) so = instance->screenOrientation();
  if (so == Orientation::Unknown) so = Orientation::LandscapeLeft;
  return so == Orientation::LandscapeLeft ? 1.8f : 0.75f;
}

// In landscape, 1920 by 1080 gives 1.78, which lies within 1.24 to 1.8 and is kept; 2400 by 1080
// gives 2.22, is clamped to 1.8 and marked unsupported. A height of 0 gives aspect 0 and so the
// lower bound.
void ScreenOrientationManager::CheckCamAspect(Orientation o) {
  const int h = engine::Screen::height();
  realAspect = h > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(h) : 0.0f;
  if (o == Orientation::Unknown) o = screenOrientation();
  const float lo = GetMinCamAspect(o), hi = GetMaxCamAspect(o);
  newAspect = std::clamp(realAspect, lo, hi);
  unsuportedResolution = realAspect < lo || realAspect > hi;
}

void ScreenOrientationManager::OnChangeResolution() {
  const Orientation o = screenOrientation();
  CheckCamAspect(o);
  Neighbours& n = Around();
  if (n.scalerOwner && n.canvasSizeChanged) n.canvasSizeChanged(realAspect, GetMinCamAspect(o), GetMaxCamAspect(o));
  // Comparing floats exactly is enough here, since clamping returns the bound itself: landscape
  // windows of 2400 by 1080 and 2560 by 1080 both give 1.8. lastAspect starts at 0, below both
  // ranges, so the first call goes on to the full run.
  if (newAspect == lastAspect) {
    // The same clamped shape: only the cameras refit, at once.
    if (!OnSizeChangeEventList.empty()) {
      const std::vector<Listener> cameras = OnSizeChangeEventList[0];
      for (const Listener& l : cameras)
        if (l.owner) l.call();
    }
    return;
  }
  SetSizeChange(true);
  lastAspect = newAspect;
}

// ---------------------------------------------------------------- setting and applying

void ScreenOrientationManager::SetScreenOrientationSetting(Orientation newSetting) {
  if (newSetting == Orientation::Unknown) return;
  // The latest wish counts: one back to the orientation in force drops a waiting switch.
  pendingSetting_ = Orientation::Unknown;
  if (newSetting == screenOrientationSetting) return;
  // setupDone is still false during the first Setup, so the round gate cannot hold back the
  // start-up setting.
  if (setupDone && RoundBusy()) {
    pendingSetting_ = newSetting;
    return;
  }
  if (PostMan::instance) PostMan::instance->SendMessageNow("BeforeScreenChange", OrientationName(newSetting));
  screenOrientationSetting = newSetting;
  engine::SettingsStore::Current().SetString(kSettingKey, stored_value::FromInt(static_cast<int>(newSetting)));
  SetScreenOrientation(newSetting);
}

// applied_ keeps the raw code while the platform gets the folded one. Raising isScreenChange hands
// over to Update, which watches for the end of the turn.
void ScreenOrientationManager::SetScreenOrientation(Orientation o) {
  applied_ = o;
  Helpers::SetScreenOrientation(FoldOrientation(o));
  isScreenChange = true;
  if (PostMan::instance) PostMan::instance->SendMessage("OnSetScreenOrientation", std::string(OrientationName(o)));
  ShowOverlay("Hello!", std::string("Changing to ") + OrientationName(o) + " mode");
  if (Data::instance && Data::instance->isIOS) SetSizeChange(true);
}

void ScreenOrientationManager::Setup() {
  // With the setting at Unknown, the equality test in SetScreenOrientationSetting cannot skip a
  // stored value that matches the field's default.
  screenOrientationSetting = Orientation::Unknown;
  const auto current = static_cast<int>(PlatformOrientation());
  int stored = current;
  const auto& store = engine::SettingsStore::Current();
  if (store.HasKey(kSettingKey)) stored = stored_value::ToInt(store.GetString(kSettingKey), current, kSettingKey);
  // The range is tested before the cast, so a damaged entry does not become an orientation code
  // outside the enum's range.
  if (stored < 0 || stored > static_cast<int>(Orientation::AutoRotation)) {
    engine::Log::Warning("stored orientation " + std::to_string(stored) + " is no orientation; using the screen's");
    stored = current;
  }
  storedSettingAtStart = stored;
  isStartUp = true;
  const auto setting = static_cast<Orientation>(stored);
  // The setter ignores Unknown, so without this replacement nothing would be applied at start-up.
  SetScreenOrientationSetting(setting == Orientation::Unknown ? Orientation::Portrait : setting);
  if (PostMan::instance) PostMan::instance->SendMessage("StartSOFinished");
  setupDone = true;
  SetSizeChange(true);
}

void ScreenOrientationManager::OnOptionsMenu(int menuState) {
  if (menuState == 2) SetScreenOrientationSetting(menuSettingsToggleValue);
}

Orientation ScreenOrientationManager::GetScreenOrientationFromString(const std::string& text) {
  for (const auto& entry : EnumNames<Orientation>::entries)
    if (Helpers::EqualsIgnoreCase(text, entry.name)) return entry.value;
  if (Helpers::EqualsIgnoreCase(text, "Landscape")) return Orientation::LandscapeLeft;
  return Orientation::Unknown;
}

Orientation ScreenOrientationManager::GetScreenOrientationByIndex(int index) {
  switch (index) {
    case 0: return Orientation::Unknown;
    case 1: return Orientation::LandscapeLeft;
    case 2: return Orientation::Portrait;
    case 3: return Orientation::AutoRotation;
    default: return Orientation::LandscapeLeft;
  }
}

// Not a full inverse of GetScreenOrientationByIndex: PortraitUpsideDown gives 2, which leads back
// to Portrait.
int ScreenOrientationManager::GetIndexByScreenOrientation(Orientation o) {
  switch (o) {
    case Orientation::Unknown: return 0;
    case Orientation::Portrait:
    case Orientation::PortraitUpsideDown: return 2;
    case Orientation::AutoRotation: return 3;
    default: return 1;
  }
}

Orientation ScreenOrientationManager::GetScreenOrientationFromScreenSize() {
  return Helpers::screenWidth() > Helpers::screenHeight() ? Orientation::LandscapeLeft : Orientation::Portrait;
}

Orientation ScreenOrientationManager::GetScreenOrientationFromDeviceOrientation() {
  return engine::Screen::isPortrait() ? Orientation::Portrait : Orientation::LandscapeLeft;
}

Orientation ScreenOrientationManager::PlatformOrientation() { return Helpers::screenOrientation(); }

// Both the QuitGame message and the application's quit lead here; quitDone turns the second call
// into a no-op.
void ScreenOrientationManager::QuitGame() {
  if (quitDone) return;
  if (AnalyticsManager::instance) AnalyticsManager::instance->SetAnalytics("ScreenOrientation", true);
  auto& store = engine::SettingsStore::Current();
  store.SetString("fullscreen", stored_value::FromBool(engine::Screen::fullScreen()));
  store.SetString("screenWidth", stored_value::FromInt(engine::Screen::width()));
  store.SetString("screenHeight", stored_value::FromInt(engine::Screen::height()));
  // Before start-up applied a setting there is nothing to fold: the stored one stays.
  if (applied_ != Orientation::Unknown)
    store.SetString(kSettingKey, stored_value::FromInt(static_cast<int>(screenOrientation())));
  // Written after the global state's quit save, so flushed here or lost.
  store.Save();
  quitDone = true;
}

// ---------------------------------------------------------------- neighbours

void ScreenOrientationManager::UseLoadingOverlay(engine::Component* owner,
                                                 std::function<void(const std::string&, const std::string&)> show,
                                                 std::function<void()> hide) {
  Around().overlayOwner = owner;
  Around().showOverlay = std::move(show);
  Around().hideOverlay = std::move(hide);
}

void ScreenOrientationManager::UseCanvasScaler(engine::Component* owner,
                                               std::function<void(float, float, float)> onSizeChanged) {
  Around().scalerOwner = owner;
  Around().canvasSizeChanged = std::move(onSizeChanged);
}

void ScreenOrientationManager::UseRoundGate(engine::Component* owner, std::function<bool()> busy) {
  Around().roundOwner = owner;
  Around().roundBusy = std::move(busy);
}

// The owner is tested before the callback, so a gate whose owner was destroyed is not called and
// counts as idle.
bool ScreenOrientationManager::RoundBusy() {
  Neighbours& n = Around();
  return n.roundOwner && n.roundBusy && n.roundBusy();
}

void ScreenOrientationManager::ShowOverlay(const std::string& header, const std::string& info) {
  Neighbours& n = Around();
  if (n.overlayOwner && n.showOverlay) n.showOverlay(header, info);
}

void ScreenOrientationManager::HideOverlay() {
  Neighbours& n = Around();
  if (n.overlayOwner && n.hideOverlay) n.hideOverlay();
}

}  // namespace brassmoor
